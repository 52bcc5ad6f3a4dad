/*
 * Checks what callbacks may do to a clock that is in the middle of advancing. Each test registers
 * delayed calls, frame listeners or timers, drives them with advance(), and compares the log of
 * names and moments or the state the clock is left in. Scheduling, cancelling and changing
 * listeners are allowed from inside a callback, while advance() and reset() throw. Nothing runs
 * until advance() is called, so ids and tokens captured by reference are already assigned when the
 * callbacks read them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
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
using testing::ThrowsMessage;

class ClockReentrancyTest : public testing::Test {
protected:
    Clock clock;
    TimeLog log{clock};
};

// Each way of having the clock run a callback at 50 ms.
struct CallbackSource {
    std::string name;
    std::function<void(Clock&, Timer&, std::function<void()>)> install;
};

TEST(ClockRefusalTest, AdvanceAndResetAreRefusedFromEveryKindOfCallback) {
    const std::vector<CallbackSource> sources{
        {"delayed call", [](Clock& clock, Timer&, auto callback) { clock.callLater(50, callback); }},
        {"frame listener",
         [](Clock& clock, Timer&, auto callback) {
             // 1000 / 20 gives a period of 50 ms, the same moment as the delayed call and the
             // timer.
             clock.setFrameRate(20);
             clock.addFrameListener(callback);
         }},
        {"timer",
         [](Clock&, Timer& timer, auto callback) {
             timer.onTimer(callback);
             timer.start();
         }},
    };
    const std::vector<std::pair<std::string, std::function<void(Clock&)>>> actions{
        {"advance", [](Clock& clock) { clock.advance(1); }},
        {"reset", [](Clock& clock) { clock.reset(); }},
    };
    for (const auto& source : sources) {
        for (const auto& [actionName, action] : actions) {
            SCOPED_TRACE(actionName + " from " + source.name);
            Clock clock;
            Timer timer(50, 0, clock);
            source.install(clock, timer, [&] { action(clock); });

            EXPECT_THAT([&] { clock.advance(100); },
                        ThrowsMessage<std::logic_error>(
                            HasSubstr(actionName + ": not allowed from inside a callback")));

            EXPECT_EQ(clock.preciseNow(), 50.0);
            // The refusal must not leave the clock believing it is still advancing.
            EXPECT_NO_THROW(clock.reset());
            // The reset has to come first: the frame listener or the endless timer would otherwise
            // still be registered and throw again at 100.
            EXPECT_NO_THROW(clock.advance(100));
        }
    }
}

TEST_F(ClockReentrancyTest, WorkScheduledFromACallbackRunsInTheSameAdvanceWhenItFallsWithinIt) {
    clock.callLater(10, [&] {
        log.add("outer");
        clock.callLater(30, log.recorder("inner"));
        // Due at 10 like its caller, yet held back until the next advance, which begins at 100.
        clock.callLater(0, log.recorder("no delay"));
        clock.callLater(200, log.recorder("late"));
    });

    clock.advance(100);
    EXPECT_THAT(log.entries, ElementsAre("outer@10", "inner@40"));
    clock.advance(0);
    clock.advance(110);

    EXPECT_THAT(log.entries, ElementsAre("outer@10", "inner@40", "no delay@100", "late@210"));
}

// Running zero-delay calls within the advance that schedules them would never end here. Each one
// instead runs at the start of the next advance, before time moves, hence the moments 0, 10 and
// 20.
TEST_F(ClockReentrancyTest, AZeroDelayCallThatSchedulesItselfAgainRunsOncePerAdvance) {
    std::function<void()> again = [&] {
        log.add("call");
        clock.callLater(0, again);
    };
    clock.callLater(0, again);

    clock.advance(10);
    clock.advance(10);
    clock.advance(10);

    EXPECT_THAT(log.entries, ElementsAre("call@0", "call@10", "call@20"));
}

TEST_F(ClockReentrancyTest, ACallbackMayCancelAnotherCallDueAtTheSameMoment) {
    Clock::CallId second;
    Clock::CallId first = clock.callLater(10, [&] {
        log.add("first");
        // A call that has begun to run can no longer be cancelled, while one due at the same
        // moment but still waiting can.
        EXPECT_FALSE(clock.cancel(first));
        EXPECT_TRUE(clock.cancel(second));
    });
    second = clock.callLater(10, log.recorder("second"));

    clock.advance(10);

    EXPECT_THAT(log.entries, ElementsAre("first@10"));
}

// The first listener removes one listener and adds many while it runs. Capturing only `this`, its
// callable sits inside the listener list, so a list that moved it while it ran would show under ASan.
class ListenersChangedDuringATickTest : public ClockReentrancyTest {
protected:
    void changeListeners() {
        firstTick = false;
        // Removal works at once: the removed listener comes later in this same tick and does not
        // run, whereas added ones wait for the next tick.
        clock.removeFrameListener(removedByFirst);
        clock.addFrameListener(log.recorder("added"));
        // Enough additions that a contiguous list would have to grow while its first entry is
        // still running.
        for (int i = 0; i < 32; ++i) {
            clock.addFrameListener([this] { ++quietCalls; });
        }
    }

    Clock::ListenerToken removedByFirst = 0;
    Clock::ListenerToken removesItself = 0;
    bool firstTick = true;
    int quietCalls = 0;
};

TEST_F(ListenersChangedDuringATickTest, TheChangesTakeEffectFromTheNextTick) {
    clock.setFrameRate(10);
    clock.addFrameListener([this] {
        if (firstTick) {
            changeListeners();
        }
        log.add("first");
    });
    removedByFirst = clock.addFrameListener(log.recorder("removed"));
    removesItself = clock.addFrameListener([this] {
        log.add("once");
        EXPECT_TRUE(clock.removeFrameListener(removesItself));
    });

    clock.advance(300);

    EXPECT_THAT(log.entries,
                ElementsAre("first@100", "once@100", "first@200", "added@200", "first@300", "added@300"));
    EXPECT_EQ(quietCalls, 2 * 32);
}

TEST_F(ClockReentrancyTest, AnExceptionFromACallbackStopsTheAdvanceAndLeavesTheRestScheduled) {
    clock.setFrameRate(10);
    clock.addFrameListener(log.recorder("frame"));
    clock.callLater(10, [] { throw std::runtime_error("broken callback"); });
    clock.callLater(20, log.recorder("after"));

    EXPECT_THROW(clock.advance(100), std::runtime_error);
    // The clock stays at the moment of the failed call, so the next advance covers 10 to 110 and
    // picks up the call at 20 and the tick at 100. The call that threw is not run again.
    EXPECT_EQ(clock.preciseNow(), 10.0);
    clock.advance(100);

    EXPECT_THAT(log.entries, ElementsAre("after@20", "frame@100"));
}

}  // namespace
}  // namespace time_test
