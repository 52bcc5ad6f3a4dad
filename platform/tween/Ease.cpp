/*
 * Supplies easing curves as plain functions of t and wraps them into Ease objects. out() and
 * inOut() mirror an in curve, so one formula serves a family; bounce goes the other way, with its
 * out curve written down and its in curve mirrored from it. Overshoot and period are template
 * arguments, which keeps a curve a bare function pointer that the lambdas can capture.
 */
#include "platform/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace platform::tween {

namespace {

using Curve = double (*)(double);

constexpr double overshoot = 1.70158;
constexpr double elasticPeriod = 0.3;

// Every family is written once as its "in" curve; out and inOut are derived from it.
Ease in(Curve curve) {
    return Ease(curve);
}
// Mirrors the curve in both time and value: the square at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
Ease out(Curve curve) {
    return Ease([curve](double t) { return 1 - curve(1 - t); });
}
// Each half plays the curve at double speed and half height, so they meet at 0.5 provided curve(1)
// is 1. The square gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
Ease inOut(Curve curve) {
    return Ease([curve](double t) { return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; });
}

double power(double t, int n) {
    double result = 1;
    for (int i = 0; i < n; ++i)
        result *= t;
    return result;
}

// Pinned at 1: cos(pi / 2) is not quite 0 in floating point.
double sine(double t) {
    return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi / 2);
}
// Pinned at the ends: 2^-10 at t = 0 would make a tween never quite start from its start value.
double expo(double t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.0, 10 * (t - 1));
}
// Needs t within 0..1, as a value above 1 would put a negative number under the root and yield
// NaN.
double circ(double t) {
    return 1 - std::sqrt(1 - t * t);
}

// Pinned at 1: (S + 1) - S is not exactly 1 in floating point.
template <double S>
double back(double t) {
    // The bracket is negative while t < S / (S + 1), about 0.63 for S = 1.70158, which makes the
    // dip below 0.
    return t >= 1 ? 1 : t * t * ((S + 1) * t - S);
}

template <double Period>
double elastic(double t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // With amplitude 1 the phase shift is a quarter period.
    const double u = t - 1;
    // At t = 1, u is 0 and the sine of minus a quarter turn is -1, so the formula runs into the
    // pinned 1.
    return -std::pow(2.0, 10 * u) * std::sin((u - Period / 4) * 2 * std::numbers::pi / Period);
}

// Four parabolas that meet at 1. The first reaches 1 at t = 1 / 2.75 because k is 2.75 squared;
// the later ones bottom out mid-arc at 0.75, 0.9375 and 0.984375.
double bounceOutCurve(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75)
        return k * t * t;
    if (t < 2 / 2.75)
        return k * power(t - 1.5 / 2.75, 2) + 0.75;
    if (t < 2.5 / 2.75)
        return k * power(t - 2.25 / 2.75, 2) + 0.9375;
    return k * power(t - 2.625 / 2.75, 2) + 0.984375;
}
double bounce(double t) {
    return 1 - bounceOutCurve(1 - t);
}

}  // namespace

Ease Ease::linear() {
    return Ease([](double t) { return t; });
}

Ease Ease::quadIn() {
    return in([](double t) { return power(t, 2); });
}
Ease Ease::quadOut() {
    return out([](double t) { return power(t, 2); });
}
Ease Ease::quadInOut() {
    return inOut([](double t) { return power(t, 2); });
}
Ease Ease::cubicIn() {
    return in([](double t) { return power(t, 3); });
}
Ease Ease::cubicOut() {
    return out([](double t) { return power(t, 3); });
}
Ease Ease::cubicInOut() {
    return inOut([](double t) { return power(t, 3); });
}
Ease Ease::quartIn() {
    return in([](double t) { return power(t, 4); });
}
Ease Ease::quartOut() {
    return out([](double t) { return power(t, 4); });
}
Ease Ease::quartInOut() {
    return inOut([](double t) { return power(t, 4); });
}
Ease Ease::quintIn() {
    return in([](double t) { return power(t, 5); });
}
Ease Ease::quintOut() {
    return out([](double t) { return power(t, 5); });
}
Ease Ease::quintInOut() {
    return inOut([](double t) { return power(t, 5); });
}
Ease Ease::sineIn() {
    return in(sine);
}
Ease Ease::sineOut() {
    return out(sine);
}
Ease Ease::sineInOut() {
    return inOut(sine);
}
Ease Ease::expoIn() {
    return in(expo);
}
Ease Ease::expoOut() {
    return out(expo);
}
Ease Ease::expoInOut() {
    return inOut(expo);
}
Ease Ease::circIn() {
    return in(circ);
}
Ease Ease::circOut() {
    return out(circ);
}
Ease Ease::circInOut() {
    return inOut(circ);
}
Ease Ease::backIn() {
    return in(back<overshoot>);
}
Ease Ease::backOut() {
    return out(back<overshoot>);
}
Ease Ease::backInOut() {
    // inOut() halves the dip along with the height, so the larger constant, about 2.59, keeps it
    // near 10 %.
    return inOut(back<overshoot * 1.525>);
}
Ease Ease::elasticIn() {
    return in(elastic<elasticPeriod>);
}
Ease Ease::elasticOut() {
    return out(elastic<elasticPeriod>);
}
Ease Ease::elasticInOut() {
    return inOut(elastic<elasticPeriod * 1.5>);
}
Ease Ease::bounceIn() {
    return in(bounce);
}
Ease Ease::bounceOut() {
    return Ease(bounceOutCurve);
}
Ease Ease::bounceInOut() {
    return inOut(bounce);
}

}  // namespace platform::tween
