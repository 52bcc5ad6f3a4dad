/*
 * Builds touch events, copies them for a repeated dispatch and prints them, with the touch fields
 * gathered in an EventFieldText whose text goes to Event::formatToString.
 */
#include "platform/display/TouchEvent.hpp"

#include "platform/display/EventFieldText.hpp"

namespace platform::display {

// Passing touchRollOver gives bubbles false, touchTap gives true; cancelable stays false on this
// path.
TouchEvent::TouchEvent(std::string_view type)
    : TouchEvent(type, type != TOUCH_ROLL_OVER && type != TOUCH_ROLL_OUT) {}

TouchEvent::TouchEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<events::Event> TouchEvent::clone() const {
    return std::make_unique<TouchEvent>(*this);
}

std::string TouchEvent::toString() const {
    EventFieldText fields;
    fields.number("touchPointID", touchPointID).flag("isPrimaryTouchPoint", isPrimaryTouchPoint);
    fields.number("localX", localX)
        .number("localY", localY)
        .number("stageX", stageX)
        .number("stageY", stageY);
    fields.number("pressure", pressure).object("relatedObject", relatedObject);
    return formatToString("TouchEvent", fields.str());
}

}  // namespace platform::display
