#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::events {

// What a text field tells its scale group and formatting region about its text and size.
class TextFieldChangedEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "TextFieldChangedEvent";
    static constexpr std::string_view TEXT_CHANGED = "TextFieldChangedEvent/type/text_changed";
    static constexpr std::string_view RESIZED = "TextFieldChangedEvent/type/resized";
    static constexpr std::string_view OVERFLOWED = "TextFieldChangedEvent/type/overflowed";
    static constexpr std::string_view UNDERFLOWED = "TextFieldChangedEvent/type/underflowed";

    explicit TextFieldChangedEvent(std::string_view type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::events
