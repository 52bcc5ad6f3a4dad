/*
 * Builds mouse events, copies them with their concrete type and prints their fields. The short
 * constructor only works out whether the type bubbles, then hands over to the full one.
 */
#include "platform/display/MouseEvent.hpp"

#include "platform/display/EventFieldText.hpp"

namespace platform::display {

// The names are compared as text, so a custom type bubbles too.
MouseEvent::MouseEvent(std::string_view type) : MouseEvent(type, type != ROLL_OVER && type != ROLL_OUT) {}

MouseEvent::MouseEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<events::Event> MouseEvent::clone() const {
    return std::make_unique<MouseEvent>(*this);
}

std::string MouseEvent::toString() const {
    EventFieldText fields;
    fields.number("localX", localX)
        .number("localY", localY)
        .number("stageX", stageX)
        .number("stageY", stageY);
    fields.flag("buttonDown", buttonDown).object("relatedObject", relatedObject);
    fields.flag("ctrlKey", ctrlKey).flag("shiftKey", shiftKey).flag("altKey", altKey);
    return formatToString("MouseEvent", fields.str());
}

}  // namespace platform::display
