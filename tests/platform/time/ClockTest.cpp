/*
 * Pins down how a clock driven by advance() orders and times its work. Tests set a frame rate,
 * register listeners, delayed calls or timers, advance by chosen amounts, then compare logged
 * moments, counts or refusals. Due work runs with the clock set to its own due moment rather than
 * to the end of the step, and work due exactly at the end of a step is included. Reset and
 * destruction of the clock are covered too, along with the shared process clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "TimeLog.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Timer.hpp"

namespace time_test {
namespace {

using platform::time::Clock;
using platform::time::Timer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

class ClockTest : public testing::Test {
protected:
    Clock clock;
    TimeLog log{clock};
};

struct FrameRun {
    double fps;
    double step;  // how the test advances; the run always stops on each whole second
};

class FrameTickTest : public testing::TestWithParam<FrameRun> {};

// Exact equality over 60 seconds leaves no room for drift: 1000 / 30 has no exact double, so
// adding up a rounded period could miss 1000.0. At 7 fps the count must be 7, 14 and so on up to
// 420.
TEST_P(FrameTickTest, TicksLandExactlyOnEachWholeSecondWhateverTheSteps) {
    const auto [fps, step] = GetParam();
    Clock clock;
    clock.setFrameRate(fps);
    double lastTick = 0.0;
    clock.addFrameListener([&] { lastTick = clock.preciseNow(); });

    for (int second = 1; second <= 60; ++second) {
        while (clock.preciseNow() < second * 1000.0) {
            // Cuts the last step short so the clock stops on the second: with steps of 7, 142 of
            // them reach 994 and the last is 6. A step of 60000 is cut to 1000 each time.
            clock.advance(std::min(step, second * 1000.0 - clock.preciseNow()));
        }
        ASSERT_EQ(clock.frameCount(), static_cast<std::uint64_t>(second * fps)) << "after second " << second;
        ASSERT_EQ(lastTick, second * 1000.0) << "after second " << second;
    }
}

INSTANTIATE_TEST_SUITE_P(RatesAndSteps, FrameTickTest,
                         testing::Values(FrameRun{24, 1}, FrameRun{30, 1}, FrameRun{60, 7},
                                         FrameRun{30, 1000.0 / 30}, FrameRun{25, 1000}, FrameRun{7, 0.5},
                                         FrameRun{60, 60000}));

TEST_F(ClockTest, NowGivesWholeMillisecondsWhileTicksRunAtTheirExactMoment) {
    clock.setFrameRate(30);
    std::vector<std::int64_t> wholeMs;
    clock.addFrameListener([&] {
        wholeMs.push_back(clock.now());
        log.add("frame");
    });

    clock.advance(100);
    clock.advance(0.4);
    clock.advance(0.7);

    EXPECT_THAT(log.entries, ElementsAre("frame@33.3333", "frame@66.6667", "frame@100"));
    // now() drops the fraction: 66.67 gives 66, not 67. The clock itself keeps it, so 100 + 0.4 +
    // 0.7 passes 101.
    EXPECT_THAT(wholeMs, ElementsAre(33, 66, 100));
    EXPECT_EQ(clock.now(), 101);
    EXPECT_DOUBLE_EQ(clock.preciseNow(), 101.1);
}

TEST_F(ClockTest, ANewFrameRateCountsItsTicksFromTheMomentItIsSet) {
    clock.addFrameListener(log.recorder("frame"));
    clock.advance(50);  // 24 fps: one tick at 41.67

    clock.setFrameRate(50);
    // Ticks now come every 20 ms from 50, at 70 and 90, and the clock stops at 95.
    clock.advance(45);
    clock.setFrameRate(50);  // the same rate again keeps the ticks where they were
    // Reaches 110, the next tick of the grid begun at 50. Counting again from 95 would put it at
    // 115 and out of reach.
    clock.advance(15);

    EXPECT_THAT(log.entries, ElementsAre("frame@41.6667", "frame@70", "frame@90", "frame@110"));
    EXPECT_EQ(clock.frameCount(), 4u);
    EXPECT_EQ(clock.frameRate(), 50);
}

TEST_F(ClockTest, AFrameListenerMayChangeTheRateForTheFollowingTicks) {
    clock.setFrameRate(10);
    clock.addFrameListener([&] {
        log.add("frame");
        // Only the first call changes anything: the period becomes 50 ms, counted from 100. Later
        // calls set the same rate, which leaves the ticks in place.
        clock.setFrameRate(20);
    });

    clock.advance(250);

    EXPECT_THAT(log.entries, ElementsAre("frame@100", "frame@150", "frame@200", "frame@250"));
}

TEST_F(ClockTest, RefusesFrameRatesThatAreNotPositiveAndFinite) {
    // NaN fails every ordered comparison, so a plain test for fps <= 0 would let it through; -0.0
    // equals zero and is refused with it.
    for (const double fps : {0.0, -1.0, -0.0, nan, infinity}) {
        EXPECT_THAT([&] { clock.setFrameRate(fps); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("frame rate must be a finite number > 0")))
            << fps;
    }
    EXPECT_EQ(clock.frameRate(), Clock::defaultFrameRate);
}

TEST_F(ClockTest, RefusesStepsAndDelaysThatAreNegativeOrNotFinite) {
    for (const double ms : {-1.0, -1e-9, nan, infinity}) {
        EXPECT_THAT([&] { clock.advance(ms); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("Clock::advance")))
            << ms;
        EXPECT_THAT([&] { clock.callLater(ms, [] {}); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("Clock::callLater")))
            << ms;
    }
    EXPECT_EQ(clock.preciseNow(), 0.0);
}

TEST_F(ClockTest, RefusesEmptyCallbacks) {
    EXPECT_THROW(clock.callLater(10, nullptr), std::invalid_argument);
    EXPECT_THROW(clock.addFrameListener(nullptr), std::invalid_argument);
}

TEST_F(ClockTest, FrameListenersRunOncePerTickInTheOrderAddedUntilRemoved) {
    clock.setFrameRate(10);
    clock.addFrameListener(log.recorder("first"));
    const auto second = clock.addFrameListener(log.recorder("second"));
    clock.addFrameListener(log.recorder("third"));

    clock.advance(100);
    EXPECT_TRUE(clock.removeFrameListener(second));
    EXPECT_FALSE(clock.removeFrameListener(second));
    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("first@100", "second@100", "third@100", "first@200", "third@200"));
}

TEST_F(ClockTest, DelayedCallsRunInTimeOrderThenInTheOrderScheduled) {
    clock.callLater(50, log.recorder("a"));
    clock.callLater(20, log.recorder("b"));
    clock.callLater(50, log.recorder("c"));
    clock.callLater(20, log.recorder("d"));

    clock.advance(19);
    EXPECT_THAT(log.entries, IsEmpty());
    clock.advance(31);

    EXPECT_THAT(log.entries, ElementsAre("b@20", "d@20", "a@50", "c@50"));
}

TEST_F(ClockTest, AZeroDelayCallWaitsForTheNextAdvance) {
    clock.callLater(0, log.recorder("call"));
    EXPECT_THAT(log.entries, IsEmpty());

    // A step of zero moves no time but still counts as an advance, so it releases the waiting
    // call.
    clock.advance(0);

    EXPECT_THAT(log.entries, ElementsAre("call@0"));
}

TEST_F(ClockTest, ACancelledCallNeverRuns) {
    const auto cancelled = clock.callLater(10, log.recorder("cancelled"));
    const auto ran = clock.callLater(10, log.recorder("ran"));

    // cancel() reports whether it stopped something: a call already cancelled, a default id and a
    // call that has run all give false.
    EXPECT_TRUE(clock.cancel(cancelled));
    EXPECT_FALSE(clock.cancel(cancelled));
    EXPECT_FALSE(clock.cancel(Clock::CallId{}));
    clock.advance(10);

    EXPECT_FALSE(clock.cancel(ran));
    EXPECT_THAT(log.entries, ElementsAre("ran@10"));
}

TEST_F(ClockTest, AtOneMomentCallsAndTimersRunInSchedulingOrderBeforeTheFrameTick) {
    clock.setFrameRate(30);  // the third tick falls exactly on 100
    clock.addFrameListener(log.recorder("frame"));
    clock.callLater(100, log.recorder("first call"));
    Timer timer(100, 1, clock);
    timer.onTimer(log.recorder("timer"));
    // Started between the two delayed calls, the timer takes its turn between them at 100. The
    // frame tick comes last although its listener was added first.
    timer.start();
    clock.callLater(100, log.recorder("second call"));

    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("frame@33.3333", "frame@66.6667", "first call@100", "timer@100",
                                         "second call@100", "frame@100"));
}

TEST_F(ClockTest, ResetStartsAfreshAndStopsItsTimers) {
    clock.setFrameRate(60);
    clock.advance(500);
    const auto staleToken = clock.addFrameListener(log.recorder("old frame"));
    const auto staleCall = clock.callLater(10, log.recorder("old call"));
    Timer timer(10, 0, clock);
    timer.onTimer(log.recorder("timer"));
    timer.start();
    clock.advance(10);
    log.entries.clear();

    clock.reset();

    EXPECT_EQ(clock.preciseNow(), 0.0);
    EXPECT_EQ(clock.frameRate(), Clock::defaultFrameRate);
    EXPECT_EQ(clock.frameCount(), 0u);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    // What was handed out before the reset must not reach what is made after it.
    clock.addFrameListener(log.recorder("new frame"));
    clock.callLater(10, log.recorder("new call"));
    // If ids or tokens began again after a reset, an old one could match a new one and remove the
    // wrong callback.
    EXPECT_FALSE(clock.removeFrameListener(staleToken));
    EXPECT_FALSE(clock.cancel(staleCall));
    clock.advance(42);
    EXPECT_THAT(log.entries, ElementsAre("new call@10", "new frame@41.6667"));
}

TEST(ClockInstanceTest, TimersUseTheProcessClockUnlessGivenAnother) {
    Clock& clock = Clock::instance();
    // The process clock is shared by the whole test program, so it is reset before use and again
    // at the end, leaving no running timer behind on it.
    clock.reset();
    EXPECT_EQ(&Clock::instance(), &clock);
    Timer timer(10);
    int ticks = 0;
    timer.onTimer([&] { ++ticks; });
    timer.start();

    clock.advance(30);

    EXPECT_EQ(ticks, 3);
    clock.reset();
}

TEST(ClockLifetimeTest, ATimerOutlivingItsClockStopsAndCannotStartAgain) {
    auto clock = std::make_unique<Clock>();
    Timer timer(10, 0, *clock);
    timer.start();

    clock = nullptr;

    EXPECT_FALSE(timer.running());
    EXPECT_THAT([&] { timer.start(); }, ThrowsMessage<std::logic_error>(HasSubstr("no longer exists")));
    // Unlike start(), changing the delay, resetting and destroying the timer must work without the
    // clock.
    timer.setDelay(5);
    timer.reset();
}

TEST(ClockLoadTest, TenMinutesAtSixtyFramesWithAOneMillisecondTimerRunInOneAdvance) {
    Clock clock;
    clock.setFrameRate(60);
    std::uint64_t frames = 0;
    clock.addFrameListener([&] { ++frames; });
    Timer timer(1, 0, clock);
    double lastTick = 0.0;
    timer.onTimer([&] { lastTick = clock.preciseNow(); });
    timer.start();

    // 600 seconds at 60 fps make 36,000 frame ticks, interleaved with 600,000 timer ticks of 1 ms.
    // The last timer tick must fall on 600,000.0 with no rounding error.
    clock.advance(10 * 60 * 1000);

    EXPECT_EQ(timer.currentCount(), 600'000);
    EXPECT_EQ(lastTick, 600'000.0);
    EXPECT_EQ(frames, 36'000u);
    EXPECT_EQ(clock.frameCount(), 36'000u);
}

}  // namespace
}  // namespace time_test
