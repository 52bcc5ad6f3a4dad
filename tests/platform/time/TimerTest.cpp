/*
 * Exercises a timer that ticks on a clock once per delay, either without end for a repeat count of
 * 0 or up to that count, and then completes. Tests start the timer, advance the clock, change or
 * destroy the timer between or inside callbacks, and compare the logged ticks and completions. The
 * count is raised before the tick callback runs, and the completion callback follows the last tick
 * at the same moment. start(), stop(), reset() and the setters differ in whether they keep the
 * count and the current wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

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

class TimerTest : public testing::Test {
protected:
    // A timer on the test's clock that logs its ticks and completion.
    std::unique_ptr<Timer> loggedTimer(double delayMs, int repeatCount = 0) {
        auto timer = std::make_unique<Timer>(delayMs, repeatCount, clock);
        timer->onTimer(log.recorder("timer"));
        timer->onComplete(log.recorder("complete"));
        return timer;
    }

    Clock clock;
    TimeLog log{clock};
};

class TimerStepTest : public testing::TestWithParam<double> {};

TEST_P(TimerStepTest, TicksFallOnWholeDelaysWhateverStepsTheClockTakes) {
    Clock clock;
    Timer timer(40, 0, clock);
    std::vector<double> ticks;
    timer.onTimer([&] { ticks.push_back(clock.preciseNow()); });
    timer.start();

    while (clock.preciseNow() < 1000.0) {
        // The last step is cut so the clock ends on 1000. Steps that do not divide 40 matter most:
        // the first one of 250 holds six ticks, 40 to 240, and the next must begin with 280.
        clock.advance(std::min(GetParam(), 1000.0 - clock.preciseNow()));
    }

    ASSERT_EQ(ticks.size(), 25u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i], 40.0 * static_cast<double>(i + 1)) << "tick " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TimerStepTest, testing::Values(1.0, 7.0, 33.3, 39.99, 250.0, 1000.0));

TEST_F(TimerTest, AFiniteTimerTicksItsCountThenCompletesAndStops) {
    auto timer = loggedTimer(100, 3);
    timer->start();

    clock.advance(1000);

    EXPECT_THAT(log.entries, ElementsAre("timer@100", "timer@200", "timer@300", "complete@300"));
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 3);
}

TEST_F(TimerTest, StopKeepsTheCountAndStartWaitsAWholeDelayAgain) {
    auto timer = loggedTimer(100, 3);
    timer->start();
    clock.advance(150);
    timer->start();  // already running: the wait goes on
    // Ends at 210, past the tick at 200. Had the second start() begun the wait again at 150, the
    // tick would be due at 250 and missed.
    clock.advance(60);

    timer->stop();
    clock.advance(500);
    EXPECT_EQ(timer->currentCount(), 2);
    // The clock is at 710 and the count at 2, so one more whole delay gives the third tick and
    // completion at 810.
    timer->start();
    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("timer@100", "timer@200", "timer@810", "complete@810"));
}

TEST_F(TimerTest, ResetStopsAndCountsAgainFromZero) {
    auto timer = loggedTimer(100, 2);
    timer->start();
    clock.advance(150);

    timer->reset();
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 0);
    clock.advance(100);
    timer->start();
    clock.advance(300);

    EXPECT_THAT(log.entries, ElementsAre("timer@100", "timer@350", "timer@450", "complete@450"));
}

TEST_F(TimerTest, AFinishedTimerStartedAgainWithoutResetTicksOnceMoreAndCompletes) {
    auto timer = loggedTimer(100, 2);
    timer->start();
    clock.advance(200);
    log.entries.clear();

    // The count stays at 2, already the limit. The next tick raises it to 3 and completes at once,
    // so the limit has to count as reached when it is passed, not only when it is equal.
    timer->start();
    clock.advance(500);

    EXPECT_THAT(log.entries, ElementsAre("timer@300", "complete@300"));
    EXPECT_EQ(timer->currentCount(), 3);
}

TEST_F(TimerTest, ANewDelayRestartsTheWaitOfARunningTimerFromNow) {
    auto timer = loggedTimer(100);
    timer->start();
    clock.advance(30);

    // The running wait, due at 100, is dropped and a new one of 50 counts from 30, giving 80 and
    // then 130.
    timer->setDelay(50);
    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("timer@80", "timer@130"));
    EXPECT_EQ(timer->delay(), 50);
}

TEST_F(TimerTest, ANewDelayOfAStoppedTimerAppliesFromTheNextStart) {
    auto timer = loggedTimer(100);
    timer->setDelay(30);
    clock.advance(10);
    EXPECT_FALSE(timer->running());

    timer->start();
    clock.advance(60);

    EXPECT_THAT(log.entries, ElementsAre("timer@40", "timer@70"));
}

TEST_F(TimerTest, ARepeatCountAlreadyReachedStopsARunningTimerWithoutCompleting) {
    auto timer = loggedTimer(10);
    timer->start();
    clock.advance(30);

    // Three ticks have passed, so a limit of 2 is already behind. The timer stops right here, and
    // no completion is logged now or later.
    timer->setRepeatCount(2);

    EXPECT_FALSE(timer->running());
    clock.advance(100);
    EXPECT_THAT(log.entries, ElementsAre("timer@10", "timer@20", "timer@30"));
}

TEST_F(TimerTest, ALargerRepeatCountLetsARunningTimerGoOnToTheNewCount) {
    auto timer = loggedTimer(10, 2);
    timer->start();
    clock.advance(15);

    timer->setRepeatCount(3);
    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("timer@10", "timer@20", "timer@30", "complete@30"));
}

TEST_F(TimerTest, RefusesDelaysAndRepeatCountsOutOfRange) {
    for (const double delay :
         {-1.0, -1e-9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THAT(
            [&] { Timer(delay, 0, clock); },
            ThrowsMessage<std::invalid_argument>(HasSubstr("delay must be a finite number of ms >= 0")))
            << delay;
        Timer timer(10, 0, clock);
        EXPECT_THAT([&] { timer.setDelay(delay); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("Timer::setDelay")))
            << delay;
        EXPECT_EQ(timer.delay(), 10);
    }
    EXPECT_THAT([&] { Timer(10, -1, clock); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("repeat count must be >= 0")));
    Timer timer(10, 2, clock);
    EXPECT_THROW(timer.setRepeatCount(-1), std::invalid_argument);
    EXPECT_EQ(timer.repeatCount(), 2);
}

TEST_F(TimerTest, AZeroDelayTimerTicksOncePerAdvance) {
    auto timer = loggedTimer(0);
    timer->start();

    // One tick at the start of each advance, before time moves: 0, then 100, then 200 for the
    // empty step. Ticking again within the same advance would never end.
    clock.advance(100);
    clock.advance(100);
    clock.advance(0);

    EXPECT_THAT(log.entries, ElementsAre("timer@0", "timer@100", "timer@200"));
}

TEST_F(TimerTest, ADestroyedTimerLeavesNothingBehindOnItsClock) {
    // The returned pointer is a temporary, so the timer is destroyed at the end of this statement
    // with its first tick still pending.
    loggedTimer(10)->start();

    clock.advance(100);

    EXPECT_THAT(log.entries, IsEmpty());
}

TEST_F(TimerTest, AnExceptionFromOnTimerLeavesTheTimerTicking) {
    Timer timer(10, 0, clock);
    timer.onTimer([&] {
        log.add("timer");
        if (timer.currentCount() == 1) {
            throw std::runtime_error("broken handler");
        }
    });
    timer.start();

    EXPECT_THROW(clock.advance(25), std::runtime_error);
    // The clock stopped at 10 when the handler threw, so this reaches 25 and finds the next tick
    // still due at 20.
    clock.advance(15);

    EXPECT_THAT(log.entries, ElementsAre("timer@10", "timer@20"));
    EXPECT_TRUE(timer.running());
}

// Where a timer's callback destroys the timer it belongs to.
enum class DestroyedIn { firstOnTimer, finalOnTimer, onComplete };

class TimerSelfDestructionTest : public TimerTest, public testing::WithParamInterface<DestroyedIn> {};

TEST_P(TimerSelfDestructionTest, ATimerMayDestroyItselfFromItsOwnCallbacks) {
    auto timer = std::make_unique<Timer>(10, 2, clock);
    const DestroyedIn where = GetParam();
    // The captured text is read after the timer is gone, so a callback not kept alive shows up under ASan.
    timer->onTimer([&, text = std::string("timer")] {
        const bool destroy =
            where == (timer->currentCount() == 1 ? DestroyedIn::firstOnTimer : DestroyedIn::finalOnTimer);
        if (destroy) {
            // This resets the owning pointer and so destroys the timer; it is not Timer::reset().
            timer.reset();
        }
        log.add(text);
    });
    timer->onComplete([&, text = std::string("complete")] {
        if (where == DestroyedIn::onComplete) {
            timer.reset();
        }
        log.add(text);
    });
    timer->start();

    clock.advance(100);

    EXPECT_EQ(timer, nullptr);
    // Indexed by the enumerator's value, so the rows must keep the order of DestroyedIn: 0 ends
    // after one tick, 1 after two without completing, 2 after completion.
    const std::vector<std::vector<std::string>> expected{
        {"timer@10"}, {"timer@10", "timer@20"}, {"timer@10", "timer@20", "complete@20"}};
    EXPECT_EQ(log.entries, expected[static_cast<std::size_t>(where)]);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, TimerSelfDestructionTest,
                         testing::Values(DestroyedIn::firstOnTimer, DestroyedIn::finalOnTimer,
                                         DestroyedIn::onComplete));

TEST_F(TimerTest, OnTimerMayReplaceItselfWhileRunning) {
    Timer timer(10, 0, clock);
    timer.onTimer([&, text = std::string("first")] {
        // Replaces the callable that is running. Its captured text is read on the next line, so
        // the old one must stay alive until it returns.
        timer.onTimer(log.recorder("second"));
        log.add(text);
    });
    timer.start();

    clock.advance(20);

    EXPECT_THAT(log.entries, ElementsAre("first@10", "second@20"));
}

TEST_F(TimerTest, OnTimerMayStopItsTimer) {
    auto timer = loggedTimer(10, 3);
    timer->onTimer([&] {
        log.add("timer");
        timer->stop();
    });
    timer->start();

    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("timer@10"));
    EXPECT_FALSE(timer->running());
}

TEST_F(TimerTest, RestartingFromTheFinalOnTimerBeginsANewRunInsteadOfCompleting) {
    auto timer = loggedTimer(10, 2);
    bool restarted = false;
    timer->onTimer([&] {
        log.add("timer");
        if (timer->currentCount() == 2 && !restarted) {
            restarted = true;
            // On its last tick the timer has already stopped when the callback runs, which lets
            // start() begin a new run. The completion due after this tick is then skipped, so only
            // the run ending at 40 completes.
            EXPECT_FALSE(timer->running());
            timer->reset();
            timer->start();
        }
    });
    timer->start();

    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("timer@10", "timer@20", "timer@30", "timer@40", "complete@40"));
}

TEST_F(TimerTest, ACallbackMayDestroyAnotherTimerDueAtTheSameMoment) {
    auto first = std::make_unique<Timer>(10, 0, clock);
    auto second = loggedTimer(10);
    first->onTimer([&] {
        log.add("first");
        // The second timer is due at 10 as well but was started later, so it is destroyed before
        // its turn and never ticks.
        second.reset();
    });
    first->start();
    second->start();

    clock.advance(20);

    EXPECT_THAT(log.entries, ElementsAre("first@10", "first@20"));
}

TEST_F(TimerTest, ATimerStartedFromACallbackFiresWithinTheSameAdvance) {
    clock.setFrameRate(30);
    auto fromCall = loggedTimer(50, 1);
    auto fromFrame = loggedTimer(10, 1);
    clock.callLater(30, [&] { fromCall->start(); });
    Clock::ListenerToken token = 0;
    token = clock.addFrameListener([&] {
        fromFrame->start();
        // Removes itself after the first tick at 33.33; the tick at 66.67 would otherwise start
        // the timer again and add one at 76.67.
        clock.removeFrameListener(token);
    });

    clock.advance(90);

    EXPECT_THAT(log.entries, ElementsAre("timer@43.3333", "complete@43.3333", "timer@80", "complete@80"));
}

}  // namespace
}  // namespace time_test
