/*
 * Checks where a Viewport puts a stage in a window and how it maps window points back to stage
 * points. A table of cases covers scale modes and alignments with a 1280 x 800 stage, each tested
 * both for its placement and for the reverse mapping of its corners. The last test builds the
 * viewport from a Stage instead, where the stage's own settings decide the placement.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/time/Clock.hpp"
#include "sim/player/Viewport.hpp"

namespace sim::player {
namespace {

using platform::display::Point;
using platform::display::StageAlign;
using platform::display::StageScaleMode;

TEST(ViewportTest, PlacesTheStageAsItsScaleModeAndAlignmentSay) {
    struct Case {
        const char* what;
        int windowWidth;
        int windowHeight;
        StageScaleMode mode;
        StageAlign align;
        // The picture's expected place in window pixels; x and y turn negative when the picture is
        // larger than the window and is cropped.
        double x, y, width, height;
    };
    // The stage is 1280 x 800 (16:10).
    const std::vector<Case> cases{
        {"same size", 1280, 800, StageScaleMode::showAll, StageAlign::center, 0, 0, 1280, 800},
        {"wide window letterboxed at the sides", 1600, 800, StageScaleMode::showAll, StageAlign::center, 160, 0,
         1280, 800},
        {"tall window letterboxed above and below", 640, 800, StageScaleMode::showAll, StageAlign::center, 0, 200,
         640, 400},
        {"left aligned", 1600, 800, StageScaleMode::showAll, StageAlign::left, 0, 0, 1280, 800},
        {"bottom right", 640, 800, StageScaleMode::showAll, StageAlign::bottomRight, 0, 400, 640, 400},
        {"stretched", 640, 800, StageScaleMode::exactFit, StageAlign::center, 0, 0, 640, 800},
        {"filled and cropped", 640, 800, StageScaleMode::noBorder, StageAlign::center, -320, 0, 1280, 800},
        {"filled from the top left", 640, 800, StageScaleMode::noBorder, StageAlign::topLeft, 0, 0, 1280, 800},
        {"unscaled in a small window", 640, 400, StageScaleMode::noScale, StageAlign::center, -320, -200, 1280, 800},
        {"unscaled top left", 640, 400, StageScaleMode::noScale, StageAlign::topLeft, 0, 0, 1280, 800},
    };
    // In a 640 x 800 window the ratios are 640/1280 = 0.5 and 800/800 = 1. showAll takes the
    // smaller, giving 640 x 400 with (800 - 400) / 2 = 200 above; noBorder takes the larger,
    // giving 1280 x 800 from (640 - 1280) / 2 = -320.
    for (const Case& each : cases) {
        const Viewport viewport(1280, 800, each.windowWidth, each.windowHeight, each.mode, each.align);
        EXPECT_DOUBLE_EQ(viewport.x(), each.x) << each.what;
        EXPECT_DOUBLE_EQ(viewport.y(), each.y) << each.what;
        EXPECT_DOUBLE_EQ(viewport.width(), each.width) << each.what;
        EXPECT_DOUBLE_EQ(viewport.height(), each.height) << each.what;
        // The picture's corners are the stage's.
        const Point topLeft = viewport.toStage({each.x, each.y});
        // The far corner tests the scale as well as the offset, which the top left alone would
        // not.
        const Point bottomRight = viewport.toStage({each.x + each.width, each.y + each.height});
        EXPECT_NEAR(topLeft.x, 0, 1e-9) << each.what;
        EXPECT_NEAR(topLeft.y, 0, 1e-9) << each.what;
        EXPECT_NEAR(bottomRight.x, 1280, 1e-9) << each.what;
        EXPECT_NEAR(bottomRight.y, 800, 1e-9) << each.what;
    }
}

TEST(ViewportTest, MapsWindowPointsIntoTheStageAndRefusesSizesWithoutArea) {
    const Viewport letterboxed(1280, 800, 640, 800, StageScaleMode::showAll, StageAlign::center);
    // The scale is 0.5 and the picture starts at y = 200, so y = 400 maps to (400 - 200) / 0.5 =
    // 400.
    EXPECT_EQ(letterboxed.toStage({320, 400}), (Point{640, 400}));
    // Points in the bars are not clamped to the stage: (100 - 200) / 0.5 = -200.
    EXPECT_EQ(letterboxed.toStage({0, 100}), (Point{0, -200})) << "the bars lie outside the stage";
    EXPECT_THROW(Viewport(1280, 800, 0, 800, StageScaleMode::showAll, StageAlign::center), std::invalid_argument);
    EXPECT_THROW(Viewport(0, 800, 640, 800, StageScaleMode::showAll, StageAlign::center), std::invalid_argument);
}

TEST(ViewportTest, AStageThatIsTheScreenIsLetterboxedWhateverItsAlignment) {
    platform::time::Clock::instance().reset();
    const auto stage = platform::display::Stage::create();
    stage->setStageSize(1280, 800);
    stage->setScaleMode(StageScaleMode::noScale);
    stage->setAlign(StageAlign::topLeft);
    // noScale at the top left would give x = 0 and width 1280. Instead the stage is fitted whole
    // and centred: the scale is min(800/1280, 400/800) = 0.5, the width 640 and x = (800 - 640) /
    // 2 = 80.
    const Viewport screen = Viewport::of(*stage, 800, 400);
    EXPECT_DOUBLE_EQ(screen.x(), 80);
    EXPECT_DOUBLE_EQ(screen.width(), 640);
    stage->setScaleMode(StageScaleMode::exactFit);
    EXPECT_DOUBLE_EQ(Viewport::of(*stage, 800, 400).width(), 800) << "other modes as they say";
}

}  // namespace
}  // namespace sim::player
