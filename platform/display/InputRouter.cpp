/*
 * Turns host calls into dispatched events in two layers. The public pointer and touch calls choose
 * the mouse or the touch path by the stage's input mode; each path then finds the node under the
 * point, sends the crossings and finally the event itself, through templates both share. The stage
 * holds the mode, focus and pointer position, while the router holds the button state, one track
 * for the mouse and one for each finger down. Press and release state is updated before the
 * matching event goes out, because a listener may call straight back into the router.
 */
#include "platform/display/InputRouter.hpp"

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace platform::display {

namespace {

using Node = std::shared_ptr<InteractiveObject>;

// The event types of one kind of pointer.
struct PointerTypes {
    std::string_view over, out, rollOver, rollOut;
};

constexpr PointerTypes mouseTypes{MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                                  MouseEvent::ROLL_OUT};
constexpr PointerTypes touchTypes{TouchEvent::TOUCH_OVER, TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_ROLL_OVER,
                                  TouchEvent::TOUCH_ROLL_OUT};

// Fills in what only mouse events have. The value is taken once per crossing, so its outs and
// overs agree on the button even if a listener changes it midway.
struct MouseFields {
    bool buttonDown;
    void operator()(MouseEvent& event) const { event.buttonDown = buttonDown; }
};

struct TouchFields {
    int id;
    bool primary;
    void operator()(TouchEvent& event) const {
        event.touchPointID = id;
        event.isPrimaryTouchPoint = primary;
    }
};

// Needed anew for every target, as the same stage point has different local coordinates in each
// node's space.
template <class E>
void place(E& event, const InteractiveObject& target, const Point& stagePoint) {
    const auto local = target.globalToLocal(stagePoint);
    event.localX = local.x;
    event.localY = local.y;
    event.stageX = stagePoint.x;
    event.stageY = stagePoint.y;
}

template <class E, class Fields>
void send(std::string_view type, InteractiveObject& target, const Point& stagePoint, const Fields& fields,
          const Node& related = nullptr) {
    E event(type);
    place(event, target, stagePoint);
    event.relatedObject = related;
    fields(event);
    target.dispatchEvent(event);
}

// Everything about leaving is sent before anything about entering. Moving between two siblings,
// the old one gets out and rollOut, then the new one over and rollOver; their parent, neither left
// nor entered, gets no roll event. `previous` or `current` is null when the pointer comes from or
// goes to nothing, and that half is skipped. The roll lists are sent whether or not the target
// changed.
template <class E, class Fields>
void sendCrossing(const PointerTypes& types, const PointerTrack::Crossing& crossing, const Point& stagePoint,
                  const Fields& fields) {
    const auto& [previous, current, left, entered] = crossing;
    if (crossing.targetChanged() && previous) {
        send<E>(types.out, *previous, stagePoint, fields, current);
    }
    for (const auto& node : left) {
        send<E>(types.rollOut, *node, stagePoint, fields, current);
    }
    if (crossing.targetChanged() && current) {
        send<E>(types.over, *current, stagePoint, fields, previous);
    }
    for (const auto& node : entered) {
        send<E>(types.rollOver, *node, stagePoint, fields, previous);
    }
}

// Gives 0 for zero and also for NaN, which fails both comparisons; -3.5 gives -1.
double sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

}  // namespace

void InputRouter::pointerDown(const Point& stagePoint) {
    // Only the mode is asked here, since touchDown itself drops a second press of the same id.
    // Moves and releases also need the touch point to be down, and fall back to the mouse path
    // when it is not.
    if (touchPointsActive()) {
        touchDown(pointerTouchId, stagePoint);
    } else {
        mousePress(stagePoint);
    }
}

void InputRouter::pointerMove(const Point& stagePoint) {
    if (pointerIsTouching()) {
        touchMove(pointerTouchId, stagePoint);
    } else {
        mouseMove(stagePoint);
    }
}

void InputRouter::pointerUp(const Point& stagePoint) {
    if (pointerIsTouching()) {
        touchUp(pointerTouchId, stagePoint);
    } else {
        mouseRelease(stagePoint);
    }
}

// No new point comes with this call, so the events carry the last reported one. The button and the
// pressed node stay as they are; a later release still ends the press.
void InputRouter::pointerLeave() {
    sendCrossing<MouseEvent>(mouseTypes, mouse_.moveOver(nullptr, stage_), stage_.pointerPosition(),
                             MouseFields{buttonDown_});
}

void InputRouter::touchDown(int id, const Point& stagePoint) {
    if (!touchPointsActive() || touches_.contains(id)) {
        return;
    }
    // `primary` must be read before the touch is added, while the map still shows whether other
    // fingers are down. It is fixed for the life of the touch: with fingers 0 and 1 down, lifting
    // 0 does not make 1 primary, nor does a finger 2 that lands while 1 is held.
    const auto touch = std::make_shared<TouchPoint>(TouchPoint{.track = {}, .primary = touches_.empty()});
    touches_.emplace(id, touch);
    const auto target = touchOnto(*touch, id, stagePoint);
    // Recorded after the crossings but before the begin event, so that a listener which ends this
    // touch at once finds the press in place.
    touch->track.press(target);
    sendTouch(TouchEvent::TOUCH_BEGIN, *target, stagePoint, id, *touch);
    if (touch->primary) {
        mousePress(stagePoint);
    }
}

void InputRouter::touchMove(int id, const Point& stagePoint) {
    const auto touch = activeTouch(id);
    if (!touch) {
        return;
    }
    sendTouch(TouchEvent::TOUCH_MOVE, *touchOnto(*touch, id, stagePoint), stagePoint, id, *touch);
    if (touch->primary) {
        mouseMove(stagePoint);
    }
}

void InputRouter::touchUp(int id, const Point& stagePoint) {
    const auto touch = activeTouch(id);
    if (!touch) {
        return;
    }
    // Removed before any event goes out: a listener that reports this id up again is ignored, and
    // one that reports it down starts a new touch. The local pointer keeps the old touch usable
    // for the rest of the call.
    touches_.erase(id);
    const auto target = touchOnto(*touch, id, stagePoint);
    // The tap is decided before the end event is sent, so what listeners of that event do to the
    // tree cannot change the decision.
    const auto tapped = touch->track.release(target, stage_);
    sendTouch(TouchEvent::TOUCH_END, *target, stagePoint, id, *touch);
    if (tapped) {
        sendTouch(TouchEvent::TOUCH_TAP, *tapped, stagePoint, id, *touch);
    }
    // Lifting counts as moving onto nothing, which rolls the finger out of all it was over. It
    // comes after the tap and before the mouse release that a primary finger also causes.
    sendCrossing<TouchEvent>(touchTypes, touch->track.moveOver(nullptr, stage_), stagePoint,
                             TouchFields{id, touch->primary});
    if (touch->primary) {
        mouseRelease(stagePoint);
    }
}

void InputRouter::key(KeyAction action, std::uint32_t keyCode, std::uint32_t charCode,
                      KeyModifiers modifiers) {
    KeyboardEvent event(action == KeyAction::down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP);
    event.keyCode = keyCode;
    event.charCode = charCode;
    event.ctrlKey = modifiers.ctrl;
    event.shiftKey = modifiers.shift;
    event.altKey = modifiers.alt;
    if (const auto focus = stage_.focus()) {
        focus->dispatchEvent(event);
    } else {
        stage_.dispatchEvent(event);
    }
}

void InputRouter::zoom(TransformGestureEvent::GesturePhase phase, double scale, const Point& stagePoint) {
    TransformGestureEvent event(TransformGestureEvent::GESTURE_ZOOM);
    event.phase = phase;
    event.scaleX = event.scaleY = scale;
    sendGesture(event, stagePoint);
}

Point InputRouter::pointerPosition() const noexcept {
    return stage_.pointerPosition();
}

void InputRouter::swipe(double offsetX, double offsetY, const Point& stagePoint) {
    TransformGestureEvent event(TransformGestureEvent::GESTURE_SWIPE);
    event.phase = TransformGestureEvent::GesturePhase::all;
    event.offsetX = sign(offsetX);
    event.offsetY = sign(offsetY);
    sendGesture(event, stagePoint);
}

Node InputRouter::mouseOnto(const Point& stagePoint) {
    // Stored before the crossings are sent, so listeners that ask the stage for the pointer
    // already see the new point.
    stage_.setPointerPosition(stagePoint);
    // Callers dereference the result without a check and so rely on the stage giving a node for
    // every point.
    auto target = stage_.topmostTargetAt(stagePoint);
    sendCrossing<MouseEvent>(mouseTypes, mouse_.moveOver(target, stage_), stagePoint,
                             MouseFields{buttonDown_});
    return target;
}

void InputRouter::mousePress(const Point& stagePoint) {
    const auto target = mouseOnto(stagePoint);
    mouse_.press(target);
    // Set between the crossings and the event, because sendMouse reads the member at the moment it
    // sends.
    buttonDown_ = true;
    sendMouse(MouseEvent::MOUSE_DOWN, *target, stagePoint);
}

void InputRouter::mouseMove(const Point& stagePoint) {
    sendMouse(MouseEvent::MOUSE_MOVE, *mouseOnto(stagePoint), stagePoint);
}

void InputRouter::mouseRelease(const Point& stagePoint) {
    const auto target = mouseOnto(stagePoint);
    // Settled before mouseUp is sent, for the same reason as a tap; clearing the button next makes
    // mouseUp report it as up.
    const auto clicked = mouse_.release(target, stage_);
    buttonDown_ = false;
    sendMouse(MouseEvent::MOUSE_UP, *target, stagePoint);
    if (clicked) {
        sendMouse(MouseEvent::CLICK, *clicked, stagePoint);
    }
}

void InputRouter::sendMouse(std::string_view type, InteractiveObject& target, const Point& stagePoint) {
    send<MouseEvent>(type, target, stagePoint, MouseFields{buttonDown_});
}

// More than a query: nothing tells the router of a mode change, so stale fingers are dropped here,
// at the next pointer or touch call that asks.
bool InputRouter::touchPointsActive() {
    if (stage_.inputMode() == InputMode::touchPoint) {
        return true;
    }
    // Left behind, they would keep every later finger from being the primary one.
    touches_.clear();
    return false;
}

bool InputRouter::pointerIsTouching() {
    // The mode check has to come first, as it empties the map outside touchPoint mode.
    return touchPointsActive() && touches_.contains(pointerTouchId);
}

std::shared_ptr<InputRouter::TouchPoint> InputRouter::activeTouch(int id) {
    if (!touchPointsActive()) {
        return nullptr;
    }
    const auto found = touches_.find(id);
    return found == touches_.end() ? nullptr : found->second;
}

Node InputRouter::touchOnto(TouchPoint& touch, int id, const Point& stagePoint) {
    auto target = stage_.topmostTargetAt(stagePoint);
    sendCrossing<TouchEvent>(touchTypes, touch.track.moveOver(target, stage_), stagePoint,
                             TouchFields{id, touch.primary});
    return target;
}

void InputRouter::sendTouch(std::string_view type, InteractiveObject& target, const Point& stagePoint, int id,
                            const TouchPoint& touch) {
    send<TouchEvent>(type, target, stagePoint, TouchFields{id, touch.primary});
}

// Gestures leave the pointer position and the tracks alone, so they cause no crossings.
void InputRouter::sendGesture(TransformGestureEvent& event, const Point& stagePoint) {
    if (stage_.inputMode() != InputMode::gesture) {
        return;
    }
    const auto target = stage_.topmostTargetAt(stagePoint);
    place(event, *target, stagePoint);
    target->dispatchEvent(event);
}

}  // namespace platform::display
