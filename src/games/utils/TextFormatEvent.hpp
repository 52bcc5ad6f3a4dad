#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::utils {

// A formatter's word that the texts it formatted should be formatted again.
class TextFormatEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "TextFormatEvent";
    static constexpr std::string_view REFORMAT = "TextFormatEvent/type/textformatevent";

    explicit TextFormatEvent(std::string_view type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::utils
