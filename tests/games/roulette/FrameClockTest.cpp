/*
 * Checks the roulette frame timer against a clock moved by hand, then the random, angle and
 * distance helpers. The timer and the clock are shared by the whole process, so the fixture resets
 * both around each test to keep time from leaking between them. Within a test, init() sets the
 * starting point and each update() follows an advance of the clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "games/roulette/util/MathUtil.hpp"
#include "games/roulette/util/TimeManager.hpp"
#include "platform/time/Clock.hpp"

namespace {

using brx::corvid::games::roulette::util::MathUtil;
using brx::corvid::games::roulette::util::TimeManager;
using platform::time::Clock;

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::instance().reset();
        TimeManager::reset();
    }
    void TearDown() override {
        TimeManager::reset();
        Clock::instance().reset();
    }
};

TEST_F(TimeManagerTest, EachUpdateMeasuresTheFrameSinceTheLast) {
    // Time that passes before init() must not show up in the first measurement.
    Clock::instance().advance(500);
    TimeManager::init(true);
    EXPECT_EQ(TimeManager::elapsedTimeInMilliseconds(), 0);
    Clock::instance().advance(40);
    TimeManager::update();
    EXPECT_EQ(TimeManager::elapsedTimeInMilliseconds(), 40);
    EXPECT_DOUBLE_EQ(TimeManager::elapsedTimeInSeconds(), 0.04);
    Clock::instance().advance(25);
    TimeManager::update();
    EXPECT_EQ(TimeManager::elapsedTimeInMilliseconds(), 25);
}

TEST_F(TimeManagerTest, TheRateIsTheTicksOfAtLeastOneSecond) {
    TimeManager::init(true);
    // 29 frames of 33.3 ms make about 967 ms, short of a second, so no rate exists yet.
    for (int frame = 0; frame < 29; ++frame) {
        Clock::instance().advance(1000.0 / 30);
        TimeManager::update();
    }
    EXPECT_EQ(TimeManager::fps(), 0u);
    // The extra millisecond brings the total to 1001 ms. 30 x 1000 / 1001 is 29.97, which is cut
    // to 29, not rounded.
    Clock::instance().advance(1000.0 / 30 + 1);
    TimeManager::update();
    // 30 ticks over 1001 ms.
    EXPECT_EQ(TimeManager::fps(), 29u);
}

TEST_F(TimeManagerTest, WithoutTheMeasurementNoRate) {
    TimeManager::init(false);
    // 3000 ms in all, ample for a rate if it were being measured.
    for (int frame = 0; frame < 60; ++frame) {
        Clock::instance().advance(50);
        TimeManager::update();
    }
    EXPECT_EQ(TimeManager::fps(), 0u);
}

TEST(MathUtilTest, RandRangeGivesEveryValueOfTheRangeAndNothingElse) {
    MathUtil::seed(7);
    std::map<int, int> seen;
    // About 100 draws for each of the 37 values, so a gap by chance is very unlikely, and the
    // fixed seed makes the run repeatable.
    for (int i = 0; i < 3700; ++i) {
        ++seen[MathUtil::randRange(0, 36)];
    }
    ASSERT_EQ(seen.size(), 37u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 36);
    EXPECT_EQ(MathUtil::randRange(5, 5), 5);
}

TEST(MathUtilTest, AnglesAndDistances) {
    // RAD_DEG is the factor from degrees to radians, and DEG_RAD the one from radians to degrees.
    EXPECT_DOUBLE_EQ(180 * MathUtil::RAD_DEG, M_PI);
    EXPECT_DOUBLE_EQ(M_PI * MathUtil::DEG_RAD, 180);
    struct Case {
        platform::display::Point b;
        double degrees;
    };
    // Angles are taken from the first point to the second, with positive y at 90 and negative y at
    // -90, not 270.
    for (const Case& c : {Case{{1, 0}, 0}, Case{{0, 1}, 90}, Case{{-1, 0}, 180}, Case{{0, -1}, -90},
                          Case{{1, 1}, 45}}) {
        EXPECT_DOUBLE_EQ(MathUtil::angleBetweenPoints({0, 0}, c.b), c.degrees);
    }
    EXPECT_DOUBLE_EQ(MathUtil::distanceBetweenPoints({1, 1}, {4, 5}), 5);
}

}  // namespace
