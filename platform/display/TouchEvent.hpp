#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::display {

// One finger touching, moving on or leaving the screen over a display object.
class TouchEvent : public events::Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";
    static constexpr std::string_view TOUCH_TAP = "touchTap";
    static constexpr std::string_view TOUCH_ROLL_OUT = "touchRollOut";
    static constexpr std::string_view TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr std::string_view TOUCH_OVER = "touchOver";
    static constexpr std::string_view TOUCH_OUT = "touchOut";

    // Bubbles unless it is a roll over or roll out, as mouse events do.
    explicit TouchEvent(std::string_view type);
    TouchEvent(std::string_view type, bool bubbles, bool cancelable = false);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    // Tells the fingers of one gesture apart; stays the same from touchBegin to touchEnd.
    int touchPointID = 0;
    // The first finger down, the one that also drives the mouse events.
    bool isPrimaryTouchPoint = false;
    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    // 0 to 1; 1 on screens that cannot tell.
    double pressure = 1;
    // As for MouseEvent: the object the finger came from or went to, held weakly.
    std::weak_ptr<events::EventDispatcher> relatedObject;
};

}  // namespace platform::display
