#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/display/InputRouter.hpp"
#include "platform/display/KeyModifiers.hpp"
#include "platform/display/Point.hpp"

namespace platform::display {

// Plays whole pieces of input into a router, for tests and for the player's scripted input. Each call
// makes the router calls a hand on the screen would; the router's rules decide what the nodes hear (in
// touchPoint mode, for example, a tap also begins and ends touch point 0).
class InputInjector {
public:
    explicit InputInjector(InputRouter& router) : router_(router) {}

    void press(const Point& at) { router_.pointerDown(at); }
    void move(const Point& to) { router_.pointerMove(to); }
    void release(const Point& at) { router_.pointerUp(at); }
    void tap(const Point& at);
    // A press at `from`, `steps` (at least 1, else std::invalid_argument) evenly spaced moves that end
    // at `to`, and a release there.
    void drag(const Point& from, const Point& to, int steps);
    // A press, `ms` of the stage's virtual clock, and a release at the same point: what is due meanwhile
    // (a long-press timer, say) runs before the release. Not from inside a clock callback, as the clock
    // cannot advance there.
    void longPress(const Point& at, double ms);

    // A key down and up.
    void key(std::uint32_t keyCode, std::uint32_t charCode = 0, KeyModifiers modifiers = {});

    // A pinch at one point: a begin at scale 1, one update per factor in `scales`, an end at scale 1.
    void zoom(const Point& at, std::initializer_list<double> scales);
    void swipe(const Point& at, double offsetX, double offsetY) { router_.swipe(offsetX, offsetY, at); }

    void touchDown(int id, const Point& at) { router_.touchDown(id, at); }
    void touchMove(int id, const Point& to) { router_.touchMove(id, to); }
    void touchUp(int id, const Point& at) { router_.touchUp(id, at); }

private:
    InputRouter& router_;
};

}  // namespace platform::display
