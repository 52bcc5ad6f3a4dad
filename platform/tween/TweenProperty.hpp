#pragma once

namespace platform::tween {

// One thing a tween changes. begin() reads the start when the tween starts (after its delay);
// a "from" tween calls reverse() instead, at creation, making the current state the end.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;

    virtual void begin() = 0;
    virtual void reverse() = 0;
    // Whether the start was given up front, as a fromTo tween needs.
    virtual bool hasStart() const noexcept = 0;
    // `progress` is the eased fraction: 0 at the start, 1 at the end, possibly beyond in between.
    virtual void apply(double progress) = 0;
};

}  // namespace platform::tween
