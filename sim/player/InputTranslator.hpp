#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/Point.hpp"
#include "sim/player/Viewport.hpp"

namespace sim::player {

// Turns the window's input into the stage's, through its input router, with window points mapped
// into the stage by the viewport:
// - the mouse is the pointer; a drag that travels far enough is also a swipe in its main direction,
//   given on the release; a hold is a press held (the game times a long press on the virtual clock,
//   which follows the real one); the wheel is a pinch (one zoom gesture per notch, about the pointer);
// - in touchPoint mode fingers are touch points numbered from 0 (the lowest free number); in the
//   other modes the first finger is the pointer; two fingers are also a pinch about their midpoint,
//   sent as one gesture each time its factor since the last one sent reaches a pinch step;
// - keys go to the stage with the runtime's key codes (F1 menu, F2 back, F3 search).
// Mouse events that SDL makes from touches (and the reverse) are ignored, so one hand is never
// reported twice; the player also turns them off.
class InputTranslator {
public:
    // A drag shorter than this (stage pixels) is no swipe.
    static constexpr double SWIPE_DISTANCE = 60;
    // The zoom of one wheel notch forward, and of one back: a game that zooms out below 0.9 must see
    // one notch back do it, which 1 / 1.1 (0.909) would not.
    static constexpr double WHEEL_ZOOM = 1.1;
    static constexpr double WHEEL_ZOOM_BACK = 0.85;
    // A pinch is sent once its factor since the last one sent reaches either: a game that judges each
    // gesture alone (a zoom in at 1.1, out below 0.9) sees a slow pinch as the steps it is made of.
    static constexpr double PINCH_SPREAD = 1.1;
    static constexpr double PINCH_CLOSE = 0.9;

    InputTranslator(platform::display::InputRouter& router, int windowWidth, int windowHeight);

    void resize(int windowWidth, int windowHeight);
    // Follows the stage's size, scale mode and alignment as they are now.
    Viewport viewport() const;

    // True when the event was input for the stage.
    bool handle(const SDL_Event& event);

    // The runtime's key code for a key, 0 for keys the stage does not hear.
    static std::uint32_t keyCode(SDL_Keycode key);
    // The character a key types with these modifiers, 0 when none.
    static std::uint32_t charCode(SDL_Keycode key, std::uint16_t modifiers);

private:
    struct Finger {
        int id;
        platform::display::Point at;  // stage
    };

    platform::display::Point windowPoint(int x, int y) const;
    platform::display::Point fingerPoint(const SDL_TouchFingerEvent& finger) const;

    void mouseButton(const SDL_MouseButtonEvent& button);
    void mouseMotion(const SDL_MouseMotionEvent& motion);
    void wheel(const SDL_MouseWheelEvent& wheel);
    void key(const SDL_KeyboardEvent& key);
    void fingerDown(const SDL_TouchFingerEvent& finger);
    void fingerMotion(const SDL_TouchFingerEvent& finger);
    void fingerUp(const SDL_TouchFingerEvent& finger);

    void press(const platform::display::Point& at);
    void release(const platform::display::Point& at);
    bool touchPoints() const;
    int freeFingerId() const;

    // The two fingers of a pinch, by their SDL ids, and their distance at the last update sent.
    std::optional<double> pinchDistance() const;
    platform::display::Point pinchCentre() const;
    void pinchMoved();
    void endPinch();

    platform::display::InputRouter& router_;
    platform::display::InputInjector injector_;
    int windowWidth_;
    int windowHeight_;
    platform::display::Point pointer_;
    std::optional<platform::display::Point> pressedAt_;
    std::map<SDL_FingerID, Finger> fingers_;
    std::optional<SDL_FingerID> pointerFinger_;
    std::optional<double> pinch_;
};

}  // namespace sim::player
