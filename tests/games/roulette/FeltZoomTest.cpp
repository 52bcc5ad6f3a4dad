/*
 * Drives a GestureSprite with made-up pinches and presses and checks its scale, its position and
 * the zoom events it sends. build() sets up a stage with an event layer and the felt; input is
 * dispatched to the event layer, while results are read from the felt and its content. Nothing
 * moves on its own: tweens and panning go on only when a helper advances the shared clock. The
 * event layer has to be on the stage before the felt is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "games/roulette/multitouch/GestureSpriteEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TransformGestureEvent.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace {

using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::multitouch::GestureSprite;
using brx::corvid::games::roulette::multitouch::GestureSpriteEvent;
using platform::display::TransformGestureEvent;
using platform::time::Clock;

// A felt layer over its event layer on a stage of the given size, its events logged.
class FeltZoomTest : public ::testing::Test {
protected:
    // Also covers tests that never call build(), since end() copes with members that are still
    // null.
    void TearDown() override { end(); }

    void build(int width, int height) {
        // Lets one test build several stages in turn, as the fitting test does in its loop.
        end();
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        stage = platform::display::Stage::create();
        stage->setStageSize(width, height);
        game = platform::display::Sprite::create();
        stage->addChild(game);
        StageReference::setStage(game);
        eventLayer = platform::display::Sprite::create();
        // The felt depends on this layer, and creating it without one throws, so the name and the
        // addChild come before GestureSprite::create().
        eventLayer->setName("EventLayer");
        StageReference::addChild(eventLayer);
        felt = GestureSprite::create();
        StageReference::addChild(felt);
        for (const auto type : {GestureSpriteEvent::ZOOM_IN_START, GestureSpriteEvent::ZOOM_IN_COMPLETE,
                                GestureSpriteEvent::ZOOM_OUT_START, GestureSpriteEvent::ZOOM_OUT_COMPLETE}) {
            // The handler captures `this`, so the connection is kept in `listening` and cut in
            // end(). The type is stored as a string because the event itself need not outlive the
            // call.
            listening.add(felt->connect(type, [this](platform::events::Event& event) {
                events.emplace_back(event.type());
            }));
        }
        felt->setViewport({0, 0, static_cast<double>(width), static_cast<double>(height)});
        felt->centerContent();
    }

    // Listeners go first, so that nothing sent during disposal is logged, and the felt is disposed
    // while its stage still exists. The log in `events` is left as it is; a test that needs it
    // empty clears it.
    void end() {
        listening.clear();
        if (felt) {
            felt->dispose();
        }
        felt.reset();
        eventLayer.reset();
        game.reset();
        stage.reset();
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
    }

    // Sends one zoom event that carries the whole factor. The default point is the centre of an
    // 800 x 480 stage.
    void pinch(double factor, double x = 400, double y = 240) {
        TransformGestureEvent gesture(TransformGestureEvent::GESTURE_ZOOM);
        gesture.scaleX = factor;
        gesture.scaleY = factor;
        gesture.stageX = x;
        gesture.stageY = y;
        eventLayer->dispatchEvent(gesture);
    }
    // Long enough for a zoom tween to finish, so the matching COMPLETE event is in the log
    // afterwards.
    void settle() { Clock::instance().advance(800); }
    void press(double x, double y) {
        // The mouse event is given no coordinates, so the pointer has to be in place on the stage
        // before it is sent.
        stage->setPointerPosition({x, y});
        platform::display::MouseEvent down(platform::display::MouseEvent::MOUSE_DOWN);
        eventLayer->dispatchEvent(down);
    }
    void moveTo(double x, double y) {
        stage->setPointerPosition({x, y});
        // About 42.7 ms, just over a 24th of a second. No move event is sent; the pan picks up the
        // new pointer position as time passes.
        Clock::instance().advance(1000.0 / 24 + 1);
    }
    void release() {
        platform::display::MouseEvent up(platform::display::MouseEvent::MOUSE_UP);
        eventLayer->dispatchEvent(up);
        // Gives the pan the same stretch of time to run on, so a test sees the position after the
        // release has taken effect.
        Clock::instance().advance(1000.0 / 24 + 1);
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::display::Sprite> game;
    std::shared_ptr<platform::display::Sprite> eventLayer;
    std::shared_ptr<GestureSprite> felt;
    std::vector<std::string> events;
    platform::lang::ConnectionList listening;
};

TEST_F(FeltZoomTest, TheFeltFitsTheScreen) {
    struct Case {
        int width;
        int height;
        double scale;
        double x;
    };
    // The first five scales are the smaller of width / 1600 and height / 960. For 960 x 540 that
    // is min(0.6, 0.5625); the content is then 900 wide, which leaves 30 on either side. The last
    // row is tighter than this rule, 300 / 755 or about 0.397 against 0.417.
    const std::vector<Case> cases = {
        {800, 480, 0.5, 0},       {854, 480, 0.5, 27},  {960, 540, 0.5625, 30},
        {1024, 600, 0.625, 12},   {1280, 800, 0.8, 0},  {800, 400, 300.0 / 755, (800 - 1600 * 300.0 / 755) / 2},
    };
    for (const Case& c : cases) {
        build(c.width, c.height);
        EXPECT_DOUBLE_EQ(felt->viewPortScale(), c.scale) << c.width << " x " << c.height;
        EXPECT_DOUBLE_EQ(felt->content()->x(), c.x) << c.width << " x " << c.height;
        EXPECT_DOUBLE_EQ(felt->content()->y(), 0);
    }
    EXPECT_EQ(stage->inputMode(), platform::display::InputMode::gesture);
    EXPECT_FALSE(felt->mouseEnabled());
}

TEST_F(FeltZoomTest, APinchZoomsInOnlyWhenOneEventSpreadsATenth) {
    build(800, 480);
    // Two spreads of 1.09 multiply to about 1.19, yet neither counts: each event is judged alone
    // and nothing adds up between them.
    pinch(1.09);
    pinch(1.09);
    settle();
    EXPECT_TRUE(events.empty());
    pinch(1.1, 200, 100);
    EXPECT_EQ(events, std::vector<std::string>{"ZOOM_IN_START"});
    // Nothing is attached while the tween runs.
    pinch(0.5);
    // Had the pinch of 0.5 been heard during the tween, ZOOM_OUT events would follow here.
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"ZOOM_IN_START", "ZOOM_IN_COMPLETE"}));
    EXPECT_DOUBLE_EQ(felt->viewPortScale(), 1);
    // The point under the fingers stayed where it was: felt point (400, 200) at scale 0.5 showed at
    // (200, 100).
    EXPECT_NEAR(felt->content()->x(), 200 - 400, 1e-9);
    EXPECT_NEAR(felt->content()->y(), 100 - 200, 1e-9);

    // The limits differ at the boundary: 1.1 is enough to zoom in, but 0.9 is not enough to zoom
    // out, and 0.89 is.
    pinch(0.9);
    settle();
    EXPECT_EQ(events.size(), 2u);
    pinch(0.89);
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"ZOOM_IN_START", "ZOOM_IN_COMPLETE", "ZOOM_OUT_START",
                                                "ZOOM_OUT_COMPLETE"}));
    EXPECT_DOUBLE_EQ(felt->viewPortScale(), 0.5);
    EXPECT_DOUBLE_EQ(felt->content()->x(), 0);
    EXPECT_DOUBLE_EQ(felt->content()->y(), 0);
}

TEST_F(FeltZoomTest, TheZoomedFeltPansWithinItsBounds) {
    build(800, 480);
    pinch(1.2);
    settle();
    press(400, 240);
    moveTo(400 - 5000, 240 - 5000);
    // The drag is cut off at the bound: 800 - 1600 = -800 would line up the right edges, and x may
    // go 30 further.
    EXPECT_DOUBLE_EQ(felt->content()->x(), -830);
    EXPECT_DOUBLE_EQ(felt->content()->y(), -420);
    moveTo(400 + 5000, 240 + 5000);
    EXPECT_DOUBLE_EQ(felt->content()->x(), 30);
    EXPECT_DOUBLE_EQ(felt->content()->y(), 30);
    // The pointer comes back by 10 and 20, and the content follows at once from 30 to 20 and 10.
    // Movement counts from the last position, not from the press; otherwise an offset of 4990
    // would still be held at 30.
    moveTo(400 + 4990, 240 + 4980);
    EXPECT_DOUBLE_EQ(felt->content()->x(), 20);
    EXPECT_DOUBLE_EQ(felt->content()->y(), 10);
    release();
    // With the button up, a large pointer move changes nothing.
    moveTo(0, 0);
    EXPECT_DOUBLE_EQ(felt->content()->x(), 20);
}

TEST_F(FeltZoomTest, ZoomOutReturnsAtOnceWithoutEvents) {
    build(960, 540);
    pinch(1.5);
    settle();
    // Starts a pan that is still held when zoomOut() is called, so that its ending can be checked
    // below.
    press(100, 100);
    events.clear();
    // Unlike a closing pinch, this resets scale and position within the call, so no settle() is
    // needed before the checks.
    felt->zoomOut();
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(felt->viewPortScale(), 0.5625);
    EXPECT_DOUBLE_EQ(felt->content()->x(), 30);
    // The pan ended with it, and the next spreading pinch zooms in again.
    moveTo(0, 0);
    EXPECT_DOUBLE_EQ(felt->content()->x(), 30);
    pinch(1.1);
    EXPECT_EQ(events, std::vector<std::string>{"ZOOM_IN_START"});
}

TEST_F(FeltZoomTest, AFeltShownAboveFullSizeNeverZooms) {
    build(2000, 1300);
    // 2000 / 1600 is 1.25, so the fitted scale already exceeds full size. The maximum is raised to
    // the same value, which leaves no range to zoom through.
    EXPECT_GT(felt->minimumScale(), 1);
    EXPECT_DOUBLE_EQ(felt->maximumScale(), felt->minimumScale());
    pinch(2);
    settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(FeltZoomTest, TheFeltNeedsTheEventLayer) {
    // Set up by hand because build() would add the event layer. `felt` stays null, so end() skips
    // its disposal.
    stage = platform::display::Stage::create();
    game = platform::display::Sprite::create();
    stage->addChild(game);
    StageReference::setStage(game);
    EXPECT_THROW(GestureSprite::create(), std::runtime_error);
}

TEST(GestureSpriteEventTest, CopiesKeepTypeAndFlags) {
    GestureSpriteEvent event(GestureSpriteEvent::ZOOM_OUT_START, true, false);
    const auto copy = event.clone();
    EXPECT_EQ(copy->type(), "ZOOM_OUT_START");
    EXPECT_TRUE(copy->bubbles());
    // The text shows the type alone, so the bubbling flag is read from the copy itself.
    EXPECT_EQ(copy->toString(), "[GestureSpriteEvent type=\"ZOOM_OUT_START\"]");
}

}  // namespace
