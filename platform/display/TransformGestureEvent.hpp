#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::display {

// A multi-finger gesture over a display object: pinch to zoom, drag to pan, twist to rotate, or a
// swipe.
class TransformGestureEvent : public events::Event {
public:
    static constexpr std::string_view GESTURE_ZOOM = "gestureZoom";
    static constexpr std::string_view GESTURE_PAN = "gesturePan";
    static constexpr std::string_view GESTURE_ROTATE = "gestureRotate";
    static constexpr std::string_view GESTURE_SWIPE = "gestureSwipe";

    // How far a gesture has gone: its first event, one while it goes on, its last, or all of it at
    // once (a swipe).
    enum class GesturePhase : std::uint8_t { begin, update, end, all };
    // "begin", "update", "end" or "all", as scripts compare it.
    static std::string_view phaseText(GesturePhase phase) noexcept;

    explicit TransformGestureEvent(std::string_view type, bool bubbles = true, bool cancelable = false);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    GesturePhase phase = GesturePhase::all;
    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    // Since the previous event of the gesture: scale factors, rotation in degrees, pan distance in
    // pixels. For a swipe the offsets give its direction, each -1, 0 or 1.
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double offsetX = 0;
    double offsetY = 0;
};

}  // namespace platform::display
