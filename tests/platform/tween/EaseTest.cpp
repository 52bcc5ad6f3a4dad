/*
 * Checks the easing curves against formulas written out separately. A table pairs each ease with a
 * plain function giving the expected value, and two tests walk that table, one comparing at
 * quarter points within a small tolerance, the other demanding exactly 0 and 1 at the ends. A
 * third checks the in, out and inOut forms against each other by symmetry, without the table. The
 * last covers the overshoot of the back curves and the default ease.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/tween/Ease.hpp"

namespace tween_test {
namespace {

using platform::tween::Ease;

constexpr double pi = std::numbers::pi;

// The curves written out in their usual closed forms, each independently of the library's
// in/out/inOut derivation.
double bounceOut(double t) {
    // Four parabolas, each meeting the next at height 1, since 7.5625 is 2.75 squared. The added
    // constants are the low points between bounces. At t = 0.5 the second one applies: 7.5625 *
    // (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    if (t < 1 / 2.75)
        return 7.5625 * t * t;
    if (t < 2 / 2.75)
        return 7.5625 * std::pow(t - 1.5 / 2.75, 2) + 0.75;
    if (t < 2.5 / 2.75)
        return 7.5625 * std::pow(t - 2.25 / 2.75, 2) + 0.9375;
    return 7.5625 * std::pow(t - 2.625 / 2.75, 2) + 0.984375;
}

double elasticOut(double t) {
    // The end at 1 needs its own case: the wave stands at sin(30 degrees) = 0.5 there, so the
    // formula would give 1 + 0.5 / 1024 instead of 1.
    if (t == 0 || t == 1)
        return t;
    return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * pi / 0.3) + 1;
}

double elasticInOut(double t) {
    if (t == 0 || t == 1)
        return t;
    const double u = 2 * t - 1;
    const double wave = std::sin((u - 0.1125) * 2 * pi / 0.45);
    // Both halves meet at t = 0.5: u is 0 and the wave is a quarter period behind, at -1, so
    // either side gives 0.5.
    return u < 0 ? -0.5 * std::pow(2, 10 * u) * wave : 0.5 * std::pow(2, -10 * u) * wave + 1;
}

double backInOut(double t) {
    const double s = 1.70158 * 1.525;
    const double u = 2 * t;
    if (u < 1)
        return 0.5 * u * u * ((s + 1) * u - s);
    // Shifts the second half to run from -1 to 0. At t = 0.5, v is -1 and the result is 0.5 * (-1
    // + 2) = 0.5, where the first half ends too.
    const double v = u - 2;
    return 0.5 * (v * v * ((s + 1) * v + s) + 2);
}

struct EaseCase {
    std::string name;
    Ease ease;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    double (*expected)(double);
};

std::vector<EaseCase> easeCases() {
    return {
        {"linear", Ease::linear(), [](double t) { return t; }},
        {"quadIn", Ease::quadIn(), [](double t) { return t * t; }},
        {"quadOut", Ease::quadOut(), [](double t) { return -t * (t - 2); }},
        {"quadInOut", Ease::quadInOut(),
         [](double t) { return t < 0.5 ? 2 * t * t : -0.5 * ((2 * t - 1) * (2 * t - 3) - 1); }},
        {"cubicIn", Ease::cubicIn(), [](double t) { return t * t * t; }},
        {"cubicOut", Ease::cubicOut(), [](double t) { return std::pow(t - 1, 3) + 1; }},
        {"cubicInOut", Ease::cubicInOut(),
         [](double t) { return t < 0.5 ? 4 * t * t * t : 0.5 * (std::pow(2 * t - 2, 3) + 2); }},
        {"quartIn", Ease::quartIn(), [](double t) { return std::pow(t, 4); }},
        {"quartOut", Ease::quartOut(), [](double t) { return 1 - std::pow(t - 1, 4); }},
        {"quartInOut", Ease::quartInOut(),
         [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : -0.5 * (std::pow(2 * t - 2, 4) - 2); }},
        {"quintIn", Ease::quintIn(), [](double t) { return std::pow(t, 5); }},
        {"quintOut", Ease::quintOut(), [](double t) { return std::pow(t - 1, 5) + 1; }},
        {"quintInOut", Ease::quintInOut(),
         [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 0.5 * (std::pow(2 * t - 2, 5) + 2); }},
        {"sineIn", Ease::sineIn(), [](double t) { return 1 - std::cos(t * pi / 2); }},
        {"sineOut", Ease::sineOut(), [](double t) { return std::sin(t * pi / 2); }},
        {"sineInOut", Ease::sineInOut(), [](double t) { return -0.5 * (std::cos(pi * t) - 1); }},
        {"expoIn", Ease::expoIn(), [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }},
        {"expoOut", Ease::expoOut(), [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
        {"expoInOut", Ease::expoInOut(),
         [](double t) {
             // Without this the ends would be off by 0.5 / 1024, as 2^-10 is small but not zero.
             if (t == 0 || t == 1)
                 return t;
             return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1))
                            : 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
         }},
        {"circIn", Ease::circIn(), [](double t) { return 1 - std::sqrt(1 - t * t); }},
        {"circOut", Ease::circOut(), [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
        {"circInOut", Ease::circInOut(),
         [](double t) {
             return t < 0.5 ? -0.5 * (std::sqrt(1 - 4 * t * t) - 1)
                            : 0.5 * (std::sqrt(1 - std::pow(2 * t - 2, 2)) + 1);
         }},
        {"backIn", Ease::backIn(), [](double t) { return t * t * (2.70158 * t - 1.70158); }},
        {"backOut", Ease::backOut(),
         [](double t) { return (t - 1) * (t - 1) * (2.70158 * (t - 1) + 1.70158) + 1; }},
        {"backInOut", Ease::backInOut(), backInOut},
        {"elasticIn", Ease::elasticIn(), [](double t) { return 1 - elasticOut(1 - t); }},
        {"elasticOut", Ease::elasticOut(), elasticOut},
        {"elasticInOut", Ease::elasticInOut(), elasticInOut},
        {"bounceIn", Ease::bounceIn(), [](double t) { return 1 - bounceOut(1 - t); }},
        {"bounceOut", Ease::bounceOut(), bounceOut},
        {"bounceInOut", Ease::bounceInOut(),
         [](double t) {
             // Each half is a bounce squeezed to half its size. At t = 0.25 this is 0.5 * (1 -
             // bounceOut(0.5)) = 0.5 * (1 - 0.765625), about 0.117.
             return t < 0.5 ? 0.5 * (1 - bounceOut(1 - 2 * t)) : 0.5 * bounceOut(2 * t - 1) + 0.5;
         }},
    };
}

TEST(EaseTest, EveryEaseMatchesItsFormulaAtQuarterPoints) {
    for (const auto& c : easeCases()) {
        // Covers both ends, one point inside each half and the joint at 0.5. The tolerance allows
        // for the two sides rounding differently.
        for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            EXPECT_NEAR(c.ease(t), c.expected(t), 1e-12) << c.name << " at t = " << t;
        }
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (const auto& c : easeCases()) {
        // Has to hold without tolerance even for the exponential and elastic curves, whose bare
        // formulas miss an end slightly.
        EXPECT_EQ(c.ease(0), 0.0) << c.name;
        EXPECT_EQ(c.ease(1), 1.0) << c.name;
    }
}

// out(t) = 1 - in(1 - t), and inOut is point-symmetric about (0.5, 0.5).
TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    // The order in, out, inOut within a row matters, since the checks below pick the forms by
    // index.
    const std::vector<std::vector<Ease>> families = {
        {Ease::quadIn(), Ease::quadOut(), Ease::quadInOut()},
        {Ease::cubicIn(), Ease::cubicOut(), Ease::cubicInOut()},
        {Ease::quartIn(), Ease::quartOut(), Ease::quartInOut()},
        {Ease::quintIn(), Ease::quintOut(), Ease::quintInOut()},
        {Ease::sineIn(), Ease::sineOut(), Ease::sineInOut()},
        {Ease::expoIn(), Ease::expoOut(), Ease::expoInOut()},
        {Ease::circIn(), Ease::circOut(), Ease::circInOut()},
        {Ease::backIn(), Ease::backOut(), Ease::backInOut()},
        {Ease::elasticIn(), Ease::elasticOut(), Ease::elasticInOut()},
        {Ease::bounceIn(), Ease::bounceOut(), Ease::bounceInOut()},
    };
    for (std::size_t f = 0; f < families.size(); ++f) {
        const auto& family = families[f];
        for (const double t : {0.1, 0.25, 0.4, 0.7, 0.9}) {
            EXPECT_NEAR(family[1](t), 1 - family[0](1 - t), 1e-12) << "family " << f << " at " << t;
            EXPECT_NEAR(family[2](t), 1 - family[2](1 - t), 1e-12) << "family " << f << " at " << t;
        }
    }
}

TEST(EaseTest, BackOvershootsAndDefaultIsQuadOut) {
    // backIn at 0.2 is 0.04 * (2.70158 * 0.2 - 1.70158), about -0.046; backOut at 0.8 mirrors it
    // at about 1.046.
    EXPECT_LT(Ease::backIn()(0.2), 0.0);
    EXPECT_GT(Ease::backOut()(0.8), 1.0);
    EXPECT_DOUBLE_EQ(Ease::defaultEase()(0.3), Ease::quadOut()(0.3));
}

}  // namespace
}  // namespace tween_test
