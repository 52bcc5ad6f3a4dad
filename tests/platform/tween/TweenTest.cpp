/*
 * Tests single tweens and the engine that drives them from a clock: timing, easing, callbacks,
 * repeats, and killing or dropping tweens while a tick is running. Most tests make a tween through
 * the fixture's engine, advance its clock to chosen moments and read the node's properties. A few
 * build their own clock and engine, to compare frame rates or the order of frame listeners, and
 * the last one uses the process-wide instances. Clock times are in milliseconds, tween times in
 * seconds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.hpp"

namespace tween_test {
namespace {

using platform::display::Sprite;
using platform::time::Clock;
using platform::tween::Ease;
using platform::tween::Tween;
using platform::tween::TweenEngine;
using platform::tween::TweenOptions;
using platform::tween::ValueProperty;
using testing::ElementsAre;

using TweenTest = TweenFixture;

// x holds its start through the delay, then gains 25 per quarter second: 0.75 s is 0.25 s into the
// move. The last row checks that the end value stays.
TEST_F(TweenTest, MovesXAfterItsDelayOverItsDuration) {
    auto options = linear();
    options.delay = 0.5;
    engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, options);
    const struct {
        double time, x;
    } cases[] = {{0.25, 0}, {0.5, 0}, {0.75, 25}, {1.0, 50}, {1.25, 75}, {1.5, 100}, {3.0, 100}};
    for (const auto& c : cases) {
        advanceTo(c.time);
        EXPECT_NEAR(node->x(), c.x, 1e-9) << "at " << c.time << " s";
    }
}

TEST_F(TweenTest, ToReadsItsStartWhenTheDelayEnds) {
    auto options = linear();
    options.delay = 0.5;
    engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, options);
    advanceTo(0.25);
    // Moved during the delay, so the tween must run from 20 to 100 and stand at 60 halfway. A
    // start read when the tween was made would give 50.
    node->setX(20);
    advanceTo(1.0);
    EXPECT_NEAR(node->x(), 60, 1e-9);
}

TEST_F(TweenTest, UsesQuadOutUnlessToldOtherwise) {
    // No options are given, so the default ease applies; alpha falls from 1 to 0, which leaves 1
    // minus the eased fraction.
    engine.to(node.get(), 1, {ValueProperty::alpha(node, 0)});
    advanceTo(0.5);
    EXPECT_NEAR(node->alpha(), 1 - Ease::quadOut()(0.5), 1e-9);
}

// Values must depend on the time passed and not on the number of ticks. Each step of 100 ms is 3
// frames at one rate and 6 at the other, so both runs have a frame at each sampling moment.
TEST(TweenFrameRateTest, ThirtyAndSixtyFramesPerSecondAgreeAtSharedMoments) {
    std::vector<double> seen[2];
    const double rates[] = {30, 60};
    for (int i = 0; i < 2; ++i) {
        Clock clock;
        clock.setFrameRate(rates[i]);
        TweenEngine engine(clock);
        const auto node = Sprite::create();
        engine.to(node.get(), 0.5, {ValueProperty::x(node, 300), ValueProperty::rotation(node, 90)},
                  {.delay = 0.1, .ease = Ease::cubicInOut()});
        // Delay and duration end at 0.6 s, so the first six samples cover the move and the other
        // eighteen check that it rests at the end.
        for (int frame = 1; frame <= 24; ++frame) {
            clock.advance(100);
            seen[i].push_back(node->x() + node->rotation());
        }
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (std::size_t k = 0; k < seen[0].size(); ++k)
        EXPECT_NEAR(seen[0][k], seen[1][k], 1e-9) << k;
}

TEST_F(TweenTest, CallsStartUpdateAndCompleteInOrderAndCompleteOnce) {
    std::vector<std::string> calls;
    engine.to(node.get(), 0.05, {ValueProperty::y(node, 10)},
              {.onStart = [&] { calls.push_back("start"); },
               .onUpdate = [&] { calls.push_back("update"); },
               .onComplete = [&] { calls.push_back("complete " + std::to_string(node->y())); }});
    advanceTo(1);
    // 0.05 s at 100 fps gives five updates. The completion text holds the final y, so the end
    // value is written before onComplete runs.
    EXPECT_THAT(calls,
                ElementsAre("start", "update", "update", "update", "update", "update", "complete 10.000000"));
    EXPECT_FALSE(engine.isTweening(node.get()));
}

TEST_F(TweenTest, RepeatsAFixedNumberOfTimes) {
    int repeats = 0, completes = 0;
    auto options = linear();
    // Counts the extra runs, so 2 means three runs and a total of 3 s. onRepeat fires between
    // runs, twice here, and onComplete once at the very end.
    options.repeat = 2;
    options.onRepeat = [&] { ++repeats; };
    options.onComplete = [&] { ++completes; };
    const auto tween = engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, options);
    EXPECT_DOUBLE_EQ(tween->totalDuration(), 3);
    advanceTo(1.5);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    EXPECT_EQ(repeats, 1);
    advanceTo(2.25);
    EXPECT_NEAR(node->x(), 25, 1e-9);
    advanceTo(5);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RepeatsForeverAndYoyoRunsBackwards) {
    int repeats = 0;
    auto options = linear();
    options.repeat = -1;
    options.yoyo = true;
    options.onRepeat = [&] { ++repeats; };
    engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, options);
    // A quarter into the second run, which goes backwards from 100, hence 75; without yoyo it
    // would be 25.
    advanceTo(1.25);
    EXPECT_NEAR(node->x(), 75, 1e-9);
    advanceTo(10.5);
    // Ten run boundaries lie before 10.5 s. The tween never ends, so it still counts as running.
    EXPECT_EQ(repeats, 10);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    EXPECT_TRUE(engine.isTweening(node.get()));
}

TEST_F(TweenTest, FromShowsTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
    node->setX(10);
    auto options = linear();
    options.delay = 1;
    engine.from(node.get(), 1, {ValueProperty::x(node, 110)}, options);
    // The start value shows before any tick and holds through the delay. The x of 10 found when
    // the tween was made becomes the end, so halfway is (110 + 10) / 2 = 60.
    EXPECT_EQ(node->x(), 110);
    advanceTo(0.5);
    EXPECT_EQ(node->x(), 110);
    advanceTo(1.5);
    EXPECT_NEAR(node->x(), 60, 1e-9);
    advanceTo(2);
    EXPECT_EQ(node->x(), 10);
}

TEST_F(TweenTest, FromToUsesBothEndsAndNeedsAStart) {
    node->setX(500);
    auto start = ValueProperty::x(node, 20);
    // fromTo takes its start from the property and not from the node, whose 500 is overwritten at
    // once. A property with no start set is refused, as the y one below shows.
    start->startingAt(10);
    engine.fromTo(node.get(), 1, {start}, linear());
    EXPECT_EQ(node->x(), 10);
    advanceTo(0.5);
    EXPECT_NEAR(node->x(), 15, 1e-9);
    EXPECT_THROW(engine.fromTo(node.get(), 1, {ValueProperty::y(node, 5)}), std::invalid_argument);
}

TEST_F(TweenTest, GenericPropertyGoesThroughGetterAndSetter) {
    double volume = 1;
    int sets = 0;
    // The target is only an identity for isTweening and killTweensOf; reading and writing go
    // through the two functions, so a plain double can be tweened.
    engine.to(&volume, 0.5,
              {platform::tween::property([&] { return volume; },
                                         [&](double v) {
                                             volume = v;
                                             ++sets;
                                         },
                                         0)},
              linear());
    advanceTo(0.25);
    EXPECT_NEAR(volume, 0.5, 1e-9);
    EXPECT_TRUE(engine.isTweening(&volume));
    advanceTo(1);
    EXPECT_EQ(volume, 0);
    // One write per frame for 0.5 s at 100 fps, with none when the tween is made and none after it
    // completes.
    EXPECT_EQ(sets, 50);
}

TEST_F(TweenTest, RejectsNegativeOrEndlessTimes) {
    EXPECT_THROW(engine.to(node.get(), -1, {}), std::invalid_argument);
    EXPECT_THROW(engine.to(node.get(), 1, {}, {.delay = -0.5}), std::invalid_argument);
    EXPECT_THROW(engine.delayedCall(std::numeric_limits<double>::infinity(), [] {}), std::invalid_argument);
}

TEST_F(TweenTest, DelayedCallRunsOnceAtItsTime) {
    std::vector<double> at;
    engine.delayedCall(0.5, [&] { at.push_back(clock.preciseNow()); });
    // The last frame before the call is due.
    advanceTo(0.49);
    EXPECT_TRUE(at.empty());
    advanceTo(2);
    // In milliseconds on the clock: the call runs in the frame where its 0.5 s are up, and not
    // again.
    EXPECT_THAT(at, ElementsAre(500));
}

TEST_F(TweenTest, PauseHoldsTimeAndPlayGoesOn) {
    const auto tween = engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, linear());
    advanceTo(0.25);
    tween->pause();
    advanceTo(5);
    // The 4.75 s spent paused are not made up later: after play, another 0.25 s adds just 25.
    EXPECT_NEAR(node->x(), 25, 1e-9);
    tween->play();
    advanceTo(5.25);
    EXPECT_NEAR(node->x(), 50, 1e-9);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTarget) {
    const auto other = Sprite::create();
    engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, linear());
    engine.to(other.get(), 1, {ValueProperty::x(other, 100)}, linear());
    advanceTo(0.25);
    EXPECT_TRUE(engine.isTweening(node.get()));
    engine.killTweensOf(node.get());
    EXPECT_FALSE(engine.isTweening(node.get()));
    advanceTo(0.5);
    EXPECT_NEAR(node->x(), 25, 1e-9);
    EXPECT_NEAR(other->x(), 50, 1e-9);
}

TEST_F(TweenTest, KillAllStopsTweensAndDelayedCalls) {
    bool called = false;
    engine.to(node.get(), 1, {ValueProperty::x(node, 100)});
    engine.delayedCall(0.5, [&] { called = true; });
    // Killed before the first tick, so neither the move nor the call has any effect.
    engine.killAll();
    advanceTo(1);
    EXPECT_EQ(node->x(), 0);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, KillingFromCallbacksStopsAtOnce) {
    const auto other = Sprite::create();
    int updates = 0, completes = 0;
    // The first tween kills everything from its own update; the second, later in the same tick, must not
    // move.
    engine.to(node.get(), 1, {ValueProperty::x(node, 100)},
              {.onUpdate =
                   [&] {
                       ++updates;
                       engine.killAll();
                   },
               .onComplete = [&] { ++completes; }});
    engine.to(other.get(), 1, {ValueProperty::x(other, 100)});
    advanceTo(0.5);
    // The kill comes in the first of fifty frames, so there is a single update and no completion:
    // a killed tween does not count as finished.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(other->x(), 0);
}

TEST_F(TweenTest, KillingItsOwnTargetFromStartRunsNothingMore) {
    int updates = 0;
    engine.to(node.get(), 1, {ValueProperty::x(node, 100)},
              {.onStart = [&] { engine.killTweensOf(node.get()); }, .onUpdate = [&] { ++updates; }});
    advanceTo(1);
    // onStart runs before the first value is written, so a kill from there must leave x untouched
    // and skip the update of that same tick.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(node->x(), 0);
}

TEST_F(TweenTest, DroppingTheLastHandleInsideACallbackIsSafe) {
    std::shared_ptr<Tween> held = engine.to(node.get(), 0.1, {ValueProperty::x(node, 1)});
    held->kill();
    // The callback gives up the test's last handle to the killed tween, then kills everything,
    // including the delayed call it is running in. The test passes if the tick gets through this
    // and the clock runs on.
    engine.delayedCall(0.05, [&] {
        held.reset();
        engine.killAll();
    });
    advanceTo(1);
    EXPECT_EQ(held, nullptr);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsOnTheNextTick) {
    engine.delayedCall(0.1, [&] { engine.to(node.get(), 0.1, {ValueProperty::x(node, 100)}, linear()); });
    advanceTo(0.1);
    // The new tween does not move in the tick that made it. Its time counts from 0.1, so at 0.15
    // it is halfway.
    EXPECT_EQ(node->x(), 0);
    advanceTo(0.15);
    EXPECT_NEAR(node->x(), 50, 1e-9);
}

TEST_F(TweenTest, RestartReplaysFromTheFirstStart) {
    const auto tween = engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, linear());
    advanceTo(2);
    EXPECT_TRUE(tween->complete());
    // x stands at 100 by now. The replay must use the start of 0 recorded in the first run;
    // reading it afresh would tween from 100 to 100 and never show 50.
    tween->restart();
    engine.add(tween);
    advanceTo(2.5);
    EXPECT_NEAR(node->x(), 50, 1e-9);
}

TEST_F(TweenTest, TweensRunAfterEarlierFrameListenersAndBeforeLaterOnes) {
    Clock ordered;
    ordered.setFrameRate(100);
    const auto moved = Sprite::create();
    std::vector<double> before, after;
    ordered.addFrameListener([&] { before.push_back(moved->x()); });
    // The engine takes its place among the frame listeners when it is built, so building it
    // between the two lambdas is what this test depends on.
    TweenEngine own(ordered);
    ordered.addFrameListener([&] { after.push_back(moved->x()); });
    own.to(moved.get(), 0.02, {ValueProperty::x(moved, 100)}, linear());
    ordered.advance(20);
    // Two frames of 10 ms each move x by 50. The earlier listener sees the value from before each
    // move, the later one the value after it.
    EXPECT_THAT(before, ElementsAre(0, 50));
    EXPECT_THAT(after, ElementsAre(50, 100));
}

TEST_F(TweenTest, ATweenOutlivingItsNodeChangesNothing) {
    auto gone = Sprite::create();
    engine.to(gone.get(), 1, {ValueProperty::x(gone, 100)});
    // Drops the test's own handle while the tween still has its whole second to run. Nothing is
    // left to measure, so getting through the ticks is the check.
    gone.reset();
    advanceTo(2);
    SUCCEED();
}

TEST(TweenInstanceTest, TheProcessEngineFollowsTheProcessClockAfterBothReset) {
    // Both objects are shared by the whole process, so state from earlier use is cleared first and
    // the clock is reset again at the end.
    Clock::instance().reset();
    TweenEngine::instance().reset();
    Clock::instance().setFrameRate(100);
    const auto node = Sprite::create();
    TweenEngine::instance().to(node.get(), 1, {ValueProperty::x(node, 100)}, {.ease = Ease::linear()});
    Clock::instance().advance(500);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    // Resetting the engine drops its tweens: the clock's next 500 ms leave x at 50.
    TweenEngine::instance().reset();
    Clock::instance().advance(500);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    Clock::instance().reset();
}

}  // namespace
}  // namespace tween_test
