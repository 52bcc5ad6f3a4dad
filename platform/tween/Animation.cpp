/*
 * Turns elapsed seconds into calls of begin(), render() and rewind(), which a subclass supplies.
 * step() adds time, waits out the delay, starts once, closes finished runs and draws what is left.
 * elapsed_ counts from the start of the delay across all runs, while run_ is the index of the
 * current run.
 */
#include "platform/tween/Animation.hpp"

#include <limits>

namespace platform::tween {

Animation::Animation(Timing timing) : timing_(std::move(timing)) {}

double Animation::totalDuration() const {
    if (timing_.repeat < 0 && duration() > 0)
        return std::numeric_limits<double>::infinity();
    return timing_.delay + duration() * runs();
}

// killed_ is left as it is, so a killed animation stays dead after a restart.
void Animation::restart() {
    elapsed_ = 0;
    run_ = 0;
    started_ = false;
    complete_ = false;
    timing_.paused = false;
    rewind();
}

// A body of no length cannot repeat forever; it runs once.
int Animation::runs() const noexcept {
    if (timing_.repeat < 0)
        return duration() > 0 ? -1 : 1;
    return timing_.repeat + 1;
}

bool Animation::fire(const Callback& callback) {
    if (callback)
        callback();
    return !killed_;
}

// A time at or before elapsed_ is ignored. A paused step() adds nothing to elapsed_, so the first
// call after play() makes up the whole gap.
void Animation::advanceTo(double seconds) {
    if (seconds > elapsed_)
        step(seconds - elapsed_);
}

void Animation::step(double seconds) {
    if (!alive() || timing_.paused)
        return;
    elapsed_ += seconds;
    const double active = elapsed_ - timing_.delay;
    if (active < 0)
        return;
    if (!started_) {
        started_ = true;
        begin();
        if (!fire(timing_.onStart))
            return;
    }
    if (!finishRuns(active))
        return;
    const double length = duration();
    const double into = active - length * run_;
    const bool last = runs() > 0 && run_ == runs() - 1;
    if (last && into >= length) {
        draw(length);
        if (killed_)
            return;
        // Set before the callback, so that a restart() made inside onComplete is not undone
        // afterwards.
        complete_ = true;
        fire(timing_.onComplete);
        return;
    }
    draw(into);
}

// Ends every run that is over but the last; false when a callback killed this animation.
bool Animation::finishRuns(double active) {
    const double length = duration();
    // With length 2, repeat 2 and active 5, runs 0 and 1 end at 2 and 4; run_ becomes 2 and step()
    // draws 1 second into it.
    while ((runs() < 0 || run_ < runs() - 1) && active >= length * (run_ + 1)) {
        render(length, backwards(run_));
        if (killed_)
            return false;
        ++run_;
        rewind();
        if (!fire(timing_.onRepeat))
            return false;
    }
    return true;
}

void Animation::draw(double seconds) {
    render(seconds, backwards(run_));
    if (!killed_)
        fire(timing_.onUpdate);
}

}  // namespace platform::tween
