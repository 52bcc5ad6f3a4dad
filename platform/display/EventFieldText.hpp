#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.hpp"

namespace platform::display {

// The " name=value" fields an input event adds to its toString(), numbers and Booleans written by the
// runtime's value rules.
class EventFieldText {
public:
    EventFieldText& number(std::string_view name, double value);
    EventFieldText& flag(std::string_view name, bool value);
    // Quoted, as the event type is.
    EventFieldText& text(std::string_view name, std::string_view value);
    // The object's class, or null when there is none (any more).
    EventFieldText& object(std::string_view name, const std::weak_ptr<events::EventDispatcher>& value);

    const std::string& str() const noexcept { return text_; }

private:
    EventFieldText& field(std::string_view name, std::string_view value);

    std::string text_;
};

}  // namespace platform::display
