#pragma once

#include <map>
#include <string>
#include <string_view>

#include "games/interfaces/ITranslatedLabelContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components::ui {

// Texts for the labels of one piece of art, by label name, written into the art on demand. The
// static helpers fill any label container from a configuration element's `label` children.
class TranslatedLabelContainer : public interfaces::ITranslatedLabelContainer {
public:
    static constexpr std::string_view DEFAULT_NAME = "Default";

    explicit TranslatedLabelContainer(std::string name = std::string(DEFAULT_NAME));

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Setting a name again replaces its text.
    void setTranslatedLabel(std::string_view labelName, std::string_view text) override;
    // Every stored text into the clip's labels of that name, anywhere below it.
    void applyLabels(platform::display::DisplayObjectContainer& clip) const;
    bool empty() const noexcept { return labels_.empty(); }

    // Each `childName` child of the element, in document order, looked up and given to the target
    // unless the lookup gives the empty text.
    static void setTranslatedLabels(interfaces::ITranslatedLabelContainer& target,
                                    const platform::xml::Node& element, std::string_view childName = "label");
    static void setTranslatedLabel(interfaces::ITranslatedLabelContainer& target, std::string_view labelName,
                                   std::string_view textOrStringId);
    // As setTranslatedLabels over the "label" children, only those that apply to the asset.
    static void setTranslatedLabelsForAsset(interfaces::ITranslatedLabelContainer& target,
                                            const platform::xml::Node& element, std::string_view assetName);

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> labels_;
};

}  // namespace brx::corvid::games::components::ui
