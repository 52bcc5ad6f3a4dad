#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::display {

// A pointer press, release, click or movement over a display object.
class MouseEvent : public events::Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";

    // Bubbles unless it is a roll over or roll out, which each object entered or left gets for itself.
    explicit MouseEvent(std::string_view type);
    MouseEvent(std::string_view type, bool bubbles, bool cancelable = false);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    bool buttonDown = false;
    // For over and out events the object the pointer came from or went to. A dispatcher rather than a
    // display object, so that events need nothing from the display tree; held weakly, so that an event
    // kept by a listener does not keep a removed object alive.
    std::weak_ptr<events::EventDispatcher> relatedObject;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
};

}  // namespace platform::display
