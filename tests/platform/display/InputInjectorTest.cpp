/*
 * Drives the injector's compound gestures and checks the events that come out at listeners on a
 * scaled pad and on the stage. Each call, such as a drag or a zoom, becomes a sequence of router
 * input, and the tests pin its order, its positions and its timing on the fixture's virtual clock.
 * Zooms and swipes need the stage in gesture mode before they are sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "InputFixture.hpp"
#include "platform/display/Keyboard.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TransformGestureEvent.hpp"

namespace display_test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;

// stage > pad at (100, 100), scaled 2, drawing 0..100 (stage 100..300)
class InputInjectorTest : public InputFixture {
protected:
    // The scale makes stage and pad coordinates differ: stage (150, 160) is ((150 - 100) / 2, (160
    // - 100) / 2) = (25, 30) on the pad.
    void SetUp() override {
        stage->addChild(pad);
        pad->setX(100);
        pad->setY(100);
        pad->setScaleX(2);
        pad->setScaleY(2);
    }

    std::shared_ptr<Sprite> pad = filled("pad", 0, 0, 100, 100);
};

TEST_F(InputInjectorTest, ALongPressRunsWhatFallsDueOnTheVirtualClockBeforeItsRelease) {
    struct Case {
        double ms;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {749, {"mouseDown at 0", "mouseUp at 749"}},
        {750, {"mouseDown at 0", "long press at 750", "mouseUp at 750"}},
    };
    for (const auto& [ms, expected] : cases) {
        SCOPED_TRACE(ms);
        log.clear();
        // The clock runs on from one case to the next, so times are noted relative to the start of
        // each case.
        const auto start = clock.now();
        const auto note = [&](const std::string& what) {
            log.push_back(what + " at " + std::to_string(clock.now() - start));
        };
        Clock::CallId longPress;
        const auto downToken = pad->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) {
            note("mouseDown");
            longPress = clock.callLater(750, [&] { note("long press"); });
        });
        const auto upToken = pad->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) {
            note("mouseUp");
            // At 749 ms the call is still pending. Left alone, it would run in the next case,
            // through references to locals that no longer exist.
            clock.cancel(longPress);
        });

        input.longPress({150, 150}, ms);

        EXPECT_THAT(log, ElementsAreArray(expected));
        // The listeners capture locals of this loop pass by reference, and would also log a second
        // time in the next case.
        pad->removeEventListener(downToken);
        pad->removeEventListener(upToken);
    }
}

TEST_F(InputInjectorTest, ADragMovesInEvenStepsAndEndsExactlyWhereItWasSent) {
    std::vector<Point> moves;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, [&](Event& event) {
        const auto& move = event.as<MouseEvent>();
        moves.push_back({move.stageX, move.stageY});
    });
    hear(*stage, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}, log, {}, true);
    // Three steps of (-0.3, -0.2) give about (0.8, 0.5), (0.5, 0.3) and (0.2, 0.1). All lie
    // outside the pad, so the stage is the target.
    const Point from{1.1, 0.7}, to{0.2, 0.1};

    input.drag(from, to, 3);

    ASSERT_EQ(moves.size(), 3U);
    EXPECT_THAT(moves[0].x, DoubleNear(0.8, 1e-9));
    EXPECT_THAT(moves[1].y, DoubleNear(0.3, 1e-9));
    // Compared exactly, unlike the steps before it: adding rounded steps to the start need not
    // give back the end point.
    EXPECT_EQ(moves[2], to);
    EXPECT_EQ(router.pointerPosition(), to);
    EXPECT_THAT(log, ElementsAre("mouseDown stage", "mouseUp stage", "click stage"));
    EXPECT_THROW(input.drag(from, to, 0), std::invalid_argument);
}

TEST_F(InputInjectorTest, AZoomIsABeginAnUpdatePerFactorAndAnEndAtTheNodeUnderIt) {
    stage->setInputMode(InputMode::gesture);
    hear(
        *stage, {TransformGestureEvent::GESTURE_ZOOM}, log,
        [](const Event& event) {
            const auto& zoom = event.as<TransformGestureEvent>();
            return std::string(TransformGestureEvent::phaseText(zoom.phase)) + " " + num(zoom.scaleX) + "x" +
                   num(zoom.scaleY) + " " + localOf<TransformGestureEvent>(event);
        },
        true);

    // Each factor applies to both axes and stands alone: 0.5 after 1.25 is reported as 0.5, not as
    // the product 0.625. Begin and end carry a scale of 1.
    input.zoom({150, 160}, {1.25, 0.5});

    EXPECT_THAT(log,
                ElementsAre("gestureZoom pad begin 1x1 (25, 30)", "gestureZoom pad update 1.25x1.25 (25, 30)",
                            "gestureZoom pad update 0.5x0.5 (25, 30)", "gestureZoom pad end 1x1 (25, 30)"));
}

TEST_F(InputInjectorTest, ASwipeKeepsOnlyItsDirection) {
    stage->setInputMode(InputMode::gesture);
    hear(
        *stage, {TransformGestureEvent::GESTURE_SWIPE}, log,
        [](const Event& event) {
            const auto& swipe = event.as<TransformGestureEvent>();
            return std::string(TransformGestureEvent::phaseText(swipe.phase)) + " " + num(swipe.offsetX) +
                   "," + num(swipe.offsetY) + " " + localOf<TransformGestureEvent>(event);
        },
        true);

    input.swipe({150, 160}, 120, -3);
    input.swipe({500, 400}, 0, 40);
    // The sign decides, not the size: -0.5 becomes -1 where truncation would give 0, while an
    // offset of 0 stays 0.
    input.swipe({150, 160}, -0.5, 0);

    EXPECT_THAT(log,
                ElementsAre("gestureSwipe pad all 1,-1 (25, 30)", "gestureSwipe stage all 0,1 (500, 400)",
                            "gestureSwipe pad all -1,0 (25, 30)"));
}

TEST_F(InputInjectorTest, AKeyIsADownThenAnUp) {
    hear(*stage, {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}, log, [](const Event& event) {
        const auto& key = event.as<KeyboardEvent>();
        return std::to_string(key.keyCode) + " " + std::to_string(key.charCode) +
               (key.ctrlKey ? " ctrl" : "");
    });

    // Nothing has the focus, so the stage is the target. The carriage return is character 13, the
    // same number as the key code.
    input.key(Keyboard::ENTER, '\r', {.ctrl = true});

    EXPECT_THAT(log, ElementsAre("keyDown stage 13 13 ctrl", "keyUp stage 13 13 ctrl"));
}

}  // namespace
}  // namespace display_test
