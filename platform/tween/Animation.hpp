#pragma once

#include <functional>
#include <memory>

#include "platform/lang/Connection.hpp"

namespace platform::tween {

// What tweens and timelines share: a delay, then the body (duration() seconds) played once and
// repeated `repeat` more times (-1: forever), every other run backwards when yoyo is set.
//
// Time only moves forward through step(). Each callback may kill, pause or create anything; after
// one kills this animation nothing more of it runs. Order inside one step: onStart (first time past
// the delay), onRepeat per finished run, then the body is drawn, onUpdate, and onComplete once at the end.
class Animation {
public:
    using Callback = std::function<void()>;

    struct Timing {
        double delay = 0;
        int repeat = 0;
        bool yoyo = false;
        bool paused = false;
        Callback onStart{};
        Callback onUpdate{};
        Callback onRepeat{};
        Callback onComplete{};
    };

    explicit Animation(Timing timing);
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Seconds of one run of the body, without delay and repeats.
    virtual double duration() const = 0;
    // Delay and every run; infinite when repeating forever.
    double totalDuration() const;
    double delay() const noexcept { return timing_.delay; }

    void play() noexcept { timing_.paused = false; }
    void pause() noexcept { timing_.paused = true; }
    // Back to before the delay, playing. A "to" tween keeps the start it read the first time. An
    // engine drops what has finished, so a finished animation must be added to it again.
    void restart();
    void kill() noexcept { killed_ = true; }

    bool paused() const noexcept { return timing_.paused; }
    bool killed() const noexcept { return killed_; }
    bool complete() const noexcept { return complete_; }
    // Neither finished nor killed.
    bool alive() const noexcept { return !killed_ && !complete_; }

    // Moves `seconds` (>= 0) forward; nothing happens while paused, killed or complete.
    void step(double seconds);
    // Moves forward to `seconds` since the start of the delay, as a timeline places its children.
    void advanceTo(double seconds);

    // Kills whatever of this animation changes `target`; true when this whole animation is about it.
    virtual bool killTarget(const void* target) = 0;
    virtual bool animates(const void* target) const = 0;

protected:
    // Called once per start (and again after restart).
    virtual void begin() = 0;
    // Draws the body at `seconds` into the current run, backwards on yoyo runs.
    virtual void render(double seconds, bool backwards) = 0;
    // The body is about to run again from its start.
    virtual void rewind() = 0;

private:
    int runs() const noexcept;
    bool backwards(int run) const noexcept { return timing_.yoyo && run % 2 == 1; }
    // False when the callback killed this animation.
    bool fire(const Callback& callback);
    bool finishRuns(double active);
    void draw(double seconds);

    Timing timing_;
    double elapsed_ = 0;
    int run_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

// Kills the animation (a tween, delayed call or timeline) when the connection ends, unless it has
// finished by then; an owner keeps it in its lang::ConnectionList.
inline lang::Connection connectionOf(const std::shared_ptr<Animation>& animation) {
    std::weak_ptr<Animation> weak = animation;
    return lang::Connection(
        [weak] {
            if (const auto alive = weak.lock()) {
                alive->kill();
            }
        },
        [weak] {
            const auto alive = weak.lock();
            return !alive || !alive->alive();
        });
}

}  // namespace platform::tween
