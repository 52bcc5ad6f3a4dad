/*
 * Calls back repeatedly by booking one delayed call at a time on a Clock, each tick but the last
 * booking its successor. The id of the booked call is kept so that stopping, retiming or
 * destruction can cancel it. Timer and clock point at each other, so each tells the other when it
 * is destroyed.
 */
#include "platform/time/Timer.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace platform::time {

namespace {

double checkedDelay(const char* operation, double delayMs) {
    if (!std::isfinite(delayMs) || delayMs < 0.0) {
        std::ostringstream text;
        text << "Timer::" << operation << ": the delay must be a finite number of ms >= 0, got " << delayMs;
        throw std::invalid_argument(text.str());
    }
    return delayMs;
}

int checkedRepeatCount(const char* operation, int count) {
    if (count < 0) {
        throw std::invalid_argument(std::string("Timer::") + operation +
                                    ": the repeat count must be >= 0 (0 repeats forever), got " +
                                    std::to_string(count));
    }
    return count;
}

}  // namespace

Timer::Timer(double delayMs, int repeatCount, Clock& clock)
    : clock_(&clock),
      delay_(checkedDelay("Timer", delayMs)),
      repeatCount_(checkedRepeatCount("Timer", repeatCount)) {
    clock.attach(*this);
}

Timer::~Timer() {
    *alive_ = false;
    unschedule();
    if (clock_ != nullptr) {
        clock_->detach(*this);
    }
}

void Timer::start() {
    if (running_) {
        return;
    }
    if (clock_ == nullptr) {
        throw std::logic_error("Timer::start: the clock this timer was bound to no longer exists");
    }
    running_ = true;
    ++run_;
    schedule();
}

// Leaves count_ as it is, so a later start() carries on from the ticks already made.
void Timer::stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    unschedule();
}

void Timer::reset() {
    stop();
    count_ = 0;
    ++run_;
}

void Timer::setDelay(double delayMs) {
    delay_ = checkedDelay("setDelay", delayMs);
    // The new delay counts in full from the clock's current time; time already waited is dropped.
    if (running_) {
        unschedule();
        schedule();
    }
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = checkedRepeatCount("setRepeatCount", count);
    // Lowering the limit to 3 after three ticks stops the timer here, without running onComplete_.
    if (repeatCount_ != 0 && count_ >= repeatCount_) {
        stop();
    }
}

void Timer::schedule() {
    next_ = clock_->callLater(delay_, [this] { tick(); });
}

void Timer::unschedule() noexcept {
    if (next_) {
        clock_->cancel(next_);
        next_ = {};
    }
}

void Timer::tick() {
    next_ = {};
    ++count_;
    const bool last = repeatCount_ != 0 && count_ >= repeatCount_;
    // The next tick is booked before onTimer runs, so that onTimer may stop or retime it.
    if (last) {
        // Cleared before onTimer_ runs, so that the callback can start() a new run; that changes
        // run_ and holds back onComplete_.
        running_ = false;
    } else {
        schedule();
    }
    const unsigned run = run_;
    // call() is tested first: once it returns false the timer is gone and run_ must not be read.
    if (call(onTimer_) && last && run == run_) {
        call(onComplete_);
    }
}

bool Timer::call(const Callback& callback) {
    if (!callback) {
        return true;
    }
    // The callback may destroy this timer or replace the callback while it runs.
    const std::shared_ptr<bool> alive = alive_;
    const Callback copy = callback;
    copy();
    return *alive;
}

// Does not detach, since the clock's destructor is walking its set of timers while calling this.
void Timer::clockGone() noexcept {
    clock_ = nullptr;
    running_ = false;
    next_ = {};
}

}  // namespace platform::time
