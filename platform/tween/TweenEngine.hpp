#pragma once

#include <memory>
#include <vector>

#include "platform/time/Clock.hpp"
#include "platform/tween/Timeline.hpp"
#include "platform/tween/Tween.hpp"

namespace platform::tween {

// Runs every live tween, delayed call and timeline from a clock's frame tick.
//
// The engine is one frame listener of its clock, added when the engine is made (or reset). Inside one
// clock advance the order is therefore: clock time moves, due timers and delayed clock calls, frame
// listeners added before the engine (enterFrame), the tweens here in the order they were added, frame
// listeners added after the engine (timeline frame advance, then rendering).
//
// Time comes from the clock in milliseconds, not from counting frames, so runs at different frame
// rates show the same values at the same moments. Anything added between ticks counts from the clock
// time it was added at; anything added during a tick (from a callback) first moves on the next tick.
// Killing from any callback is safe: killed animations stop at once and are dropped after the tick.
class TweenEngine {
public:
    explicit TweenEngine(time::Clock& clock);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine of the process, on time::Clock::instance().
    static TweenEngine& instance();

    // Kills everything and joins the clock again, for use after Clock::reset(). Not from a callback.
    void reset();

    std::shared_ptr<Tween> to(const void* target, double duration, Tween::Properties properties,
                              TweenOptions options = {});
    std::shared_ptr<Tween> from(const void* target, double duration, Tween::Properties properties,
                                TweenOptions options = {});
    std::shared_ptr<Tween> fromTo(const void* target, double duration, Tween::Properties properties,
                                  TweenOptions options = {});
    std::shared_ptr<Tween> delayedCall(double seconds, Animation::Callback callback);
    // A timeline, playing unless the timing says paused; fill it before the next tick.
    std::shared_ptr<Timeline> timeline(Animation::Timing timing = {});

    // Runs an animation made elsewhere.
    void add(std::shared_ptr<Animation> animation);

    // Every tween, delayed call and timeline.
    void killAll() noexcept;
    // Tweens of `target`, also inside timelines.
    void killTweensOf(const void* target);
    bool isTweening(const void* target) const;
    // Kills and drops, in every engine, the animations a code domain's code added.
    static void removeDomainAnimations(lang::DomainTag domain);
    // Nothing to move on the next tick.
    bool idle() const noexcept { return entries_.empty(); }

private:
    struct Entry {
        std::shared_ptr<Animation> animation;
        double since;  // seconds of clock time it has been moved to
        lang::DomainTag domain = 0;  // the code domain that added it; its callbacks run in it
    };

    double now() const noexcept { return clock_.preciseNow() / 1000; }
    void tick();
    void listen();

    time::Clock& clock_;
    time::Clock::ListenerToken token_ = 0;
    std::vector<Entry> entries_;
    std::vector<Entry> ticking_;  // the entries being moved by the current tick
};

}  // namespace platform::tween
