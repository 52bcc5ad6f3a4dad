/*
 * Collects label texts by name and writes them into a clip on request. The static helpers form one
 * path: TranslatedLabelInfo reads the elements, TranslationUtils resolves each "@" id, and the
 * target's own setTranslatedLabel() stores the result. Storing does not touch the art, so a text
 * set after applyLabels() needs another call before it shows.
 */
#include "games/components/ui/TranslatedLabelContainer.hpp"

#include <utility>

#include "games/components/ui/DisplayObjectHelper.hpp"
#include "games/components/ui/TranslatedLabelInfo.hpp"
#include "games/components/ui/TranslationUtils.hpp"
#include "platform/log/Logger.hpp"

namespace brx::corvid::games::components::ui {

namespace {

const platform::log::Logger& logger() {
    static const platform::log::Logger instance("TranslatedLabelContainer");
    return instance;
}

}  // namespace

TranslatedLabelContainer::TranslatedLabelContainer(std::string name) : name_(std::move(name)) {}

void TranslatedLabelContainer::setTranslatedLabel(std::string_view labelName, std::string_view text) {
    logger().debug("[Container {1}] Adding translation for label {0}", {labelName, name_});
    labels_.insert_or_assign(std::string(labelName), std::string(text));
}

void TranslatedLabelContainer::applyLabels(platform::display::DisplayObjectContainer& clip) const {
    // The check spares only the log line; the loop below does nothing on an empty map.
    if (!labels_.empty()) {
        logger().debug("[Container {1}] applying labels to {0}", {clip.name(), name_});
    }
    // Runs in order of label name, not in the order the texts were set. The map is left as it is,
    // so the same texts can go into several clips.
    for (const auto& [label, text] : labels_) {
        DisplayObjectHelper::setLabelTextByName(clip, label, text);
    }
}

void TranslatedLabelContainer::setTranslatedLabels(interfaces::ITranslatedLabelContainer& target,
                                                   const platform::xml::Node& element,
                                                   std::string_view childName) {
    // A name that occurs twice reaches the target twice, so in this class the later text wins,
    // unless its lookup gives the empty text and the earlier one stays.
    for (const auto& label : TranslatedLabelInfo::parseList(element, childName)) {
        setTranslatedLabel(target, label.name(), label.stringId());
    }
}

void TranslatedLabelContainer::setTranslatedLabel(interfaces::ITranslatedLabelContainer& target,
                                                  std::string_view labelName,
                                                  std::string_view textOrStringId) {
    // An unknown id is not empty here: "@foo" comes back as "@foo" and is stored like any text.
    // What gets skipped is an empty value, or an id whose string in the host's table is empty.
    const std::string text = TranslationUtils::lookupTranslatedString(textOrStringId);
    if (!text.empty()) {
        target.setTranslatedLabel(labelName, text);
    }
}

void TranslatedLabelContainer::setTranslatedLabelsForAsset(interfaces::ITranslatedLabelContainer& target,
                                                           const platform::xml::Node& element,
                                                           std::string_view assetName) {
    for (const auto& label : TranslatedLabelInfo::parseList(element)) {
        // A general label and one for this asset may share a name. Both pass, and document order,
        // not the closer match, decides which text stays.
        if (label.isForAsset(assetName)) {
            setTranslatedLabel(target, label.name(), label.stringId());
        }
    }
}

}  // namespace brx::corvid::games::components::ui
