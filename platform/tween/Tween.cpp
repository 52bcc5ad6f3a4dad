/*
 * Turns the time within a run into eased progress and hands it to the properties. The factories
 * all build through to(); from() and fromTo() then capture and draw the start at once through
 * showStart(). captured_ makes that capture happen only once, so a later begin(), after the delay
 * or a restart(), leaves it alone.
 */
#include "platform/tween/Tween.hpp"

#include <cmath>
#include <stdexcept>

namespace platform::tween {

namespace {

// Checked before the base is built, so a refused tween never exists.
Animation::Timing timingOf(double duration, TweenOptions& options) {
    if (!std::isfinite(duration) || duration < 0 || !std::isfinite(options.delay) || options.delay < 0) {
        throw std::invalid_argument("tween duration and delay must be finite and >= 0");
    }
    // Only the callbacks are moved out here; the ease stays in options for the constructor to take
    // once the base is built.
    return {options.delay,
            options.repeat,
            options.yoyo,
            options.paused,
            std::move(options.onStart),
            std::move(options.onUpdate),
            std::move(options.onRepeat),
            std::move(options.onComplete)};
}

}  // namespace

Tween::Tween(const void* target, double duration, Properties properties, TweenOptions options)
    : Animation(timingOf(duration, options)),
      target_(target),
      duration_(duration),
      properties_(std::move(properties)),
      ease_(std::move(options.ease)) {}

std::shared_ptr<Tween> Tween::to(const void* target, double duration, Properties properties,
                                 TweenOptions options) {
    return std::make_shared<Tween>(target, duration, std::move(properties), std::move(options));
}

std::shared_ptr<Tween> Tween::from(const void* target, double duration, Properties properties,
                                   TweenOptions options) {
    auto tween = to(target, duration, std::move(properties), std::move(options));
    // Reversing comes before showStart(), so that each property already knows its direction when
    // its begin() runs.
    for (const auto& property : tween->properties_)
        property->reverse();
    tween->showStart();
    return tween;
}

std::shared_ptr<Tween> Tween::fromTo(const void* target, double duration, Properties properties,
                                     TweenOptions options) {
    // Checked before anything is built or drawn, so a refusal leaves the target untouched.
    // TransformAroundPoint, for one, is refused here.
    for (const auto& property : properties) {
        if (!property->hasStart())
            throw std::invalid_argument("every fromTo property needs a start");
    }
    auto tween = to(target, duration, std::move(properties), std::move(options));
    tween->showStart();
    return tween;
}

std::shared_ptr<Tween> Tween::call(double delay, Callback callback) {
    // With no length and no properties, the first step that reaches the delay completes the tween
    // and so makes the call.
    return to(nullptr, 0, {}, {.delay = delay, .onComplete = std::move(callback)});
}

void Tween::showStart() {
    captured_ = true;
    for (const auto& property : properties_) {
        property->begin();
        property->apply(0);
    }
}

bool Tween::killTarget(const void* target) {
    // Null never matches, so tweens made by call() cannot be killed by target.
    if (target != target_ || !target)
        return false;
    kill();
    return true;
}

bool Tween::animates(const void* target) const {
    return alive() && target && target == target_;
}

void Tween::begin() {
    if (captured_)
        return;
    captured_ = true;
    for (const auto& property : properties_)
        property->begin();
}

void Tween::render(double seconds, bool backwards) {
    // A tween of no length counts as finished, which also avoids dividing by zero.
    const double fraction = duration_ > 0 ? seconds / duration_ : 1;
    // Time is reversed before easing, so a yoyo run retraces the same values: with quadIn, a
    // quarter into the way back gives 0.75 squared, 0.5625.
    const double progress = ease_(backwards ? 1 - fraction : fraction);
    for (const auto& property : properties_)
        property->apply(progress);
}

}  // namespace platform::tween
