#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Animation.hpp"
#include "platform/tween/TweenOptions.hpp"
#include "platform/tween/TweenProperty.hpp"

namespace platform::tween {

// Changes some properties of one target over `duration` seconds. The target only names the tween for
// killTweensOf() and isTweening(); the properties reach the object themselves.
//
// A "to" tween reads its start when its delay is over. "from" and "fromTo" tweens show their start
// as soon as they are made, so nothing jumps while they wait out the delay.
class Tween : public Animation {
public:
    using Properties = std::vector<std::shared_ptr<TweenProperty>>;

    static std::shared_ptr<Tween> to(const void* target, double duration, Properties properties,
                                     TweenOptions options = {});
    // Each property's value is the start; the current state is the end.
    static std::shared_ptr<Tween> from(const void* target, double duration, Properties properties,
                                       TweenOptions options = {});
    // Each property brings its own start (ValueProperty::startingAt); std::invalid_argument otherwise.
    static std::shared_ptr<Tween> fromTo(const void* target, double duration, Properties properties,
                                         TweenOptions options = {});
    // Calls `callback` once after `delay` seconds; it is about no target.
    static std::shared_ptr<Tween> call(double delay, Callback callback);

    Tween(const void* target, double duration, Properties properties, TweenOptions options);

    double duration() const override { return duration_; }
    const void* target() const noexcept { return target_; }

    bool killTarget(const void* target) override;
    bool animates(const void* target) const override;

protected:
    void begin() override;
    void render(double seconds, bool backwards) override;
    void rewind() override {}

private:
    void showStart();

    const void* target_;
    double duration_;
    Properties properties_;
    Ease ease_;
    bool captured_ = false;
};

}  // namespace platform::tween
