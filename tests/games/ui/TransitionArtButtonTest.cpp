/*
 * Checks a button that slides in from one side of its place and out again, behind a mask that
 * stays where the button belongs. The fixture builds a button over a clip at a fixed home position
 * and counts its clicks. Time moves only when a test advances the clock, so positions partway
 * through a slide can be compared with the easing curve. Opening, closing and disposing are also
 * tried in the middle of a slide, where an old movement could disturb a new one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "games/components/ui/TransitionArtButton.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::components::ui::TransitionArtButton;

// The place where the open button rests, in stage coordinates. Slides start and end one clip size
// away from here.
constexpr double HOME_X = 200;
constexpr double HOME_Y = 100;
// The button art is 100 x 40.
constexpr double WIDTH = 100;
constexpr double HEIGHT = 40;

class TransitionArtButtonTest : public UiTest {
protected:
    // The clip stands at its home position when the button is made, and the button then moves it
    // out by one clip size. Clicks are counted in the fixture, so buttons made within one test
    // share the counter.
    std::unique_ptr<TransitionArtButton> sliding(std::string_view transition, std::int32_t ms = 500,
                                                 std::string name = "promo") {
        auto art = clip("uikit.Button", std::move(name), HOME_X, HOME_Y);
        return std::make_unique<TransitionArtButton>(
            art, transition, ms, [this] { ++clicks; }, true, "hit");
    }

    // Progress runs from 0 to 1. Sliding from 140 to 100, a progress of 0.2 gives 1 - 0.64 = 0.36
    // of the way, so 125.6; at 0.6 it is 0.84 of the way, so 106.4.
    static double quadOut(double from, double to, double progress) {
        return from + (to - from) * (1 - (1 - progress) * (1 - progress));
    }

    int clicks = 0;
};

TEST_F(TransitionArtButtonTest, EachTransitionStartsOneClipSizeOutAndAnyOtherMovesNothing) {
    struct Case {
        const char* transition;
        double x;
        double y;
    };
    // A 100 x 40 button at 200, 100 starts at x 300 for "right" and at y 60 for "top". An unknown
    // name leaves it at home and causes no error.
    for (const Case& c : {Case{"right", HOME_X + WIDTH, HOME_Y}, Case{"left", HOME_X - WIDTH, HOME_Y},
                          Case{"top", HOME_X, HOME_Y - HEIGHT}, Case{"bottom", HOME_X, HOME_Y + HEIGHT},
                          Case{"sideways", HOME_X, HOME_Y}}) {
        SCOPED_TRACE(c.transition);
        const auto subject = sliding(c.transition);
        EXPECT_EQ(subject->target()->x(), c.x);
        EXPECT_EQ(subject->target()->y(), c.y);
        // The mask stays on the button's home rectangle.
        EXPECT_EQ(subject->target()->mask(), subject->mask());
        // The bounds are taken in stage coordinates, so they would show it if the mask had moved
        // along with the art.
        const auto box = subject->mask()->getBounds(host->gameStage().get());
        EXPECT_EQ(box, (platform::display::Rectangle{HOME_X, HOME_Y, WIDTH, HEIGHT}));
        subject->dispose();
    }
}

// The same slide at 30 and at 60 frames a second passes through the same places at the same moments,
// on a quadratic ease-out.
TEST_F(TransitionArtButtonTest, OpenSlidesHomeAndCloseSlidesOutAndHidesAtEitherFrameRate) {
    for (const double fps : {30.0, 60.0}) {
        SCOPED_TRACE(fps);
        clock().setFrameRate(fps);
        const auto subject = sliding("bottom", 500);
        const auto& art = subject->target();
        subject->open();
        EXPECT_EQ(host->gameStage()->getChildAt(host->gameStage()->numChildren() - 1), subject->mask())
            << "the mask goes on top";
        EXPECT_EQ(art->currentFrameLabel(), "Active");

        // Moments that are frames at both rates.
        clock().advance(100);
        EXPECT_NEAR(art->y(), quadOut(HOME_Y + HEIGHT, HOME_Y, 0.2), 1e-6);
        clock().advance(200);
        EXPECT_NEAR(art->y(), quadOut(HOME_Y + HEIGHT, HOME_Y, 0.6), 1e-6);
        clock().advance(200);
        EXPECT_EQ(art->y(), HOME_Y);
        EXPECT_EQ(art->x(), HOME_X);

        // The tap hits the middle of the button at home and shows that it takes input once it has
        // arrived.
        input().tap({HOME_X + 50, HOME_Y + 20});
        EXPECT_EQ(clicks, 1);

        subject->close();
        clock().advance(300);
        // Closing starts fast as well: the same curve runs from home outwards, and after 300 of
        // 500 ms the art is at 133.6.
        EXPECT_NEAR(art->y(), quadOut(HOME_Y, HOME_Y + HEIGHT, 0.6), 1e-6);
        EXPECT_TRUE(subject->enabled()) << "enabled while it slides out";
        clock().advance(200);
        EXPECT_EQ(art->y(), HOME_Y + HEIGHT);
        EXPECT_EQ(art->currentFrameLabel(), "Hidden");
        EXPECT_FALSE(subject->enabled());

        // Aims at the middle of the art where it now stands, 40 px lower, so a button that still
        // took input would count a second click.
        input().tap({HOME_X + 50, HOME_Y + HEIGHT + 20});
        EXPECT_EQ(clicks, 1) << "a hidden button takes no input";
        subject->dispose();
        // Both frame rates run in one test and share the counter, so it starts again at 0 for the
        // second.
        clicks = 0;
    }
}

TEST_F(TransitionArtButtonTest, OpeningDuringTheSlideOutKeepsTheButtonShown) {
    const auto subject = sliding("bottom", 500);
    subject->open();
    clock().advance(500);
    subject->close();
    // The slide out is stopped 200 ms in, leaving 300 ms before it would hide the button. The 600
    // ms after reopening go past that moment and past the end of the new slide, so a hide left
    // over from the close would show here.
    clock().advance(200);
    subject->open();
    clock().advance(600);
    EXPECT_EQ(subject->target()->y(), HOME_Y);
    EXPECT_EQ(subject->target()->currentFrameLabel(), "Active");
    EXPECT_TRUE(subject->enabled());
}

TEST_F(TransitionArtButtonTest, DisposingOneSlidingButtonStopsOnlyItsOwnSlides) {
    const auto first = sliding("bottom", 500, "first");
    const auto second = sliding("right", 500, "second");
    bool pageChanged = false;
    // The delay is in seconds while the clock advances in milliseconds. It falls due at 300 ms,
    // after the first button is disposed at 100, so it would be lost if disposing stopped
    // everything in the shared tween engine.
    platform::tween::TweenEngine::instance().delayedCall(0.3, [&pageChanged] { pageChanged = true; });
    first->open();
    second->open();
    clock().advance(100);
    const auto& firstArt = first->target();
    const double stoppedAt = firstArt->y();
    // Copies the pointer, where the line above it holds only a reference into the button. The art
    // can then still be read after the button has been disposed.
    const auto keep = firstArt;

    first->dispose();
    clock().advance(500);
    EXPECT_EQ(keep->y(), stoppedAt) << "the disposed button no longer moves";
    EXPECT_EQ(second->target()->x(), HOME_X) << "the other button arrives";
    EXPECT_TRUE(pageChanged) << "a delayed call elsewhere still runs";
}

}  // namespace
}  // namespace ui_test
