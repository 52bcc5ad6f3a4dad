#pragma once

#include <functional>

namespace platform::tween {

// Maps the elapsed fraction of a tween (0..1) to its progress. Progress starts at 0 and ends at 1 but
// may leave 0..1 in between (back, elastic). Every family comes as in (slow start), out (slow end)
// and inOut (in for the first half, out for the second).
class Ease {
public:
    using Function = std::function<double(double)>;

    explicit Ease(Function function) : function_(std::move(function)) {}

    double operator()(double t) const { return function_(t); }

    static Ease linear();
    static Ease quadIn();
    static Ease quadOut();
    static Ease quadInOut();
    static Ease cubicIn();
    static Ease cubicOut();
    static Ease cubicInOut();
    static Ease quartIn();
    static Ease quartOut();
    static Ease quartInOut();
    static Ease quintIn();
    static Ease quintOut();
    static Ease quintInOut();
    static Ease sineIn();
    static Ease sineOut();
    static Ease sineInOut();
    static Ease expoIn();
    static Ease expoOut();
    static Ease expoInOut();
    static Ease circIn();
    static Ease circOut();
    static Ease circInOut();
    // Overshoot 1.70158 (about 10 %); inOut scales it by 1.525 as the classic curve does.
    static Ease backIn();
    static Ease backOut();
    static Ease backInOut();
    // Amplitude 1, period 0.3 of the duration; inOut uses period 0.45 as the classic curve does.
    static Ease elasticIn();
    static Ease elasticOut();
    static Ease elasticInOut();
    static Ease bounceIn();
    static Ease bounceOut();
    static Ease bounceInOut();

    // What tweens use unless told otherwise.
    static Ease defaultEase() { return quadOut(); }

private:
    Function function_;
};

}  // namespace platform::tween
