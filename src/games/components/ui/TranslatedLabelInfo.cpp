/*
 * Reads label elements into plain values that own copies of their strings. No text is looked up
 * here, so a string id keeps its "@". A missing name or value becomes the empty string, while a
 * missing asset stays unset because isForAsset() tells the two apart.
 */
#include "games/components/ui/TranslatedLabelInfo.hpp"

#include <utility>

namespace brx::corvid::games::components::ui {

TranslatedLabelInfo::TranslatedLabelInfo(std::string name, std::string stringId,
                                         std::optional<std::string> asset)
    : name_(std::move(name)), stringId_(std::move(stringId)), asset_(std::move(asset)) {}

bool TranslatedLabelInfo::isForAsset(std::string_view assetName) const {
    // An asset attribute that is present but empty is still a limit: it matches only the empty
    // asset name.
    return !asset_ || *asset_ == assetName;
}

bool TranslatedLabelInfo::hasLabelElement(const platform::xml::Node& element, std::string_view childName) {
    return !element.child(childName).empty();
}

std::vector<TranslatedLabelInfo> TranslatedLabelInfo::parseList(const platform::xml::Node& element,
                                                                std::string_view childName) {
    std::vector<TranslatedLabelInfo> labels;
    for (const auto& label : element.children(childName)) {
        // Nothing is filtered, so an element without a name yields an entry too.
        labels.push_back(parse(label));
    }
    return labels;
}

TranslatedLabelInfo TranslatedLabelInfo::parse(const platform::xml::Node& label) {
    std::optional<std::string> asset;
    if (const auto named = label.attribute("asset")) {
        asset = std::string(*named);
    }
    return {std::string(label.attributeOr("name", "")), std::string(label.attributeOr("value", "")),
            std::move(asset)};
}

}  // namespace brx::corvid::games::components::ui
