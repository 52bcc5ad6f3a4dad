#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/display/KeyModifiers.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/PointerTrack.hpp"
#include "platform/display/TransformGestureEvent.hpp"

namespace platform::display {

class Stage;

// Turns the host's raw input into the events of one stage's display tree. Make one per stage; the
// stage must outlive it. Points are in stage coordinates; every pointer event carries them as stageX
// and stageY, and localX and localY in the space of the node it is dispatched to.
//
// Mouse events follow the pointer. Each pointer call first finds the node under the point
// (Stage::topmostTargetAt) and, when that changed, sends "mouseOut" to the node left and "mouseOver"
// to the node entered (both bubble), and "rollOut" to each node left and "rollOver" to each node
// entered, counting ancestors, innermost first when leaving and outermost first when entering (they do
// not bubble); relatedObject names the node on the other side. Then "mouseDown", "mouseMove" or
// "mouseUp" goes to the node under the point: a release goes where it ends, wherever the press began,
// so that menus can be tracked. A release on the pressed node or inside it then sends "click" to the
// pressed node (PointerTrack::release). buttonDown is true from the press to the release; the crossings
// before a press come with it up, those before a release with it down.
//
// Touch points (InputMode::touchPoint only): the same rules in their touch counterparts ("touchBegin",
// "touchMove", "touchEnd", "touchTap", "touchOver", "touchRollOver" and so on), tracked per touch
// point id. A finger is over nothing before it touches and after it lifts: its begin enters the node
// under it with all of its ancestors, the stage included, and after its end it leaves them all. The
// first finger down while no other is down is the primary one; it also drives the mouse events, which
// follow its touch events. In this mode the pointer calls are touch point 0 while it is pressed and
// plain mouse moves while it is up, so a host reports a finger either as touch calls or as the
// pointer, never both.
//
// Gestures (InputMode::gesture only) go to the node under the gesture's point and bubble.
//
// What each mode ignores: touch calls outside touchPoint mode (the host reports one finger as the
// pointer instead), gesture calls outside gesture mode, a touchDown for an id that is down, and moves
// and ends of ids that are not. Fingers still down when the mode leaves touchPoint are forgotten
// without events. Pointer and key calls work in every mode.
//
// The router reacts to input alone: a node that moves under a still pointer is entered or left at the
// next pointer call. Nodes removed from the stage while pressed or hovered get no further events (see
// PointerTrack). Listeners may feed input back in; each call finishes its own events afterwards.
class InputRouter {
public:
    enum class KeyAction : std::uint8_t { down, up };
    // The touch point the pointer stands for in touchPoint mode.
    static constexpr int pointerTouchId = 0;

    explicit InputRouter(Stage& stage) : stage_(stage) {}
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    Stage& stage() const noexcept { return stage_; }
    // Where the pointer was last reported, and whether it is pressed.
    Point pointerPosition() const noexcept;
    bool buttonDown() const noexcept { return buttonDown_; }

    void pointerDown(const Point& stagePoint);
    void pointerMove(const Point& stagePoint);
    void pointerUp(const Point& stagePoint);
    // The pointer left the screen: it rolls out of every node it was over, the stage included.
    void pointerLeave();

    // Ids as the host numbers its fingers, by custom the first one 0.
    void touchDown(int id, const Point& stagePoint);
    void touchMove(int id, const Point& stagePoint);
    void touchUp(int id, const Point& stagePoint);

    // "keyDown" or "keyUp" to the stage's focus, or to the stage when nothing has the focus.
    void key(KeyAction action, std::uint32_t keyCode, std::uint32_t charCode = 0,
             KeyModifiers modifiers = {});

    // "gestureZoom" with `scale` on both axes, the factor since the previous event of the pinch.
    void zoom(TransformGestureEvent::GesturePhase phase, double scale, const Point& stagePoint);
    // "gestureSwipe" in phase all; only the offsets' signs are kept, as a swipe gives a direction.
    void swipe(double offsetX, double offsetY, const Point& stagePoint);

private:
    struct TouchPoint {
        PointerTrack track;
        bool primary;
    };

    std::shared_ptr<InteractiveObject> mouseOnto(const Point& stagePoint);
    void mousePress(const Point& stagePoint);
    void mouseMove(const Point& stagePoint);
    void mouseRelease(const Point& stagePoint);
    void sendMouse(std::string_view type, InteractiveObject& target, const Point& stagePoint);

    // True in touchPoint mode; otherwise forgets the fingers down.
    bool touchPointsActive();
    bool pointerIsTouching();
    // The touch point `id` while it is down and touch points are active, else null.
    std::shared_ptr<TouchPoint> activeTouch(int id);
    std::shared_ptr<InteractiveObject> touchOnto(TouchPoint& touch, int id, const Point& stagePoint);
    void sendTouch(std::string_view type, InteractiveObject& target, const Point& stagePoint, int id,
                   const TouchPoint& touch);

    void sendGesture(TransformGestureEvent& event, const Point& stagePoint);

    Stage& stage_;
    PointerTrack mouse_;
    bool buttonDown_ = false;
    // Shared, so that a touch point a listener ends stays valid for the call handling it.
    std::map<int, std::shared_ptr<TouchPoint>> touches_;
};

}  // namespace platform::display
