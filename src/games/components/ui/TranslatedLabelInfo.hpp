#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components::ui {

// One `label` element of a configuration: the display child it names, its text or "@" string id,
// and the asset it is limited to, if any.
class TranslatedLabelInfo {
public:
    static constexpr std::string_view LABEL_ELEMENT = "label";

    TranslatedLabelInfo(std::string name, std::string stringId, std::optional<std::string> asset);

    const std::string& name() const noexcept { return name_; }
    const std::string& stringId() const noexcept { return stringId_; }
    const std::optional<std::string>& asset() const noexcept { return asset_; }
    // True when the label names no asset or names this one.
    bool isForAsset(std::string_view assetName) const;

    static bool hasLabelElement(const platform::xml::Node& element,
                                std::string_view childName = LABEL_ELEMENT);
    // In document order.
    static std::vector<TranslatedLabelInfo> parseList(const platform::xml::Node& element,
                                                      std::string_view childName = LABEL_ELEMENT);
    static TranslatedLabelInfo parse(const platform::xml::Node& label);

private:
    std::string name_;
    std::string stringId_;
    std::optional<std::string> asset_;
};

}  // namespace brx::corvid::games::components::ui
