#pragma once

#include <string_view>

namespace brx::corvid::games::interfaces {

// Something that keeps texts for the labels of its art, by label name.
class ITranslatedLabelContainer {
public:
    virtual ~ITranslatedLabelContainer() = default;
    virtual void setTranslatedLabel(std::string_view labelName, std::string_view text) = 0;
};

}  // namespace brx::corvid::games::interfaces
