/*
 * Checks a recorder of vector drawing calls from three sides: the commands it stores, the bounds
 * it reports and the points it counts as hit. Drawing calls append path and style commands, and
 * bounds and hitTest answer from what was drawn under the current fill and line style. Much
 * depends on the pen, which starts at (0, 0), moves with each path call and returns to a contour's
 * start when a fill is closed. Expected values are chosen close to an edge, so a small error in
 * geometry changes the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Graphics.hpp"
#include "support/ErrorText.hpp"

namespace platform::display {
namespace {

using test_support::errorText;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands in the tests both for a coordinate that must be refused and for a thickness that switches
// the line off.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(GraphicsCommandTest, ShapesAreRecordedAsTheirPathsAndStylesAsGiven) {
    Graphics graphics;
    // Only the low 24 bits of the colour are kept, giving 0xFF8800, and the alpha of 2 is limited
    // to 1.
    graphics.beginFill(0x12FF8800, 2);
    // The thickness is limited to 255.
    graphics.lineStyle(300, 0x00FF00, 0.5);
    graphics.drawRect(10, 20, 30, 40);
    // A thickness that is not a number is no error: it records a default line style.
    graphics.lineStyle(nan);
    graphics.endFill();

    LineStyle thick;
    thick.thickness = 255;
    thick.colour = 0x00FF00;
    thick.alpha = 0.5;
    // The rectangle becomes one move and four lines through (40, 20), (40, 60) and (10, 60), back
    // to (10, 20), so the contour is closed explicitly.
    EXPECT_THAT(
        graphics.commands(),
        ElementsAre(GraphicsCommand{command::BeginFill{SolidFill{0xFF8800, 1}}},
                    GraphicsCommand{command::SetLineStyle{thick}}, GraphicsCommand{command::MoveTo{{10, 20}}},
                    GraphicsCommand{command::LineTo{{40, 20}}}, GraphicsCommand{command::LineTo{{40, 60}}},
                    GraphicsCommand{command::LineTo{{10, 60}}}, GraphicsCommand{command::LineTo{{10, 20}}},
                    GraphicsCommand{command::SetLineStyle{}}, GraphicsCommand{command::EndFill{}}));
}

TEST(GraphicsCommandTest, GradientsKeepOneStopPerEntryAndRefuseListsThatDoNotMatch) {
    Graphics graphics;
    const Matrix box = Matrix::createGradientBox(100, 50);
    // The ratios -10 and 300 lie outside the range and are stored as 0 and 255.
    graphics.beginGradientFill(GradientType::radial, {0xFF0000, 0x0000FF}, {1, 0.25}, {-10, 300}, box,
                               SpreadMethod::reflect);

    // Both std::get calls throw if the recorded command or its fill is of another kind, so the
    // test fails here and not on a wrong read.
    const auto& fill = std::get<GradientFill>(std::get<command::BeginFill>(graphics.commands().at(0)).fill);
    EXPECT_THAT(fill.stops, ElementsAre(GradientStop{0xFF0000, 1, 0}, GradientStop{0x0000FF, 0.25, 255}));
    EXPECT_EQ(fill.type, GradientType::radial);
    EXPECT_EQ(fill.matrix, box);
    EXPECT_EQ(fill.spread, SpreadMethod::reflect);

    // Too few alphas, too few ratios and three empty lists, each refused with the same message.
    const std::vector<std::function<void()>> mismatched{
        [&] {
            graphics.beginGradientFill(GradientType::linear, {1, 2}, {1}, {0, 255});
        },
        [&] {
            graphics.beginGradientFill(GradientType::linear, {1, 2}, {1, 1}, {0});
        },
        [&] { graphics.beginGradientFill(GradientType::linear, {}, {}, {}); },
    };
    for (const auto& action : mismatched) {
        EXPECT_THAT(errorText(action),
                    HasSubstr("colours, alphas and ratios must be non-empty lists of one length"));
    }
    // Only the valid gradient from the start is recorded; the refused calls added nothing.
    EXPECT_EQ(graphics.commands().size(), 1U);
}

TEST(GraphicsCommandTest, CoordinatesThatAreNotFiniteAreRefused) {
    Graphics graphics;
    // The message names the method called, so the caller can find the bad coordinate.
    EXPECT_THAT(errorText([&] { graphics.lineTo(nan, 0); }), HasSubstr("Graphics::lineTo"));
    EXPECT_THROW(graphics.drawCircle(0, 0, std::numeric_limits<double>::infinity()), std::invalid_argument);
    // The last argument, a corner size, is checked as well as the position and the extent.
    EXPECT_THROW(graphics.drawRoundRect(0, 0, 10, 10, 2, nan), std::invalid_argument);
    // drawCircle and drawRoundRect record several commands each, so the check must come before the
    // first one is stored.
    EXPECT_TRUE(graphics.commands().empty());
}

struct Drawing {
    std::string what;
    std::function<void(Graphics&)> draw;
    // The box with strokes included; empty when nothing is painted.
    std::optional<Rectangle> bounds;
    // The box of the painted paths alone, without the width of their strokes.
    std::optional<Rectangle> pathBounds;

    // GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const Drawing& drawing, std::ostream* out) { *out << drawing.what; }
};

class GraphicsBoundsTest : public testing::TestWithParam<Drawing> {};

// Compares with a small tolerance because the extremes of curves are computed in floating point.
void expectNear(const std::optional<Rectangle>& actual, const std::optional<Rectangle>& expected) {
    // A failed ASSERT returns from this helper, so below here either both boxes exist or neither
    // does.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(actual->x, expected->x, 1e-9);
        EXPECT_NEAR(actual->y, expected->y, 1e-9);
        EXPECT_NEAR(actual->width, expected->width, 1e-9);
        EXPECT_NEAR(actual->height, expected->height, 1e-9);
    }
}

TEST_P(GraphicsBoundsTest, BoundsHoldWhatIsPaintedAndNoMore) {
    Graphics graphics;
    GetParam().draw(graphics);

    expectNear(graphics.bounds(), GetParam().bounds);
    // The same drawing is asked again without strokes, so a stroke that leaks into the path box
    // shows up.
    expectNear(graphics.bounds(Extent::withoutStrokes), GetParam().pathBounds);
}

const Rectangle unitSquare{0, 0, 100, 100};

// The last argument turns each case's name into the test's name, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Drawings, GraphicsBoundsTest,
                         testing::Values(Drawing{"filledRect",
                                                 [](Graphics& g) {
                                                     g.beginFill(0);
                                                     g.drawRect(10, 20, 30, 40);
                                                 },
                                                 Rectangle{10, 20, 30, 40}, Rectangle{10, 20, 30, 40}},
                                         Drawing{"rectDrawnBackwards",
                                                 [](Graphics& g) {
                                                     g.beginFill(0);
                                                     // Negative sizes run from 10 back to 0, and the box
                                                     // is reported with positive width and height.
                                                     g.drawRect(10, 10, -10, -10);
                                                 },
                                                 Rectangle{0, 0, 10, 10}, Rectangle{0, 0, 10, 10}},
                                         Drawing{"strokedRect",
                                                 [](Graphics& g) {
                                                     g.lineStyle(4);
                                                     // Half of the thickness of 4 lies on each side: the
                                                     // left edge is 10 - 2 = 8 and the width 30 + 4 = 34.
                                                     g.drawRect(10, 20, 30, 40);
                                                 },
                                                 Rectangle{8, 18, 34, 44}, Rectangle{10, 20, 30, 40}},
                                         Drawing{"hairlineHasNoHeightButStillCounts",
                                                 [](Graphics& g) {
                                                     // A thickness of 0 still paints, so the box exists
                                                     // although its height is 0, and it adds nothing to
                                                     // the path's size.
                                                     g.lineStyle(0);
                                                     g.moveTo(0, 5);
                                                     g.lineTo(100, 5);
                                                 },
                                                 Rectangle{0, 5, 100, 0}, Rectangle{0, 5, 100, 0}},
                                         Drawing{"circle",
                                                 [](Graphics& g) {
                                                     g.beginFill(0);
                                                     // Centre 50 and radius 50 touch the unit square on
                                                     // all four sides.
                                                     g.drawCircle(50, 50, 50);
                                                 },
                                                 unitSquare, unitSquare},
                                         Drawing{"ellipse",
                                                 [](Graphics& g) {
                                                     g.beginFill(0);
                                                     // Unlike drawCircle, this takes the corner of the
                                                     // surrounding box and its size, not a centre.
                                                     g.drawEllipse(0, 0, 100, 40);
                                                 },
                                                 Rectangle{0, 0, 100, 40}, Rectangle{0, 0, 100, 40}},
                                         Drawing{"roundRect",
                                                 [](Graphics& g) {
                                                     g.beginFill(0);
                                                     g.drawRoundRect(0, 0, 100, 100, 30);
                                                 },
                                                 unitSquare, unitSquare},
                                         Drawing{"quadraticPeakNotItsControlPoint",
                                                 [](Graphics& g) {
                                                     g.beginFill(0);
                                                     // From the pen at (0, 0), the height is 200t(1 - t),
                                                     // which peaks at 50 when t is 0.5, half the control
                                                     // point's 100.
                                                     g.curveTo(50, 100, 100, 0);
                                                 },
                                                 Rectangle{0, 0, 100, 50}, Rectangle{0, 0, 100, 50}},
                                         Drawing{"cubicPeakNotItsControlPoints",
                                                 [](Graphics& g) {
                                                     g.lineStyle(2);
                                                     // The height is 300t(1 - t), at most 75. The stroke
                                                     // of 2 adds 1 on each side, so the box runs from -1
                                                     // to 101 across and from -1 to 76 down.
                                                     g.cubicCurveTo(0, 100, 100, 100, 100, 0);
                                                 },
                                                 Rectangle{-1, -1, 102, 77}, Rectangle{0, 0, 100, 75}},
                                         Drawing{"unpaintedPathsCountForNothing",
                                                 [](Graphics& g) {
                                                     g.moveTo(-50, -50);
                                                     // Drawn before any fill or line style is set, so it
                                                     // leaves no trace in the bounds.
                                                     g.lineTo(10, 10);
                                                     g.beginFill(0);
                                                     g.drawRect(0, 0, 5, 5);
                                                 },
                                                 Rectangle{0, 0, 5, 5}, Rectangle{0, 0, 5, 5}},
                                         Drawing{"nothing", [](Graphics& g) { g.moveTo(3, 4); }, std::nullopt,
                                                 std::nullopt}),
                         [](const auto& info) { return info.param.what; });

struct Probe {
    double x, y;
    bool hit;
};

// Adds the point to each failure, since one call checks several.
void expectHits(const Graphics& graphics, const std::vector<Probe>& probes) {
    for (const auto& [x, y, hit] : probes) {
        EXPECT_EQ(graphics.hitTest({x, y}), hit) << "at (" << x << ", " << y << ")";
    }
}

TEST(GraphicsHitTest, ContoursOfOneFillCutHolesAndSeparateFillsDoNot) {
    Graphics ring;
    ring.beginFill(0);
    ring.drawRect(0, 0, 100, 100);
    // Still the same fill, so the inner square is a second contour: a point inside both is crossed
    // out and becomes a hole.
    ring.drawRect(25, 25, 50, 50);
    expectHits(ring, {{10, 10, true}, {50, 50, false}, {150, 50, false}});

    Graphics stacked;
    stacked.beginFill(0);
    stacked.drawRect(0, 0, 100, 100);
    // A new fill starts here and is tested on its own, so the inner square covers its area instead
    // of cutting it out.
    stacked.beginFill(0xFFFFFF);
    stacked.drawRect(25, 25, 50, 50);
    expectHits(stacked, {{10, 10, true}, {50, 50, true}});
}

TEST(GraphicsHitTest, CurvedOutlinesAreFollowedClosely) {
    Graphics graphics;
    graphics.beginFill(0);
    graphics.curveTo(50, 100, 100, 0);
    graphics.endFill();
    // The curve peaks at (50, 50), so the first two points lie just either side of it. At x = 5 it
    // has only reached 9.5, which leaves (5, 20) outside.
    expectHits(graphics, {{50, 49.9, true}, {50, 50.1, false}, {5, 20, false}});

    Graphics disc;
    disc.beginFill(0);
    disc.drawCircle(0, 0, 100);
    // (70, 70) is about 98.99 from the centre and (71, 71) about 100.4, either side of the radius.
    expectHits(disc, {{0, 0, true}, {70, 70, true}, {71, 71, false}, {-99.9, 0, true}});

    Graphics rounded;
    rounded.beginFill(0);
    // The 40 is the full width of the corner ellipse, so the corner radius is 20. From the
    // corner's centre (20, 20), (2, 2) is about 25.5 away and (10, 10) about 14.1.
    rounded.drawRoundRect(0, 0, 100, 100, 40);
    expectHits(rounded, {{2, 2, false}, {10, 10, true}, {1, 50, true}});
}

TEST(GraphicsHitTest, StrokesAreHitWithinHalfTheirThicknessAndHairlinesWithinHalfAPixel) {
    Graphics outline;
    outline.lineStyle(10);
    outline.drawRect(0, 0, 100, 100);
    // Half of 10 is 5, on both sides of the edge. The middle misses because no fill was begun.
    expectHits(outline, {{-4.9, 50, true}, {4.9, 50, true}, {-5.1, 50, false}, {50, 50, false}});

    Graphics hairline;
    hairline.lineStyle(0);
    hairline.moveTo(0, 0);
    hairline.lineTo(100, 0);
    // A line of thickness 0 is treated as one pixel wide here: 0.4 is within half a pixel, 0.6 is
    // not.
    expectHits(hairline, {{50, 0.4, true}, {50, -0.6, false}});
}

TEST(GraphicsHitTest, AnOpenFillIsClosedForFillingEvenWithoutEndFill) {
    Graphics graphics;
    graphics.beginFill(0);
    graphics.lineTo(100, 0);
    graphics.lineTo(0, 100);

    // The missing edge is taken to run from (0, 100) to (0, 0). Points with x + y below 100 are
    // inside, so (10, 10) hits and (60, 60) does not.
    expectHits(graphics, {{10, 10, true}, {60, 60, false}});
}

TEST(GraphicsHitTest, EndFillStrokesTheClosingLineAndLeavesThePenWhereTheContourStarted) {
    Graphics graphics;
    graphics.lineStyle(2);
    graphics.beginFill(0);
    graphics.lineTo(100, 0);
    graphics.lineTo(100, 100);
    // Draws the closing line from (100, 100) to (0, 0) with the current stroke. (40, 41) is about
    // 0.7 from it, within half of 2, and (40, 45) about 3.5.
    graphics.endFill();
    // Starts from (0, 0), where closing left the pen, and runs down the left side, which is why
    // (0.5, 50) hits. From (100, 100) it would have run along y = 100.
    graphics.lineTo(0, 100);

    // (40, 41) lies just outside the triangle, on the closing line's stroke.
    expectHits(graphics, {{60, 40, true}, {40, 41, true}, {40, 45, false}, {0.5, 50, true}});
}

TEST(GraphicsHitTest, ANewFillClosesTheOpenOneAndStartsWhereItsClosingLineEnded) {
    Graphics graphics;
    graphics.beginFill(0);
    graphics.lineTo(100, 0);
    graphics.lineTo(100, 100);
    // Closes the first triangle back to (0, 0) before the new fill begins. If the pen stayed at
    // (100, 100), the next two lines would only go out and back and enclose nothing.
    graphics.beginFill(0xFF);
    graphics.lineTo(0, 100);
    graphics.lineTo(100, 100);
    graphics.endFill();

    // The triangle above the diagonal, closed back to (0, 0); then the one below it, from there.
    expectHits(graphics, {{60, 40, true}, {40, 60, true}, {150, 50, false}});
}

TEST(GraphicsHitTest, ClearForgetsTheDrawingTheStylesAndThePen) {
    Graphics graphics;
    graphics.lineStyle(4);
    graphics.beginFill(0);
    graphics.moveTo(50, 50);
    graphics.lineTo(80, 50);
    // Comes while a fill is still open, so the unfinished contour must go as well as the stored
    // commands.
    graphics.clear();

    EXPECT_TRUE(graphics.commands().empty());
    EXPECT_FALSE(graphics.bounds().has_value());
    expectHits(graphics, {{60, 50, false}});

    graphics.lineTo(10, 10);
    // The line style of 4 and the fill are gone, so this line is not painted and has no bounds.
    EXPECT_FALSE(graphics.bounds().has_value());

    graphics.clear();
    graphics.lineStyle(2);
    graphics.lineTo(10, 10);
    // The pen is back at the origin. Had it stayed at (10, 10), where the line before the second
    // clear ended, the box would have no size.
    expectNear(graphics.bounds(Extent::withoutStrokes), Rectangle{0, 0, 10, 10});
}

}  // namespace
}  // namespace platform::display
