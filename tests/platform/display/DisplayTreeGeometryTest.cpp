/*
 * Checks how a node's position, scale, rotation and matrix determine each other, and how bounds
 * and points are carried between the spaces of a tree. Tables of placements give the expected
 * boxes and corners, which are compared with a small tolerance where sines and cosines are
 * involved. Exact comparison is kept for values that must come out without rounding. The last
 * tests go the other way and write a width or height, which the node has to turn into a scale.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "DisplayTreeFixture.hpp"

namespace platform::display {

// The test library finds this printer through the argument's namespace, so it must stay beside the
// type and not move into the test namespace.
void PrintTo(const Rectangle& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

void PrintTo(const Point& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

}  // namespace platform::display

namespace display_test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double tolerance = 1e-9;
const double root2 = std::sqrt(2.0);

// The expected rectangle serves as the matcher's description, so a failure shows both sides in
// readable form. A part that is not a number fails, since its comparison is false.
MATCHER_P(NearRect, expected, testing::PrintToString(expected)) {
    return std::abs(arg.x - expected.x) < 1e-6 && std::abs(arg.y - expected.y) < 1e-6 &&
           std::abs(arg.width - expected.width) < 1e-6 && std::abs(arg.height - expected.height) < 1e-6;
}

MATCHER_P(NearPoint, expected, testing::PrintToString(expected)) {
    return Point::distance(arg, expected) < 1e-6;
}

MATCHER_P(NearMatrix, expected, "") {
    const double parts[] = {arg.a - expected.a, arg.b - expected.b,   arg.c - expected.c,
                            arg.d - expected.d, arg.tx - expected.tx, arg.ty - expected.ty};
    for (const double part : parts) {
        if (std::abs(part) > 1e-9) {
            *result_listener << "got (" << arg.a << ", " << arg.b << ", " << arg.c << ", " << arg.d << ", "
                             << arg.tx << ", " << arg.ty << ")";
            return false;
        }
    }
    return true;
}

// The defaults leave a node untransformed, so a table row names just the properties it changes.
struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
};

// Writes all five properties, including those left at their defaults, so earlier values of these
// do not carry over.
void place(DisplayObject& node, const Placement& placement) {
    node.setX(placement.x);
    node.setY(placement.y);
    node.setScaleX(placement.scaleX);
    node.setScaleY(placement.scaleY);
    node.setRotation(placement.rotation);
}

TEST(TransformTest, RotationIsKeptWithinAHalfTurnEachWay) {
    // Whole turns are taken off until the angle fits: 190 becomes -170 and -450 becomes -90. Both
    // 180 and -180 are within range and keep their sign.
    const std::vector<std::pair<double, double>> cases{
        {45, 45}, {190, -170}, {-190, 170}, {180, 180}, {-180, -180}, {540, 180}, {720, 0}, {-450, -90},
    };
    const auto node = Shape::create();
    for (const auto& [given, kept] : cases) {
        node->setRotation(given);
        EXPECT_DOUBLE_EQ(node->rotation(), kept) << "given " << given;
    }
    node->setRotation(nan);
    // The last valid angle of the table was -450, kept as -90, and the invalid one must not
    // replace it.
    EXPECT_DOUBLE_EQ(node->rotation(), -90);
}

TEST(TransformTest, PropertiesMakeTheMatrixAndQuarterTurnsAreExact) {
    const auto node = Shape::create();
    place(*node, {.x = 10, .y = 20, .scaleX = 2, .scaleY = 3, .rotation = 90});

    // The x axis of length 2 turns to point along y, and the y axis of length 3 to point along
    // negative x. The comparison is exact, so the tiny remainder that a computed cosine of 90
    // degrees leaves must not appear.
    EXPECT_EQ(node->matrix(), (Matrix{0, 2, -3, 0, 10, 20}));
    node->setRotation(-180);
    EXPECT_EQ(node->matrix(), (Matrix{-2, 0, 0, -3, 10, 20}));
}

TEST(TransformTest, AMatrixSetsTheProperties) {
    const auto node = Shape::create();
    const Matrix m = Matrix::createBox(2, 0.5, 30 * std::numbers::pi / 180, 5, 6);
    node->setMatrix(m);

    // Scales and rotation are worked out from the matrix and may be off by rounding, while the
    // position is copied over and must match exactly.
    EXPECT_NEAR(node->scaleX(), 2, tolerance);
    EXPECT_NEAR(node->scaleY(), 0.5, tolerance);
    EXPECT_NEAR(node->rotation(), 30, tolerance);
    EXPECT_EQ(node->x(), 5);
    EXPECT_EQ(node->y(), 6);
    EXPECT_THAT(node->matrix(), NearMatrix(m));
}

TEST(TransformTest, ASkewSurvivesAChangeOfRotation) {
    const auto node = Shape::create();
    // The y axis leans by 0.5, which scale and rotation alone cannot express, so the node has to
    // keep the skew as well.
    const Matrix sheared{1, 0, 0.5, 1, 0, 0};
    node->setMatrix(sheared);
    EXPECT_THAT(node->matrix(), NearMatrix(sheared));

    node->setRotation(90);

    // Turning must act on the sheared shape as a whole: (1, 0, 0.5, 1) becomes (0, 1, -1, 0.5).
    // Rebuilding from scale and rotation alone would lose the 0.5.
    EXPECT_THAT(node->matrix(), NearMatrix(sheared.concat(Matrix::createBox(1, 1, std::numbers::pi / 2))));
}

TEST(TransformTest, NumbersThatAreNotFiniteAreIgnoredAndAlphaIsClamped) {
    const auto node = Shape::create();
    place(*node, {.x = 1, .y = 2, .scaleX = 3, .scaleY = 4, .rotation = 0});

    node->setX(nan);
    node->setY(std::numeric_limits<double>::infinity());
    node->setScaleX(nan);
    // One bad part rejects the whole matrix. Its valid parts would otherwise set scaleY to 1 and
    // move the node to the origin, which the check below rules out.
    node->setMatrix({nan, 0, 0, 1, 0, 0});
    node->setAlpha(1.5);

    EXPECT_EQ(node->matrix(), (Matrix{3, 0, 0, 4, 1, 2}));
    EXPECT_EQ(node->alpha(), 1);
    node->setAlpha(-0.5);
    EXPECT_EQ(node->alpha(), 0);
}

struct PlacedBox {
    std::string what;
    Placement placement;
    Rectangle inParent;  // of the 100 x 50 box at the origin
    Point corner;        // where its corner (100, 50) lands in the parent

    // Names a failing case by its label instead of dumping its bytes.
    friend void PrintTo(const PlacedBox& placed, std::ostream* out) { *out << placed.what; }
};

class PlacedBoxTest : public StageFixture, public testing::TestWithParam<PlacedBox> {};

TEST_P(PlacedBoxTest, BoundsAndPointsFollowTheTransform) {
    const auto& [what, placement, inParent, corner] = GetParam();
    // The parent sits at (5, 7) on the stage, scaled by 2, so that global and parent space differ.
    const auto parent = stage->addChild(sprite("parent"));
    // With this parent the moved case's corner (110, 70) lands on the stage at (5 + 220, 7 + 140),
    // which is (225, 147).
    place(*parent, {.x = 5, .y = 7, .scaleX = 2, .scaleY = 2});
    const auto node = parent->addChild(box("box", 0, 0, 100, 50));
    place(*node, placement);

    EXPECT_THAT(node->getBounds(parent.get()), NearRect(inParent));
    // Width and height are those of the upright box in the parent's space, so a turned node
    // reports more or less than its own 100 x 50. The parent's scale of 2 does not enter.
    EXPECT_NEAR(node->width(), inParent.width, 1e-9);
    EXPECT_NEAR(node->height(), inParent.height, 1e-9);
    // Without a target space the bounds are given in the node's own space, where no placement
    // shows.
    EXPECT_THAT(node->getBounds(nullptr), NearRect(Rectangle{0, 0, 100, 50}));

    const Point global = node->localToGlobal({100, 50});
    EXPECT_THAT(global, NearPoint(Point{5 + 2 * corner.x, 7 + 2 * corner.y}));
    EXPECT_THAT(node->globalToLocal(global), NearPoint(Point{100, 50}));
    EXPECT_THAT(parent->globalToLocal(global), NearPoint(corner));
}

// In the last row the scales make the box 200 x 150. A turn of -90 sends its far corner to (150,
// -200), and the position moves that to (153, -196). The box then reaches from there back to the
// node's position at (3, 4).
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacedBoxTest,
    testing::Values(PlacedBox{"moved", {.x = 10, .y = 20}, {10, 20, 100, 50}, {110, 70}},
                    PlacedBox{"scaled", {.scaleX = 2, .scaleY = 0.5}, {0, 0, 200, 25}, {200, 25}},
                    PlacedBox{"flipped", {.scaleX = -1}, {-100, 0, 100, 50}, {-100, 50}},
                    PlacedBox{"quarterTurn", {.rotation = 90}, {-50, 0, 50, 100}, {-50, 100}},
                    PlacedBox{"halfTurnMoved", {.x = 100, .rotation = 180}, {0, -50, 100, 50}, {0, -50}},
                    PlacedBox{"eighthTurn",
                              {.rotation = 45},
                              {-50 / root2, 0, 150 / root2, 150 / root2},
                              {50 / root2, 150 / root2}},
                    PlacedBox{"everything",
                              {.x = 3, .y = 4, .scaleX = 2, .scaleY = 3, .rotation = -90},
                              {3, -196, 150, 200},
                              {153, -196}}),
    [](const auto& info) { return info.param.what; });

// stage > outer (x 10, turned 45) > inner (turned -45) > box 100 x 50
class NestedBoundsTest : public StageFixture, public testing::Test {
protected:
    void SetUp() override {
        outer->setX(10);
        outer->setRotation(45);
        inner->setRotation(-45);
        stage->addChild(outer)->addChild(inner)->addChild(shape);
    }

    std::shared_ptr<Sprite> outer = sprite("outer");
    std::shared_ptr<Sprite> inner = sprite("inner");
    std::shared_ptr<Shape> shape = box("box", 0, 0, 100, 50);
};

TEST_F(NestedBoundsTest, BoundsInAnotherSpaceFollowTheWholeTransformNotTheParentsBoxes) {
    // The two turns cancel: in the stage's space the box is upright again, not the box of a box.
    EXPECT_THAT(outer->getBounds(stage.get()), NearRect(Rectangle{10, 0, 100, 50}));
    EXPECT_THAT(shape->getBounds(stage.get()), NearRect(Rectangle{10, 0, 100, 50}));
    EXPECT_THAT(outer->getBounds(shape.get()), NearRect(Rectangle{0, 0, 100, 50}));
    // Only the inner turn applies in the outer node's own space, so the box is tilted here. Its
    // corner (100, 0) rises to y -100 / root2 and its corner (0, 50) sinks to 50 / root2, which
    // gives the height of 150 / root2.
    EXPECT_THAT(outer->getBounds(outer.get()),
                NearRect(Rectangle{0, -100 / root2, 150 / root2, 150 / root2}));
}

TEST_F(NestedBoundsTest, ContainersUniteTheirChildrenVisibleOrNot) {
    // The hidden box spans x -20 to -10 and y 60 to 70. United with the 100 x 50 box that makes
    // 120 x 70, so invisible children count in full.
    const auto hidden = inner->addChild(box("hidden", -20, 60, 10, 10));
    hidden->setVisible(false);

    EXPECT_THAT(inner->getBounds(inner.get()), NearRect(Rectangle{-20, 0, 120, 70}));
    EXPECT_EQ(sprite("empty")->getBounds(stage.get()), Rectangle{});
}

TEST(StrokeBoundsTest, GetBoundsCountsStrokesAndGetRectDoesNot) {
    const auto shape = Shape::create();
    // Half of the line's thickness of 10 lies outside the rectangle, which adds 5 on each side.
    shape->graphics().lineStyle(10);
    shape->graphics().drawRect(0, 0, 100, 50);

    EXPECT_EQ(shape->getBounds(nullptr), (Rectangle{-5, -5, 110, 60}));
    EXPECT_EQ(shape->getRect(nullptr), (Rectangle{0, 0, 100, 50}));
    EXPECT_EQ(shape->width(), 110);
}

struct Resize {
    std::string what;
    Placement placement;
    double width;
    double expectedScaleX;  // NaN: the width that results is checked instead
    double expectedWidth;

    friend void PrintTo(const Resize& resize, std::ostream* out) { *out << resize.what; }
};

class ResizeTest : public testing::TestWithParam<Resize> {};

TEST_P(ResizeTest, WritingTheWidthRescalesTheNode) {
    const auto& [what, placement, width, expectedScaleX, expectedWidth] = GetParam();
    const auto node = box("box", 0, 0, 100, 50);
    place(*node, placement);

    node->setWidth(width);

    EXPECT_NEAR(node->width(), expectedWidth, 1e-9);
    // A turned node's scale is not given in the table, so there the resulting width alone decides.
    if (!std::isnan(expectedScaleX)) {
        EXPECT_NEAR(node->scaleX(), expectedScaleX, 1e-12);
    }
    // Resizing may change scaleX and nothing else, so these two are compared exactly.
    EXPECT_EQ(node->scaleY(), placement.scaleY);
    EXPECT_EQ(node->rotation(), placement.rotation);
}

// At 30 degrees the width is 86.6 times scaleX plus 25 from the height, so 120 needs a scale of
// about 1.097. At 60 degrees the height alone takes 43.3, so 10 is out of reach and the width
// stays 93.3. At 90 degrees scaleX has no influence on the width at all. A flipped node keeps its
// negative sign.
INSTANTIATE_TEST_SUITE_P(
    Widths, ResizeTest,
    testing::Values(Resize{"plain", {}, 250, 2.5, 250},
                    Resize{"scaledAlready", {.scaleX = 3, .scaleY = 2}, 50, 0.5, 50},
                    Resize{"flippedStaysFlipped", {.scaleX = -1}, 50, -0.5, 50},
                    Resize{"turned", {.rotation = 30}, 120, nan, 120},
                    Resize{"quarterTurnCannot", {.rotation = 90}, 10, 1, 50},
                    Resize{"narrowerThanTheHeightTakes", {.rotation = 60}, 10, 1, 93.30127018922193},
                    Resize{"negativeIgnored", {}, -5, 1, 100}, Resize{"notANumberIgnored", {}, nan, 1, 100}),
    [](const auto& info) { return info.param.what; });

TEST(ResizeTest, HeightRescalesTheOtherAxisAndEmptyNodesStayAsTheyAre) {
    const auto node = box("box", 0, 0, 100, 50);
    node->setHeight(20);
    EXPECT_EQ(node->scaleY(), 0.4);
    EXPECT_EQ(node->scaleX(), 1);

    const auto empty = Sprite::create();
    // An empty node has a width of 0 at any scale, so there is nothing to divide by and the scale
    // has to stay.
    empty->setWidth(100);
    EXPECT_EQ(empty->scaleX(), 1);
}

}  // namespace
}  // namespace display_test
