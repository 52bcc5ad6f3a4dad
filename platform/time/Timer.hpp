#pragma once

#include <functional>
#include <memory>

#include "platform/time/Clock.hpp"

namespace platform::time {

// Ticks every delay() ms of its clock while running, repeatCount() times (0: until stopped), then
// stops and calls onComplete. Each tick is due one delay after the previous one, so ticks do not
// drift whatever steps the clock advances in.
//
// - start() on a running timer changes nothing; start() after stop() waits a whole delay again;
//   the count carries on, so a finished timer started again without reset() ticks once more and
//   completes again.
// - setDelay() on a running timer restarts the wait from now with the new delay.
// - setRepeatCount() on a running timer to a count already reached stops it, without onComplete.
// - During the final onTimer the timer already reads as stopped; calling start() or reset() there
//   begins afresh and onComplete is not called.
// - Destroying a timer, even from inside its own callback, cancels everything it scheduled.
class Timer {
public:
    using Callback = std::function<void()>;

    // The delay is a finite number of ms >= 0 and the repeat count >= 0.
    explicit Timer(double delayMs, int repeatCount = 0, Clock& clock = Clock::instance());
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const noexcept { return running_; }
    int currentCount() const noexcept { return count_; }

    double delay() const noexcept { return delay_; }
    void setDelay(double delayMs);
    int repeatCount() const noexcept { return repeatCount_; }
    void setRepeatCount(int count);

    void onTimer(Callback callback) { onTimer_ = std::move(callback); }
    void onComplete(Callback callback) { onComplete_ = std::move(callback); }

private:
    friend class Clock;

    void schedule();
    void unschedule() noexcept;
    void tick();
    bool call(const Callback& callback);
    void clockGone() noexcept;

    Clock* clock_;
    double delay_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    unsigned run_ = 0;  // changes on every start() and reset(), so a tick can tell it was restarted
    Clock::CallId next_;
    Callback onTimer_;
    Callback onComplete_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::time
