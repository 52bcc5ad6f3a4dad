/*
 * Checks the two tween plugins that move a node along something other than a straight line: a
 * scale and turn about a fixed pivot, and travel along a circle. Most tests hand a plugin to the
 * fixture's engine, step the clock with advanceTo and compare the node with values worked out by
 * hand. The angle arithmetic of CirclePath is tested directly, with no engine or clock. Linear
 * easing is used where a value is read midway, so that the fraction of time is also the fraction
 * of the change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TweenFixture.hpp"
#include "platform/tween/CirclePath.hpp"
#include "platform/tween/TransformAroundPoint.hpp"

namespace tween_test {
namespace {

using platform::display::Point;
using platform::display::Sprite;
using platform::tween::CirclePath;
using platform::tween::TransformAroundPoint;
using Direction = platform::tween::CirclePath::Direction;

using PluginTest = TweenFixture;

TEST_F(PluginTest, TransformAroundPointKeepsThePivotStillAtEveryStep) {
    const auto parent = Sprite::create();
    parent->addChild(node);
    node->setX(50);
    node->setY(30);
    node->setRotation(30);
    const Point pivot{80, 60};
    // The pivot is given in the parent's space, so it is taken into the node's own space once,
    // before anything moves. Mapping that same local point out through the current matrix must
    // then give the pivot again at each update.
    const Point local = node->matrix().inverted().transformPoint(pivot);
    int steps = 0;
    auto options = linear();
    options.onUpdate = [&] {
        ++steps;
        const Point at = node->matrix().transformPoint(local);
        EXPECT_NEAR(at.x, pivot.x, 1e-9) << "step " << steps;
        EXPECT_NEAR(at.y, pivot.y, 1e-9) << "step " << steps;
    };
    engine.to(node.get(), 0.2,
              {TransformAroundPoint::make(node, pivot, {.scaleX = 2, .scaleY = 0.5, .rotation = 120})},
              options);
    advanceTo(0.1);
    // Halfway in time is halfway in each value: scaleX goes 1 to 2 and reads 1.5, rotation goes 30
    // to 120 and reads 75.
    EXPECT_NEAR(node->scaleX(), 1.5, 1e-9);
    EXPECT_NEAR(node->rotation(), 75, 1e-9);
    advanceTo(1);
    // 0.2 s at 100 fps is 20 updates; the rest of the second adds none.
    EXPECT_EQ(steps, 20);
    EXPECT_NEAR(node->scaleX(), 2, 1e-9);
    EXPECT_NEAR(node->scaleY(), 0.5, 1e-9);
    EXPECT_NEAR(node->rotation(), 120, 1e-9);
}

TEST_F(PluginTest, TransformAroundPointLeavesOutValuesAlone) {
    node->setScaleY(3);
    engine.to(node.get(), 0.1, {TransformAroundPoint::make(node, {10, 10}, {.scaleX = 2})});
    advanceTo(1);
    // Compared exactly, because a value left out of the options must not be written at all, not
    // even with its own start value.
    EXPECT_EQ(node->scaleY(), 3);
    EXPECT_EQ(node->rotation(), 0);
    // The pivot (10, 10) stays put: x doubles its distance from 10, y is unchanged by scaleX.
    EXPECT_NEAR(node->x(), -10, 1e-9);
    EXPECT_NEAR(node->y(), 0, 1e-9);
}

// A direction fixes the sign of the sweep: 0 to 90 counter-clockwise is 90 - 360 = -270. A
// difference that already has that sign is kept whole, even beyond one turn, as with 720 and -450.
// Equal angles give a full turn when a direction is named but 0 for shortest.
TEST(CirclePathTest, SweepFollowsTheDirection) {
    const struct {
        double start, end;
        Direction direction;
        double sweep;
    } cases[] = {
        {0, 90, Direction::clockwise, 90},
        {0, 90, Direction::counterClockwise, -270},
        {350, 10, Direction::clockwise, 20},
        {10, 350, Direction::counterClockwise, -20},
        {0, 270, Direction::shortest, -90},
        {10, 350, Direction::shortest, -20},
        {0, 720, Direction::clockwise, 720},
        {90, 90, Direction::counterClockwise, -360},
        {0, -450, Direction::counterClockwise, -450},
        {-137, -137, Direction::clockwise, 360},
        {45, 45, Direction::shortest, 0},
        {0, -360, Direction::clockwise, 360},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CirclePath::sweep({.startAngle = c.start, .endAngle = c.end, .direction = c.direction}),
                    c.sweep, 1e-9)
            << c.start << " -> " << c.end;
    }
}

TEST_F(PluginTest, CirclePathSetsPositionFromTheAngle) {
    const CirclePath::Path path{.centre = {100, 50},
                                .radius = 20,
                                .startAngle = 0,
                                .endAngle = 90,
                                .direction = Direction::counterClockwise};
    engine.to(node.get(), 1, {CirclePath::make(node, path)}, linear());
    // The sweep is -270 degrees, so the first frame, a hundredth of the way, stands at -2.7.
    const struct { double time, angle; } cases[] = {{0.01, -2.7}, {0.5, -135}, {1, -270}};
    for (const auto& c : cases) {
        advanceTo(c.time);
        const double radians = c.angle * std::numbers::pi / 180;
        EXPECT_NEAR(node->x(), 100 + 20 * std::cos(radians), 1e-9) << c.time;
        EXPECT_NEAR(node->y(), 50 + 20 * std::sin(radians), 1e-9) << c.time;
    }
    // -270 degrees points the same way as 90, so the end is (100, 50 + 20), stated here without
    // the formula used in the loop.
    EXPECT_NEAR(node->x(), 100, 1e-9);
    EXPECT_NEAR(node->y(), 70, 1e-9);
}

TEST_F(PluginTest, CirclePathFromRunsThePathBackwards) {
    engine.from(node.get(), 1, {CirclePath::make(node, {.radius = 10, .startAngle = 0, .endAngle = 90})},
                linear());
    // The node jumps to the path's end angle, 90 degrees, before the clock has moved, and finishes
    // at the start angle, 0.
    EXPECT_NEAR(node->x(), 0, 1e-9);
    EXPECT_NEAR(node->y(), 10, 1e-9);
    advanceTo(1);
    EXPECT_NEAR(node->x(), 10, 1e-9);
    EXPECT_NEAR(node->y(), 0, 1e-9);
}

// A loop that returns to where it began: equal angles with a direction go once round per run.
TEST_F(PluginTest, RepeatingCircleLoopGoesRoundOncePerRun) {
    int repeats = 0;
    const auto loop = engine.timeline({.repeat = -1, .onRepeat = [&] { ++repeats; }});
    const CirclePath::Path path{
        .radius = 10, .startAngle = -137, .endAngle = -137, .direction = Direction::counterClockwise};
    loop->append(platform::tween::Tween::to(node.get(), 3, {CirclePath::make(node, path)}, linear()));
    const auto expectAngle = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        EXPECT_NEAR(node->x(), 10 * std::cos(radians), 1e-9) << degrees;
        EXPECT_NEAR(node->y(), 10 * std::sin(radians), 1e-9) << degrees;
    };
    // Half of a 3 s run is half a turn, counted downwards from -137.
    advanceTo(1.5);
    expectAngle(-137 - 180);
    // Two whole runs have passed; the end of one run and the start of the next are the same point,
    // so the loop shows no jump.
    advanceTo(6);
    EXPECT_EQ(repeats, 2);
    expectAngle(-137);
    advanceTo(7.5);
    expectAngle(-137 - 180);
}

}  // namespace
}  // namespace tween_test
