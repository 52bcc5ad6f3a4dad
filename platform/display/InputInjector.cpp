/*
 * Composes whole gestures from single InputRouter calls, made in the order a real pointer or key
 * would cause them. It keeps no input state itself; what is pressed lives in the router between
 * the calls.
 */
#include "platform/display/InputInjector.hpp"

#include <stdexcept>
#include <string>

#include "platform/display/Stage.hpp"

namespace platform::display {

void InputInjector::tap(const Point& at) {
    press(at);
    release(at);
}

void InputInjector::drag(const Point& from, const Point& to, int steps) {
    // Checked before the press, so a rejected drag leaves nothing held down.
    if (steps < 1) {
        throw std::invalid_argument("InputInjector::drag: " + std::to_string(steps) +
                                    " steps; at least 1 is needed");
    }
    press(from);
    const Point span = to - from;
    // Counting from 1 skips a move at `from`, where the press already is: from x 0 to 10 in 4
    // steps, the moves go to 2.5, 5, 7.5 and 10.
    for (int step = 1; step <= steps; ++step) {
        const double done = static_cast<double>(step) / steps;
        // The last move is `to` itself, free of rounding.
        move(step == steps ? to : from + Point{span.x * done, span.y * done});
    }
    release(to);
}

void InputInjector::longPress(const Point& at, double ms) {
    press(at);
    router_.stage().clock().advance(ms);
    release(at);
}

void InputInjector::key(std::uint32_t keyCode, std::uint32_t charCode, KeyModifiers modifiers) {
    router_.key(InputRouter::KeyAction::down, keyCode, charCode, modifiers);
    router_.key(InputRouter::KeyAction::up, keyCode, charCode, modifiers);
}

void InputInjector::zoom(const Point& at, std::initializer_list<double> scales) {
    using Phase = TransformGestureEvent::GesturePhase;
    router_.zoom(Phase::begin, 1, at);
    for (const double scale : scales) {
        router_.zoom(Phase::update, scale, at);
    }
    router_.zoom(Phase::end, 1, at);
}

}  // namespace platform::display
