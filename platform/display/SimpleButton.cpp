/*
 * Picks the node a button shows from two pointer flags and the enabled flag, and tests hits
 * against a separate node. Roll, press and release listeners, shared by mouse and touch events,
 * set pointerOver_ and pressed_; currentState() derives the state from them and shownState() maps
 * it to a slot. Bounds and drawing go through shownState(), so they follow the flags at once. Each
 * handler notes the shown node before it changes a flag, because shownStateMayHaveChanged()
 * compares against it.
 */
#include "platform/display/SimpleButton.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/TouchEvent.hpp"

namespace platform::display {

namespace {

using events::Event;

// Whether the pointer is held down: a mouse event says so; a finger that moves is always down.
bool heldDown(const Event& event) {
    const auto* mouse = dynamic_cast<const MouseEvent*>(&event);
    return mouse == nullptr || mouse->buttonDown;
}

}  // namespace

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> upState, std::shared_ptr<DisplayObject> overState,
                           std::shared_ptr<DisplayObject> downState,
                           std::shared_ptr<DisplayObject> hitTestState) {
    // One node may fill several slots, as a slot sets no parent on it.
    setState(upState_, std::move(upState));
    setState(overState_, std::move(overState));
    setState(downState_, std::move(downState));
    setState(hitTestState_, std::move(hitTestState));
    for (const auto type : {MouseEvent::ROLL_OVER, TouchEvent::TOUCH_ROLL_OVER}) {
        addEventListener(type, this, &SimpleButton::onRollOver);
    }
    for (const auto type : {MouseEvent::ROLL_OUT, TouchEvent::TOUCH_ROLL_OUT}) {
        addEventListener(type, this, &SimpleButton::onRollOut);
    }
    for (const auto type : {MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN}) {
        addEventListener(type, this, &SimpleButton::onPress);
    }
    for (const auto type : {MouseEvent::MOUSE_UP, TouchEvent::TOUCH_END}) {
        addEventListener(type, this, &SimpleButton::onRelease);
    }
}

std::shared_ptr<SimpleButton> SimpleButton::create(std::shared_ptr<DisplayObject> upState,
                                                   std::shared_ptr<DisplayObject> overState,
                                                   std::shared_ptr<DisplayObject> downState,
                                                   std::shared_ptr<DisplayObject> hitTestState) {
    return std::make_shared<SimpleButton>(std::move(upState), std::move(overState), std::move(downState),
                                          std::move(hitTestState));
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> state) {
    setState(upState_, std::move(state));
}

void SimpleButton::setOverState(std::shared_ptr<DisplayObject> state) {
    setState(overState_, std::move(state));
}

void SimpleButton::setDownState(std::shared_ptr<DisplayObject> state) {
    setState(downState_, std::move(state));
}

void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> state) {
    setState(hitTestState_, std::move(state));
}

void SimpleButton::setEnabled(bool enabled) noexcept {
    const DisplayObject* before = shownState().get();
    enabled_ = enabled;
    // Disabling drops the press but leaves pointerOver_ alone: a button disabled while down shows
    // up, and enabled again under the same pointer it shows over, not down.
    pressed_ = pressed_ && enabled;
    shownStateMayHaveChanged(before);
}

ButtonState SimpleButton::currentState() const noexcept {
    // pressed_ can be true here while the pointer is off the button: a press that slid off shows
    // the up state until it comes back.
    if (!enabled_ || !pointerOver_) {
        return ButtonState::up;
    }
    return pressed_ ? ButtonState::down : ButtonState::over;
}

const std::shared_ptr<DisplayObject>& SimpleButton::shownState() const noexcept {
    switch (currentState()) {
        case ButtonState::over:
            return overState_;
        case ButtonState::down:
            return downState_;
        default:
            return upState_;
    }
}

std::optional<Rectangle> SimpleButton::boundsUnder(const Matrix& toTarget, Extent extent) const {
    const auto& shown = shownState();
    if (!shown) {
        return std::nullopt;
    }
    // A state has no parent, so its bounds in its own space are what it draws; an empty state gives
    // the empty rectangle at its origin and adds nothing.
    const Rectangle own =
        extent == Extent::withStrokes ? shown->getBounds(shown.get()) : shown->getRect(shown.get());
    if (own == Rectangle{}) {
        return std::nullopt;
    }
    // The state's own matrix comes first: a 100 by 40 state at the origin with tx 10, under a
    // toTarget that doubles, spans x 20 to 220 and y 0 to 80.
    return shown->matrix().concat(toTarget).transformRect(own);
}

bool SimpleButton::hitsContent(const Point& local, const Point&) const {
    // The hit state's root is itself, so the button's space is the space its hit test takes points in.
    return hitTestState_ && hitTestState_->hitTestPoint(local.x, local.y, true);
}

void SimpleButton::setState(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> state) {
    // A state that held the button would make a cycle in drawing and bounds. The check precedes
    // every change, so a throw leaves the slot and the node's parent as they were; null passes it
    // and empties the slot.
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(state.get());
    if (state.get() == this || (container != nullptr && container->contains(this))) {
        throw std::invalid_argument("SimpleButton: \"" + name() + "\" cannot show \"" + state->name() +
                                    "\": it is the button or holds it");
    }
    // boundsUnder() relies on states having no parent. The parameter's own reference keeps the
    // node alive while its parent lets go.
    if (const auto holder = state ? state->parent() : nullptr) {
        holder->removeChild(state);
    }
    slot = std::move(state);
    contentChanged();
}

void SimpleButton::onRollOver(Event& event) {
    const DisplayObject* before = shownState().get();
    const bool held = heldDown(event);
    pointerOver_ = true;
    // A press that slid off and returns still held shows down again; one begun elsewhere does so
    // only with trackAsMenu_. Arriving with the mouse button up clears a press that ended outside.
    pressed_ = enabled_ && held && (pressed_ || trackAsMenu_);
    shownStateMayHaveChanged(before);
}

void SimpleButton::onRollOut(Event& event) {
    const DisplayObject* before = shownState().get();
    pointerOver_ = false;
    // Kept while held, so that onRollOver() can resume the press.
    pressed_ = pressed_ && heldDown(event);
    shownStateMayHaveChanged(before);
}

void SimpleButton::onPress(Event&) {
    const DisplayObject* before = shownState().get();
    pointerOver_ = true;
    pressed_ = enabled_;
    shownStateMayHaveChanged(before);
}

void SimpleButton::onRelease(Event&) {
    const DisplayObject* before = shownState().get();
    pointerOver_ = true;
    // pointerOver_ stays true, so an enabled button goes to over; for a lifted finger the roll out
    // that follows takes it on to up.
    pressed_ = false;
    shownStateMayHaveChanged(before);
}

void SimpleButton::shownStateMayHaveChanged(const DisplayObject* before) noexcept {
    // Nodes are compared, not states: when up and over share one node, moving between them reports
    // no change.
    if (shownState().get() != before) {
        contentChanged();
    }
}

void SimpleButton::forEachDrawnChild(const std::function<void(const DisplayObject&)>& visit) const {
    if (const auto& shown = shownState()) {
        visit(*shown);
    }
}

}  // namespace platform::display
