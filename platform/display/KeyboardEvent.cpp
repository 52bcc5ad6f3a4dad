/*
 * Builds, copies and prints keyboard events; the constructor passes on only the base fields, and
 * the sender fills in the key fields afterwards.
 */
#include "platform/display/KeyboardEvent.hpp"

#include "platform/display/EventFieldText.hpp"

namespace platform::display {

KeyboardEvent::KeyboardEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<events::Event> KeyboardEvent::clone() const {
    return std::make_unique<KeyboardEvent>(*this);
}

std::string KeyboardEvent::toString() const {
    EventFieldText fields;
    fields.number("keyCode", keyCode).number("charCode", charCode);
    // The cast makes the location print as its number, so numPad shows as 3.
    fields.number("keyLocation", static_cast<int>(keyLocation));
    fields.flag("ctrlKey", ctrlKey).flag("shiftKey", shiftKey).flag("altKey", altKey);
    return formatToString("KeyboardEvent", fields.str());
}

}  // namespace platform::display
