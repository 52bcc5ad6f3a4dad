/*
 * Checks how FramePacer turns elapsed milliseconds into whole frames, carrying the remainder over
 * and capping what runs after a stall.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "sim/player/FramePacer.hpp"

namespace sim::player {
namespace {

TEST(FramePacerTest, CarriesTimeShortOfAFrameToTheNextCall) {
    FramePacer pacer;
    const double frame = 1000.0 / 24;
    EXPECT_EQ(pacer.framesDue(30, frame), 0);
    EXPECT_NEAR(pacer.untilNextFrame(frame), frame - 30, 1e-9);
    EXPECT_EQ(pacer.framesDue(30, frame), 1) << "60 ms hold one frame of 41.67";
    // 18.33 ms were left over from the 60; with 83.33 more that makes 101.67, which holds two
    // frames and leaves 18.33 again.
    EXPECT_EQ(pacer.framesDue(frame * 2, frame), 2);
    EXPECT_EQ(pacer.framesDue(-5, frame), 0) << "a clock that steps back adds nothing";
    EXPECT_EQ(pacer.framesDue(std::numeric_limits<double>::quiet_NaN(), frame), 0);
}

TEST(FramePacerTest, AStallRunsAFewFramesAndDropsTheRest) {
    FramePacer pacer(4);
    // 10,000 ms hold 250 frames of 40; the limit lets 4 run and the other 246 are dropped, not
    // owed.
    EXPECT_EQ(pacer.framesDue(10'000, 40), 4);
    EXPECT_EQ(pacer.framesDue(0, 40), 0) << "the backlog is gone";
    EXPECT_EQ(pacer.framesDue(40, 40), 1);
    EXPECT_THROW(pacer.framesDue(10, 0), std::invalid_argument);
    EXPECT_THROW(FramePacer(0), std::invalid_argument);
}

}  // namespace
}  // namespace sim::player
