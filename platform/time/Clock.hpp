#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/lang/CodeDomain.hpp"
#include "platform/lang/Connection.hpp"

namespace platform::time {

class Timer;

// The virtual millisecond clock everything time-based runs from. Time only moves in advance(), so
// tests drive it by hand and the player drives it from real time.
//
// Time is kept as a double so that frame intervals such as 1000/30 ms stay exact; now() gives the
// whole milliseconds the scripts see, preciseNow() the exact moment.
//
// Order of work inside one advance(), for each due moment in time order:
//   1. delayed calls and timer ticks due at that moment, in the order they were scheduled;
//   2. the frame tick, if one falls at that moment: frame listeners in the order they were added.
// Animation and timeline frame advance, then rendering, belong after the frame listeners.
//
// Callbacks may schedule, cancel, start, stop and destroy anything, but may not call advance() or
// reset(). Work scheduled from a callback at moment t with delay d runs at t + d, inside the same
// advance when that is still within it; with no delay (d = 0) it waits for the next advance, so a
// zero-delay repeating timer ticks once per advance instead of looping forever. A frame listener
// added during a tick is first called on the next tick; one removed during a tick is not called
// again. An exception from a callback leaves advance() at the moment it was thrown; the work not
// yet done stays scheduled.
//
// Timers bound to a clock that is destroyed stop and can no longer start.
class Clock {
public:
    using Callback = std::function<void()>;
    using ListenerToken = std::uint64_t;

    static constexpr double defaultFrameRate = 24.0;

    // Names one delayed call for cancel(); a default-constructed id names none.
    class CallId {
    public:
        CallId() = default;
        explicit operator bool() const noexcept { return sequence_ != 0; }
        auto operator<=>(const CallId&) const = default;

    private:
        friend class Clock;
        CallId(double due, std::uint64_t sequence) : due_(due), sequence_(sequence) {}

        double due_ = 0.0;
        std::uint64_t sequence_ = 0;
    };

    Clock();
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // The clock of the process, the one timers use unless given another.
    static Clock& instance();

    // Back to time 0 and the default frame rate, with no listeners or delayed calls; timers bound to
    // this clock are reset. Ids and tokens handed out before stay invalid.
    void reset();

    std::int64_t now() const noexcept;
    double preciseNow() const noexcept { return state_.time; }

    // Moves time forward by `ms` (finite, >= 0), running all work due up to and including the new time.
    void advance(double ms);

    // Frame ticks fall every 1000/fps ms counted from the moment the rate was set; setting the
    // current rate again changes nothing.
    void setFrameRate(double fps);
    double frameRate() const noexcept { return state_.frameRate; }
    std::uint64_t frameCount() const noexcept { return state_.frameCount; }

    ListenerToken addFrameListener(Callback listener);
    bool removeFrameListener(ListenerToken token);
    std::size_t frameListenerCount() const noexcept;
    // Whether a delayed call or timer tick is due at or before `time`.
    bool hasCallsDueBy(double time) const noexcept;

    // Runs `callback` once, `delayMs` (finite, >= 0) from now; never from inside callLater itself.
    CallId callLater(double delayMs, Callback callback);
    // False when the call already ran, was cancelled or never existed.
    bool cancel(CallId id);
    // Whether the call is still to run.
    bool pending(CallId id) const;

    // As addFrameListener and callLater, ending when the connection does; an owner keeps it in its
    // lang::ConnectionList. A connection that outlives this clock ends nothing.
    // Ends, on every clock, the frame listeners and delayed calls (timer ticks among them) that a
    // code domain's code added.
    static void removeDomainCallbacks(lang::DomainTag domain);

    lang::Connection connectFrame(Callback listener);
    lang::Connection connectLater(double delayMs, Callback callback);

private:
    friend class Timer;

    struct FrameListener {
        ListenerToken token;
        Callback callback;
        bool removed = false;
    };

    struct State {
        double time = 0.0;
        double frameRate = defaultFrameRate;
        double rateOrigin = 0.0;
        std::uint64_t framesSinceRate = 0;
        std::uint64_t frameCount = 0;
        std::map<CallId, Callback> calls;                       // in (due, scheduling) order
        std::map<CallId, Callback> deferred;                    // zero-delay calls made during this advance
        std::vector<std::unique_ptr<FrameListener>> listeners;  // boxed: a tick may add while it runs
    };

    void requireIdle(const char* operation) const;
    double nextFrameTime() const noexcept;
    bool runNext(double target);
    void runFirstCall();
    void runFrame(double moment);
    void dropRemovedListeners();

    void attach(Timer& timer) { timers_.insert(&timer); }
    void detach(Timer& timer) noexcept { timers_.erase(&timer); }

    State state_;
    std::uint64_t lastSequence_ = 0;
    ListenerToken lastToken_ = 0;
    bool advancing_ = false;
    bool dispatchingFrame_ = false;
    std::unordered_set<Timer*> timers_;
    // Made on the first connection; connections hold it weakly, so they know when this is gone.
    std::shared_ptr<Clock*> lifeline_;
    std::weak_ptr<Clock*> lifeline();
};

}  // namespace platform::time
