/*
 * Sorts SDL window events in handle() and turns them into pointer, touch, swipe, zoom and key
 * calls, with positions mapped from the window to the stage on the way. Mouse and finger share one
 * press: press() records where it began in pressedAt_, and release() uses that start up and judges
 * the swipe from it. Held fingers are kept in fingers_, and pinch_ has a value only from the
 * moment a second finger lands until a held finger lifts. The finger handlers therefore store a
 * new position before the pinch helpers read it, and forget a lifted finger last.
 */
#include "sim/player/InputTranslator.hpp"

#include <cmath>

#include "platform/display/Keyboard.hpp"
#include "platform/display/Stage.hpp"

namespace sim::player {

using platform::display::InputMode;
using platform::display::InputRouter;
using platform::display::Keyboard;
using platform::display::Point;
using Phase = platform::display::TransformGestureEvent::GesturePhase;

InputTranslator::InputTranslator(InputRouter& router, int windowWidth, int windowHeight)
    : router_(router), injector_(router), windowWidth_(windowWidth), windowHeight_(windowHeight) {
    viewport();
}

void InputTranslator::resize(int windowWidth, int windowHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
}

Viewport InputTranslator::viewport() const {
    return Viewport::of(router_.stage(), windowWidth_, windowHeight_);
}

bool InputTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            mouseButton(event.button);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            mouseMotion(event.motion);
            return true;
        case SDL_MOUSEWHEEL:
            // A purely sideways scroll has y == 0 and is left alone, so wheel() has at least one
            // notch to work with.
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) {
                return false;
            }
            wheel(event.wheel);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (keyCode(event.key.keysym.sym) == 0) {
                return false;
            }
            key(event.key);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return false;
            }
            if (event.type == SDL_FINGERDOWN) {
                fingerDown(event.tfinger);
            } else if (event.type == SDL_FINGERMOTION) {
                fingerMotion(event.tfinger);
            } else {
                fingerUp(event.tfinger);
            }
            return true;
        case SDL_WINDOWEVENT:
            // While a press is held the leave is not passed on, so a drag that crosses the
            // window's edge goes on until its release.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !pressedAt_) {
                router_.pointerLeave();
                return true;
            }
            return false;
        default:
            return false;
    }
}

Point InputTranslator::windowPoint(int x, int y) const {
    return viewport().toStage({static_cast<double>(x), static_cast<double>(y)});
}

Point InputTranslator::fingerPoint(const SDL_TouchFingerEvent& finger) const {
    // SDL gives finger positions as fractions of the window, so x = 0.5 in a window 1280 wide is
    // window point 640 before the mapping.
    return viewport().toStage({finger.x * windowWidth_, finger.y * windowHeight_});
}

void InputTranslator::mouseButton(const SDL_MouseButtonEvent& button) {
    // Kept for the wheel as well, which zooms about the last known mouse position.
    pointer_ = windowPoint(button.x, button.y);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        press(pointer_);
    } else if (pressedAt_) {
        release(pointer_);
    }
}

void InputTranslator::mouseMotion(const SDL_MouseMotionEvent& motion) {
    pointer_ = windowPoint(motion.x, motion.y);
    router_.pointerMove(pointer_);
}

void InputTranslator::wheel(const SDL_MouseWheelEvent& wheel) {
    // A flipped wheel reports the opposite sign, so it is turned back before the direction is
    // judged.
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    // Notches that arrive in one event multiply into one factor: 2 forward give 1.1 * 1.1 = 1.21,
    // 2 back give 0.85 * 0.85 = 0.7225.
    injector_.zoom(pointer_, {notches > 0 ? std::pow(WHEEL_ZOOM, notches) : std::pow(WHEEL_ZOOM_BACK, -notches)});
}

void InputTranslator::key(const SDL_KeyboardEvent& key) {
    const auto modifiers = key.keysym.mod;
    router_.key(key.type == SDL_KEYDOWN ? InputRouter::KeyAction::down : InputRouter::KeyAction::up,
                keyCode(key.keysym.sym), charCode(key.keysym.sym, modifiers),
                {.ctrl = (modifiers & KMOD_CTRL) != 0,
                 .shift = (modifiers & KMOD_SHIFT) != 0,
                 .alt = (modifiers & KMOD_ALT) != 0});
}

void InputTranslator::press(const Point& at) {
    pressedAt_ = at;
    router_.pointerDown(at);
}

// A drag long enough is a swipe as well; only its main direction counts.
void InputTranslator::release(const Point& at) {
    const Point travel = at - *pressedAt_;
    pressedAt_.reset();
    router_.pointerUp(at);
    if (travel.length() >= SWIPE_DISTANCE) {
        // A travel of (80, -30) is about 85 long and mostly across, so it is swiped as (1, 0);
        // (30, -80) becomes (0, -1). An exact diagonal counts as across.
        const bool across = std::abs(travel.x) >= std::abs(travel.y);
        router_.swipe(across ? std::copysign(1.0, travel.x) : 0, across ? 0 : std::copysign(1.0, travel.y), at);
    }
}

bool InputTranslator::touchPoints() const {
    return router_.stage().inputMode() == InputMode::touchPoint;
}

// Counts up from 0 until no held finger has the number: with 0 and 1 held and 0 lifted, the next
// finger is 0 again.
int InputTranslator::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool taken = false;
        for (const auto& [sdlId, finger] : fingers_) {
            taken = taken || finger.id == id;
        }
        if (!taken) {
            return id;
        }
    }
}

void InputTranslator::fingerDown(const SDL_TouchFingerEvent& finger) {
    // A second down for a finger already held changes nothing; it keeps its number and its place.
    if (fingers_.contains(finger.fingerId)) {
        return;
    }
    const Point at = fingerPoint(finger);
    // Chosen before the finger is stored, because a stored entry counts as taken.
    const int id = freeFingerId();
    fingers_[finger.fingerId] = {id, at};
    if (touchPoints()) {
        // A finger becomes the pointer only when no other finger is it and no press is held, by
        // the mouse for instance. Later fingers still count towards a pinch.
        router_.touchDown(id, at);
    } else if (!pointerFinger_ && !pressedAt_) {
        pointerFinger_ = finger.fingerId;
        press(at);
    }
    // Tested after the insert and for exactly two, so a third finger does not begin the gesture
    // again.
    if (fingers_.size() == 2) {
        pinch_ = pinchDistance();
        router_.zoom(Phase::begin, 1, pinchCentre());
    }
}

void InputTranslator::fingerMotion(const SDL_TouchFingerEvent& finger) {
    const auto found = fingers_.find(finger.fingerId);
    if (found == fingers_.end()) {
        return;
    }
    found->second.at = fingerPoint(finger);
    if (touchPoints()) {
        router_.touchMove(found->second.id, found->second.at);
    } else if (pointerFinger_ == finger.fingerId) {
        router_.pointerMove(found->second.at);
    }
    if (pinch_) {
        pinchMoved();
    }
}

void InputTranslator::fingerUp(const SDL_TouchFingerEvent& finger) {
    const auto found = fingers_.find(finger.fingerId);
    if (found == fingers_.end()) {
        return;
    }
    const Point at = fingerPoint(finger);
    found->second.at = at;
    // Must run while the lifted finger is still in fingers_, since the centre needs both points,
    // and before release(), which would otherwise measure the pinch's movement as a swipe.
    if (pinch_) {
        endPinch();
    }
    if (touchPoints()) {
        router_.touchUp(found->second.id, at);
    } else if (pointerFinger_ == finger.fingerId) {
        pointerFinger_.reset();
        // The press is shared, so a mouse button coming up may have ended it already.
        if (pressedAt_) {
            release(at);
        }
    }
    fingers_.erase(found);
}

std::optional<double> InputTranslator::pinchDistance() const {
    if (fingers_.size() < 2) {
        return std::nullopt;
    }
    auto second = fingers_.begin();
    const Point first = second->second.at;
    ++second;
    return Point::distance(first, second->second.at);
}

// Needs at least two held fingers and does not check; callers ask only while a pinch is starting,
// running or ending.
Point InputTranslator::pinchCentre() const {
    auto second = fingers_.begin();
    const Point first = second->second.at;
    ++second;
    return {(first.x + second->second.at.x) / 2, (first.y + second->second.at.y) / 2};
}

void InputTranslator::pinchMoved() {
    const std::optional<double> distance = pinchDistance();
    // Fingers on the same point give a distance of 0, which allows no ratio; the new distance
    // becomes the base and nothing is sent.
    if (!distance || *pinch_ <= 0 || *distance <= 0) {
        pinch_ = distance;
        return;
    }
    const double factor = *distance / *pinch_;
    // From a base of 100, a distance of 105 (1.05) sends nothing and keeps the base, so slow
    // movement adds up; 112 sends 1.12 and becomes the new base.
    if (factor >= PINCH_SPREAD || factor <= PINCH_CLOSE) {
        router_.zoom(Phase::update, factor, pinchCentre());
        pinch_ = distance;
    }
}

// A pinch is no swipe: the pointer's press forgets where it began.
void InputTranslator::endPinch() {
    router_.zoom(Phase::end, 1, pinchCentre());
    pinch_.reset();
    if (pressedAt_ && pointerFinger_) {
        // The start moves to where the pointer finger is now. If that finger is the one lifting,
        // its travel is 0; if it stays down, only what it travels from here can make a swipe.
        pressedAt_ = fingers_.at(*pointerFinger_).at;
    }
}

std::uint32_t InputTranslator::keyCode(SDL_Keycode key) {
    // SDL's letter keycodes run in order, so SDLK_c is Keyboard::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return Keyboard::A + static_cast<std::uint32_t>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return Keyboard::NUMBER_0 + static_cast<std::uint32_t>(key - SDLK_0);
    }
    switch (key) {
        case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
        case SDLK_TAB: return Keyboard::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Keyboard::ENTER;
        case SDLK_ESCAPE: return Keyboard::ESCAPE;
        case SDLK_SPACE: return Keyboard::SPACE;
        case SDLK_PAGEUP: return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN: return Keyboard::PAGE_DOWN;
        case SDLK_END: return Keyboard::END;
        case SDLK_HOME: return Keyboard::HOME;
        case SDLK_LEFT: return Keyboard::LEFT;
        case SDLK_UP: return Keyboard::UP;
        case SDLK_RIGHT: return Keyboard::RIGHT;
        case SDLK_DOWN: return Keyboard::DOWN;
        case SDLK_F1: return Keyboard::MENU;
        case SDLK_F2: return Keyboard::BACK;
        case SDLK_F3: return Keyboard::SEARCH;
        default: return 0;
    }
}

std::uint32_t InputTranslator::charCode(SDL_Keycode key, std::uint16_t modifiers) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // Shift and Caps Lock cancel out: either alone gives 'A', both together 'a'.
        const bool upper = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
        return static_cast<std::uint32_t>(key - SDLK_a) + (upper ? 'A' : 'a');
    }
    if ((key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE) {
        // For digits and space the SDL keycode is the character code itself, so SDLK_5 gives 53.
        return static_cast<std::uint32_t>(key);
    }
    switch (key) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        default: return 0;
    }
}

}  // namespace sim::player
