/*
 * SDL events are filled in by hand and given to an InputTranslator, with no window opened. The
 * translator passes them to an InputRouter, the router to a Stage, and listeners on the stage
 * write each event they hear as a line of text into one shared list. Tests compare that list, so
 * they check the order of events as well as their values. The window is 640 x 800 unless a test
 * resizes it, which makes every expected position a window position converted to stage points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/InputRouter.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TransformGestureEvent.hpp"
#include "platform/time/Clock.hpp"
#include "sim/player/InputTranslator.hpp"

namespace sim::player {
namespace {

using platform::display::InputMode;
using platform::display::KeyboardEvent;
using platform::display::MouseEvent;
using platform::display::TouchEvent;
using platform::display::TransformGestureEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// %g prints six significant digits and drops trailing zeros, so 640.0 reads "640" and 400/360
// reads "1.11111". Small rounding errors in the positions therefore do not upset the comparisons.
std::string at(double x, double y) {
    char text[48];
    std::snprintf(text, sizeof text, "%g,%g", x, y);
    return text;
}

// A 1280 x 800 stage shown in a 640 x 800 window: letterboxed at half size, 200 pixels of bar above
// and below. What the stage hears is written down, one line an event.
class InputTranslatorTest : public testing::Test {
protected:
    InputTranslatorTest() {
        // The clock is one instance shared by the whole program, so time left over from an earlier
        // test must not reach this one.
        platform::time::Clock::instance().reset();
        stage = platform::display::Stage::create();
        stage->setStageSize(1280, 800);
        router = std::make_unique<platform::display::InputRouter>(*stage);
        input = std::make_unique<InputTranslator>(*router, 640, 800);
        for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE}) {
            stage->addEventListener(type, [this](platform::events::Event& event) {
                // A cast to a reference throws if the event is of another class, so each listener
                // also checks the class of what was sent.
                const auto& mouse = dynamic_cast<MouseEvent&>(event);
                heard.push_back(std::string(event.type()) + " " + at(mouse.stageX, mouse.stageY));
            });
        }
        for (auto type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}) {
            stage->addEventListener(type, [this](platform::events::Event& event) {
                const auto& touch = dynamic_cast<TouchEvent&>(event);
                heard.push_back(std::string(event.type()) + " #" + std::to_string(touch.touchPointID) + " " +
                                at(touch.stageX, touch.stageY));
            });
        }
        // A zoom is heard as a series: an opening line with scale 1,1, the lines with factors, and
        // a closing line with scale 1,1. A swipe is a single line whose offset gives the
        // direction.
        for (auto type : {TransformGestureEvent::GESTURE_ZOOM, TransformGestureEvent::GESTURE_SWIPE}) {
            stage->addEventListener(type, [this](platform::events::Event& event) {
                const auto& gesture = dynamic_cast<TransformGestureEvent&>(event);
                heard.push_back(std::string(event.type()) + " " + at(gesture.stageX, gesture.stageY) + " scale " +
                                at(gesture.scaleX, gesture.scaleY) + " offset " +
                                at(gesture.offsetX, gesture.offsetY));
            });
        }
        for (auto type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
            stage->addEventListener(type, [this](platform::events::Event& event) {
                const auto& key = dynamic_cast<KeyboardEvent&>(event);
                heard.push_back(std::string(event.type()) + " " + std::to_string(key.keyCode) + " char " +
                                std::to_string(key.charCode) + (key.shiftKey ? " shift" : ""));
            });
        }
    }
    // The translator was built on the router and the router on the stage, so they go in the
    // reverse order. Doing it by hand, rather than leaving it to the members' own destruction, has
    // them gone before the clock is reset.
    ~InputTranslatorTest() override {
        input.reset();
        router.reset();
        stage.reset();
        platform::time::Clock::instance().reset();
    }

    // The events of a mouse that SDL reports, and of a finger (x, y over the window, 0..1).
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.button.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event mouseMotion(int x, int y) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // The position is a fraction of the whole window, bars included: y 0.625 is window pixel 500,
    // which is (500 - 200) / 0.5 = 600 on the stage. The touchId of 1 only has to differ from
    // SDL_MOUSE_TOUCHID, which marks touches made from a mouse.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 modifiers = 0) {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        return event;
    }

    // What handle returns is dropped here; tests that care whether an event was taken call handle
    // themselves.
    void play(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) {
            input->handle(event);
        }
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<platform::display::InputRouter> router;
    std::unique_ptr<InputTranslator> input;
    std::vector<std::string> heard;
};

TEST_F(InputTranslatorTest, TheMouseIsThePointerInStagePoints) {
    stage->setInputMode(InputMode::none);
    play({mouseMotion(100, 300), mouseButton(SDL_MOUSEBUTTONDOWN, 320, 400), mouseButton(SDL_MOUSEBUTTONUP, 330, 410)});
    // Positions have the bar taken off and are then divided by the scale: (100, 300) becomes 100 /
    // 0.5 = 200 and (300 - 200) / 0.5 = 200.
    EXPECT_THAT(heard, ElementsAre("mouseMove 200,200", "mouseDown 640,400", "mouseUp 660,420"));

    heard.clear();
    // The window now has the stage's own size, so the scale is 1 and the bars are gone; the same
    // click lands on other stage points than before.
    input->resize(1280, 800);
    play({mouseButton(SDL_MOUSEBUTTONDOWN, 320, 400)});
    EXPECT_THAT(heard, ElementsAre("mouseDown 320,400")) << "after a resize the window maps 1:1";
}

TEST_F(InputTranslatorTest, ADragFarEnoughIsAlsoASwipeInItsMainDirection) {
    // 40 window pixels are 80 stage pixels: a swipe; 20 are 40: not one.
    play({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 400), mouseButton(SDL_MOUSEBUTTONUP, 305, 440)});
    play({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 400), mouseButton(SDL_MOUSEBUTTONUP, 280, 400)});
    // 50 pixels left and 10 up are 100 and 20 on the stage. The longer part decides, so the offset
    // is -1,0 and the upward part is dropped.
    play({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 400), mouseButton(SDL_MOUSEBUTTONUP, 250, 390)});
    // The swipe is heard after the mouseUp and at the point of release.
    EXPECT_THAT(heard, ElementsAre("mouseDown 600,400", "mouseUp 610,480", "gestureSwipe 610,480 scale 1,1 offset 0,1",
                                   "mouseDown 600,400", "mouseUp 560,400", "mouseDown 600,400", "mouseUp 500,380",
                                   "gestureSwipe 500,380 scale 1,1 offset -1,0"));
}

TEST_F(InputTranslatorTest, TheWheelZoomsAboutThePointer) {
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // The wheel event is given no position, so the zoom's centre comes from the mouse motion just
    // before it.
    play({mouseMotion(320, 400), wheel});
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    play({wheel});
    // One mouseMove and three zoom lines for each of the two wheel events. ASSERT, because the
    // lines below index into the list.
    ASSERT_EQ(heard.size(), 7U);
    EXPECT_EQ(heard[1], "gestureZoom 640,400 scale 1,1 offset 0,0");
    // Notches multiply: two forward are 1.1 x 1.1 = 1.21, and two backward, further down, are 0.85
    // x 0.85 = 0.7225.
    EXPECT_EQ(heard[2], "gestureZoom 640,400 scale 1.21,1.21 offset 0,0");
    EXPECT_EQ(heard[5], "gestureZoom 640,400 scale 0.7225,0.7225 offset 0,0") << "flipped: the other way";

    // Clearing the list leaves the translator alone: it still has the pointer at 640,400.
    heard.clear();
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    play({wheel});
    wheel.wheel.y = -1;
    play({wheel});
    ASSERT_EQ(heard.size(), 6U);
    EXPECT_EQ(heard[1], "gestureZoom 640,400 scale 1.1,1.1 offset 0,0");
    EXPECT_EQ(heard[4], "gestureZoom 640,400 scale 0.85,0.85 offset 0,0")
        << "one notch back zooms out where a game wants a factor below 0.9";
}

TEST_F(InputTranslatorTest, InTouchPointModeFingersAreTouchPointsNumberedFromZero) {
    stage->setInputMode(InputMode::touchPoint);
    // Finger 77 gets number 0 and finger 91 number 1. Lifting 77 frees 0, which finger 12 then
    // takes, while 91 keeps its 1 for as long as it is down.
    play({finger(SDL_FINGERDOWN, 77, 0.5F, 0.5F), finger(SDL_FINGERDOWN, 91, 0.25F, 0.5F),
          finger(SDL_FINGERUP, 77, 0.5F, 0.5F), finger(SDL_FINGERDOWN, 12, 0.75F, 0.5F),
          finger(SDL_FINGERMOTION, 91, 0.25F, 0.625F)});
    std::vector<std::string> touches;
    // Only the touch lines are compared, so the test settles nothing about mouse lines heard in
    // this mode.
    for (const std::string& line : heard) {
        if (line.starts_with("touch")) {
            touches.push_back(line);
        }
    }
    EXPECT_THAT(touches, ElementsAre("touchBegin #0 640,400", "touchBegin #1 320,400", "touchEnd #0 640,400",
                                     "touchBegin #0 960,400", "touchMove #1 320,600"))
        << "a new finger takes the lowest number free";
}

TEST_F(InputTranslatorTest, TwoFingersPinchAndTheFirstIsThePointer) {
    stage->setInputMode(InputMode::gesture);
    // The fingers start at stage x 320 and 960, 640 apart with their middle at 640. Moving the
    // second to 1280 makes them 960 apart, a factor of 1.5, with the middle at 800. The second
    // finger sends no mouse lines of its own.
    play({finger(SDL_FINGERDOWN, 5, 0.25F, 0.5F), finger(SDL_FINGERDOWN, 6, 0.75F, 0.5F),
          finger(SDL_FINGERMOTION, 6, 1.0F, 0.5F), finger(SDL_FINGERUP, 6, 1.0F, 0.5F),
          finger(SDL_FINGERUP, 5, 0.25F, 0.5F)});
    EXPECT_THAT(heard, ElementsAre("mouseDown 320,400", "gestureZoom 640,400 scale 1,1 offset 0,0",
                                   "gestureZoom 800,400 scale 1.5,1.5 offset 0,0",
                                   "gestureZoom 800,400 scale 1,1 offset 0,0", "mouseUp 320,400"))
        << "the pinch ends with its first finger up, and is no swipe";
}

TEST_F(InputTranslatorTest, APinchIsSentInStepsOfItsFactorSinceTheLastOneSent) {
    stage->setInputMode(InputMode::gesture);
    // Fingers 320 stage pixels apart spread to 336 (1.05, nothing sent), 360 (1.125 of 320), 380 and
    // 400 (1.11 of 360); then close to 350 (0.875 of 400) and 340, 0.97 of 350, which sends nothing.
    play({finger(SDL_FINGERDOWN, 5, 0.375F, 0.5F), finger(SDL_FINGERDOWN, 6, 0.625F, 0.5F)});
    // At 380 the factor is 380/360, about 1.06, too small to send. The 360 stays the base, so the
    // step is not lost but counted in the next one, 400/360. The factors sent multiply to 1.125 x
    // 1.11111 x 0.875 = 1.09375, which is 350/320, the spread at the last one sent.
    for (const float x : {0.6375F, 0.65625F, 0.671875F, 0.6875F, 0.6484375F, 0.640625F}) {
        play({finger(SDL_FINGERMOTION, 6, x, 0.5F)});
    }
    std::vector<std::string> zooms;
    for (const std::string& line : heard) {
        if (line.starts_with("gestureZoom")) {
            // The offset is cut off, as it says nothing about a pinch. No finger is lifted in this
            // test, so no closing line is expected.
            zooms.push_back(line.substr(0, line.find(" offset")));
        }
    }
    EXPECT_THAT(zooms, ElementsAre("gestureZoom 640,400 scale 1,1", "gestureZoom 660,400 scale 1.125,1.125",
                                   "gestureZoom 680,400 scale 1.11111,1.11111",
                                   "gestureZoom 655,400 scale 0.875,0.875"));
}

// SDL can report one tap both as a touch and as a mouse click, marking the made-up one by its id.
// Were both taken, a single tap would be heard twice.
TEST_F(InputTranslatorTest, InputSdlMakesFromTheOtherKindIsIgnored) {
    SDL_Event fromMouse = finger(SDL_FINGERDOWN, 1, 0.5F, 0.5F);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(input->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(input->handle(fromMouse));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTranslatorTest, KeysReachTheStageWithTheRuntimesCodes) {
    // The key code is that of the capital letter with or without shift, 65 for both; the character
    // code follows shift, 65 for "A" and 97 for "a". F2 has no character, so its character code is
    // 0.
    play({key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT), key(SDL_KEYUP, SDLK_a), key(SDL_KEYDOWN, SDLK_RETURN),
          key(SDL_KEYDOWN, SDLK_F2)});
    EXPECT_FALSE(input->handle(key(SDL_KEYDOWN, SDLK_F12))) << "a key the stage has no code for";
    EXPECT_THAT(heard, ElementsAre("keyDown 65 char 65 shift", "keyUp 65 char 97", "keyDown 13 char 13",
                                   "keyDown 16777238 char 0"));
    struct Case {
        SDL_Keycode key;
        std::uint32_t code;
    };
    // The codes of the function keys do not run in sequence: F1 ends in 12 hexadecimal, F2 above
    // is 0x01000016, and F3 ends in 1F. They cannot be had by counting up from F1.
    for (const Case& each : std::vector<Case>{{SDLK_z, 90}, {SDLK_0, 48}, {SDLK_9, 57}, {SDLK_SPACE, 32},
                                              {SDLK_ESCAPE, 27}, {SDLK_LEFT, 37}, {SDLK_DOWN, 40},
                                              {SDLK_BACKSPACE, 8}, {SDLK_F1, 0x01000012}, {SDLK_F3, 0x0100001F}}) {
        EXPECT_EQ(InputTranslator::keyCode(each.key), each.code) << SDL_GetKeyName(each.key);
    }
}

}  // namespace
}  // namespace sim::player
