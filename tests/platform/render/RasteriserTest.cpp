/*
 * Builds small display trees, draws them into bitmaps through Rasteriser and checks the pixels
 * that come out. Many scenes place their edges on whole pixels, so expectOnly can demand exact
 * colours; where alpha, blending or filtering rounds, near allows a small distance, and more
 * intricate pictures are compared through expectGolden. Drawing ignores the source node's own
 * placement and alpha, so tests that depend on a node's transform, alpha, mask or blend mode hang
 * it under a plain root sprite. The stage tests go through renderStage and saveStagePng instead.
 * Each test builds its own scene, so their order does not matter.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/Rasteriser.hpp"
#include "support/GoldenImage.hpp"
#include "support/PixelDistance.hpp"
#include "support/TempFolder.hpp"

namespace platform::render {
namespace {

using test_support::channelDistance;

using display::BitmapData;
using display::BlendMode;
using display::Matrix;
using display::Rectangle;
using display::Shape;
using display::Sprite;

// Bitmap pixels are written 0xAARRGGBB, while the colours given to graphics calls are 0xRRGGBB
// with a separate alpha. This is what an opaque 0xFF0000 fill leaves behind.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t CLEAR = 0;

// With the default colour and alpha the fill comes out as RED. Whole-number positions and sides
// keep its edges on pixel borders, so no antialiased pixels arise unless a transform adds them.
std::shared_ptr<Shape> square(double x, double y, double side, std::uint32_t colour = 0xFF0000,
                              double alpha = 1) {
    auto shape = Shape::create();
    shape->graphics().beginFill(colour, alpha);
    shape->graphics().drawRect(x, y, side, side);
    shape->graphics().endFill();
    return shape;
}

::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
    if (channelDistance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream message;
    // The stream switches to decimal for the tolerance alone; the colours read best in hex.
    message << std::hex << "0x" << actual << " is not within " << std::dec << tolerance << " of 0x"
            << std::hex << expected;
    return ::testing::AssertionFailure() << message.str();
}

// Every pixel: inside `area` it is `inside`, outside it `outside`.
void expectOnly(const BitmapData& bitmap, const Rectangle& area, std::uint32_t inside,
                std::uint32_t outside) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint32_t expected = area.contains(x, y) ? inside : outside;
            // ASSERT_EQ stops at the first wrong pixel instead of reporting hundreds, but it
            // leaves only this helper: the calling test carries on after it.
            ASSERT_EQ(bitmap.getPixel32(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

// Compares with a golden in the fixtures' render folder.
void expectGolden(const BitmapData& actual, const std::string& name) {
    test_support::expectGolden(actual, "render", name);
}

TEST(RasteriserDraw, SolidSquareLandsWhereTheMatrixPutsIt) {
    BitmapData target(16, 16, true, 0);
    // The box has scale 1, no rotation and a shift of (1, 1), which takes the square from (2, 3)
    // to (3, 4).
    Rasteriser().draw(*square(2, 3, 10), target, Matrix::createBox(1, 1, 0, 1, 1));
    expectOnly(target, {3, 4, 10, 10}, RED, CLEAR);
}

// The node handed to draw is rendered in its own coordinate space. Were any of its settings
// honoured, the square would move to x = 5, stretch to 12 wide, fade or vanish; instead it stays a
// solid 4 by 4 at the origin.
TEST(RasteriserDraw, SourceOwnTransformAlphaAndVisibilityAreNotApplied) {
    auto shape = square(0, 0, 4);
    shape->setX(5);
    shape->setScaleX(3);
    shape->setAlpha(0.2);
    shape->setVisible(false);
    BitmapData target(8, 8, true, 0);
    Rasteriser().draw(*shape, target);
    expectOnly(target, {0, 0, 4, 4}, RED, CLEAR);
}

TEST(RasteriserDraw, DescendantTransformsNest) {
    // A quarter turn about the origin, then 10 across: (x, y) lands on (10 - y, x).
    auto outer = Sprite::create();
    outer->setX(10);
    outer->setRotation(90);
    auto inner = outer->addChild(Sprite::create());
    inner->setScaleX(2);
    auto shape = inner->addChild(square(1, 0, 2));
    shape->setY(1);
    // The extra root is needed because draw ignores the transform of the node it is given. Drawing
    // outer directly would lose its shift and its quarter turn.
    auto root = Sprite::create();
    root->addChild(outer);
    BitmapData target(16, 16, true, 0);
    Rasteriser().draw(*root, target);
    // The square is 1..3 by 1..3 in the inner sprite, 2..6 by 1..3 in the outer one, then 7..9 by 2..6.
    expectOnly(target, {7, 2, 2, 4}, RED, CLEAR);
}

// The fill's 0.5 and the group's 0.5 multiply to 0.25, which gives an alpha byte of about 0x40.
// The colour stays full red because getPixel32 returns it unpremultiplied.
TEST(RasteriserDraw, AlphaMultipliesDownTheTree) {
    auto root = Sprite::create();
    auto group = root->addChild(Sprite::create());
    group->setAlpha(0.5);
    group->addChild(square(0, 0, 4, 0xFF0000, 0.5));
    BitmapData target(4, 4, true, 0);
    Rasteriser().draw(*root, target);
    EXPECT_TRUE(near(target.getPixel32(1, 1), 0x40FF0000));
}

TEST(RasteriserDraw, TranslucentNodeIsComposedAsOnePicture) {
    // Two opaque squares overlap inside a half-transparent sprite: the overlap must not be darker.
    auto root = Sprite::create();
    auto group = root->addChild(Sprite::create());
    group->setAlpha(0.5);
    group->addChild(square(0, 0, 4, 0x0000FF));
    group->addChild(square(2, 0, 4, 0xFF0000));
    BitmapData target(6, 4, true, 0);
    Rasteriser().draw(*root, target);
    // Column 0 is blue alone, column 3 lies in the overlap and column 5 is red alone. Fading each
    // square separately would give the overlap an alpha of 0.5 + 0.5 * 0.5 = 0.75, with blue
    // showing through the red; composing the group first keeps it at 0x80 and pure red.
    EXPECT_TRUE(near(target.getPixel32(0, 1), 0x800000FF));
    EXPECT_TRUE(near(target.getPixel32(3, 1), 0x80FF0000));
    EXPECT_TRUE(near(target.getPixel32(5, 1), 0x80FF0000));
}

TEST(RasteriserDraw, ACachedNodeBlendsItsChildrenAmongThemselves) {
    // An overlay child of a cached sprite has nothing beneath it inside the cached picture, so it
    // lands on the red below as a plain grey square would.
    const auto draw = [](bool cached, BlendMode mode) {
        auto root = Sprite::create();
        root->addChild(square(0, 0, 4, 0xFF0000));
        auto holder = root->addChild(Sprite::create());
        holder->setCacheAsBitmap(cached);
        holder->addChild(square(0, 0, 4, 0x808080))->setBlendMode(mode);
        BitmapData target(4, 4, true, 0);
        Rasteriser().draw(*root, target);
        return target.getPixel32(1, 1);
    };
    EXPECT_TRUE(near(draw(true, BlendMode::overlay), draw(false, BlendMode::normal)));
    // The control case. Without the cache, overlay reaches the red: a full red channel stays full
    // and the empty green and blue stay empty, so the pixel remains red instead of turning grey.
    // If this did not differ, the check above would prove nothing.
    EXPECT_FALSE(near(draw(false, BlendMode::overlay), draw(false, BlendMode::normal)));
}

TEST(RasteriserDraw, HiddenNodesAndMasksAreNotDrawn) {
    auto root = Sprite::create();
    auto hidden = root->addChild(Sprite::create());
    hidden->setVisible(false);
    // This square would cover the whole target, so a visibility flag that failed to reach the
    // children would show up at every pixel.
    hidden->addChild(square(0, 0, 8));
    auto masked = root->addChild(square(4, 0, 4, 0x0000FF));
    // The masked square covers rows 0 to 3 and the mask starts at row 4. The mask is an ordinary
    // child of the root, so it would paint red rows if it were not left out of normal drawing.
    auto mask = root->addChild(square(0, 4, 8));
    masked->setMask(mask);
    BitmapData target(8, 8, true, 0);
    Rasteriser().draw(*root, target);
    // The masked square and its mask do not overlap: nothing shows, the mask least of all.
    expectOnly(target, {}, CLEAR, CLEAR);
}

TEST(RasteriserDraw, MaskCutsTheMaskedNodeWhereverTheMaskSits) {
    auto root = Sprite::create();
    auto masked = root->addChild(square(0, 0, 8, 0x0000FF));
    auto holder = root->addChild(Sprite::create());
    holder->setX(4);
    // The holder's shift puts the mask at 4..6 by 2..4 in root space. Mask and masked node have
    // different parents, so the mask's position has to be worked out through its own ancestors.
    // The result is blue: the mask lends its shape, not its red.
    auto mask = holder->addChild(square(0, 2, 2));
    masked->setMask(mask);
    BitmapData target(8, 8, true, 0);
    Rasteriser().draw(*root, target);
    expectOnly(target, {4, 2, 2, 2}, 0xFF0000FF, CLEAR);
}

TEST(RasteriserDraw, ClipLimitsWhatChanges) {
    BitmapData target(8, 8, true, 0xFF00FF00);
    // The clip is in target pixels and keeps columns 2 to 5 of rows 3 and 4. The green elsewhere
    // must survive, which shows that draw does not clear the target first.
    Rasteriser().draw(*square(0, 0, 8), target, {}, Rectangle{2, 3, 4, 2});
    expectOnly(target, {2, 3, 4, 2}, RED, 0xFF00FF00);
}

TEST(RasteriserDraw, DrawsOverWhatIsThere) {
    // The target is opaque, so half red over blue gives about 0x80 in both channels while alpha
    // stays 0xFF.
    BitmapData target(4, 4, false, 0xFF0000FF);
    Rasteriser().draw(*square(0, 0, 4, 0xFF0000, 0.5), target);
    EXPECT_TRUE(near(target.getPixel32(2, 2), 0xFF800080));
}

TEST(RasteriserDraw, ColourTransformAppliesToWhatWasDrawn) {
    BitmapData target(8, 4, true, 0);
    ColourTransform colour;
    colour.redMultiplier = 0.5;
    colour.blueOffset = 64;
    colour.alphaMultiplier = 0.5;
    colour.alphaOffset = 1;
    // Multipliers act before offsets: alpha is 255 * 0.5 + 1 = 128.5, red is 255 * 0.5 = 127.5,
    // and blue is 0 + 64 = 0x40. The tolerance takes up the halves.
    Rasteriser().draw(*square(0, 0, 4), target, {}, std::nullopt, false, colour);
    EXPECT_TRUE(near(target.getPixel32(1, 1), 0x81800040));
    // Nothing was drawn here: the offset does not make it appear.
    EXPECT_EQ(target.getPixel32(6, 1), CLEAR);
}

// A fresh button shows its first state. That square's own shift of 1 across and the button's shift
// of 2 down add up to (1, 2), and the larger blue square given as the second state must leave no
// trace.
TEST(RasteriserDraw, ButtonShowsItsCurrentState) {
    auto root = Sprite::create();
    auto up = square(0, 0, 2);
    up->setX(1);
    auto button = root->addChild(display::SimpleButton::create(up, square(0, 0, 4, 0x0000FF)));
    button->setY(2);
    BitmapData target(4, 4, true, 0);
    Rasteriser().draw(*root, target);
    expectOnly(target, {1, 2, 2, 2}, RED, CLEAR);
}

TEST(RasteriserDraw, TextFieldsGoToTheTextPainterInTheirOwnSpace) {
    auto root = Sprite::create();
    auto field = root->addChild(display::TextField::create());
    field->setX(2);
    field->setY(1);
    int painted = 0;
    // The painter is called with the cairo context already moved into the field's space, so a unit
    // square at its origin lands on pixel (2, 1). The address check makes sure the painter
    // receives the field in the tree, not a copy.
    const Rasteriser rasteriser([&](cairo_t* cr, const display::TextField& drawn) {
        EXPECT_EQ(&drawn, field.get());
        ++painted;
        cairo_rectangle(cr, 0, 0, 1, 1);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_fill(cr);
    });
    BitmapData target(4, 4, true, 0);
    rasteriser.draw(*root, target);
    // Counting the calls catches a field painted twice, which the opaque unit square alone would
    // hide.
    EXPECT_EQ(painted, 1);
    expectOnly(target, {2, 1, 1, 1}, RED, CLEAR);
}

TEST(RasteriserDraw, TextFieldsAreSkippedWithoutATextPainter) {
    auto root = Sprite::create();
    // The field is given text so that an empty target can only mean it was skipped, not that there
    // was nothing to write.
    root->addChild(display::TextField::create())->setText("skipped");
    BitmapData target(4, 4, true, 0);
    Rasteriser().draw(*root, target);
    expectOnly(target, {}, CLEAR, CLEAR);
}

// Red and green on the top row, blue and white below. Four distinct opaque texels make any mixing
// between neighbours visible in the result.
std::shared_ptr<BitmapData> fourColours() {
    auto data = std::make_shared<BitmapData>(2, 2);
    data->setPixel32(0, 0, 0xFFFF0000);
    data->setPixel32(1, 0, 0xFF00FF00);
    data->setPixel32(0, 1, 0xFF0000FF);
    data->setPixel32(1, 1, 0xFFFFFFFF);
    return data;
}

// Holds the two smoothing switches, one passed to draw and one set on the bitmap node, and whether
// neighbouring texels are expected to mix.
struct SmoothingCase {
    const char* name;
    bool drawSmoothing;
    bool nodeSmoothing;
    bool filtered;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SmoothingCase. Without it, failures would show the parameter as raw bytes.
void PrintTo(const SmoothingCase& c, std::ostream* out) {
    *out << c.name;
}

class RasteriserBitmap : public ::testing::TestWithParam<SmoothingCase> {};

TEST_P(RasteriserBitmap, FiltersOnlyWhenBothAllow) {
    const auto& c = GetParam();
    auto root = Sprite::create();
    auto bitmap = root->addChild(display::Bitmap::create(fourColours()));
    bitmap->setSmoothing(c.nodeSmoothing);
    BitmapData target(8, 8, true, 0);
    // Scaling 2 by 2 texels by 4 fills the 8 by 8 target, so each texel covers a block of 4 by 4
    // pixels when nothing is filtered.
    Rasteriser().draw(*root, target, Matrix::createBox(4, 4), std::nullopt, c.drawSmoothing);
    // Corners keep their texel either way (padded edges, not faded into nothing).
    EXPECT_TRUE(near(target.getPixel32(0, 0), 0xFFFF0000));
    EXPECT_TRUE(near(target.getPixel32(7, 7), 0xFFFFFFFF));
    // Pixel 3 samples 0.875 texels across, 0.375 of the way from red to green.
    EXPECT_TRUE(near(target.getPixel32(3, 0), c.filtered ? 0xFF9F6000 : 0xFFFF0000));
    // The mirror of pixel 3: its centre is 4.5 / 4 = 1.125 texels across, 0.625 of the way from
    // red to green. Unfiltered, it already belongs to the green texel.
    EXPECT_TRUE(near(target.getPixel32(4, 0), c.filtered ? 0xFF609F00 : 0xFF00FF00));
}

INSTANTIATE_TEST_SUITE_P(Smoothing, RasteriserBitmap,
                         ::testing::Values(SmoothingCase{"neither", false, false, false},
                                           SmoothingCase{"drawOnly", true, false, false},
                                           SmoothingCase{"nodeOnly", false, true, false},
                                           SmoothingCase{"both", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasteriserBitmapData, DisposedBitmapDrawsNothing) {
    auto data = fourColours();
    auto root = Sprite::create();
    root->addChild(display::Bitmap::create(data));
    // Disposed only after the node has been given the data, so the rasteriser meets a node whose
    // pixels are gone and must pass over it without failing.
    data->dispose();
    BitmapData target(2, 2, true, 0);
    Rasteriser().draw(*root, target);
    expectOnly(target, {}, CLEAR, CLEAR);
}

// The covered rectangle lists whole rows, which works because each case ends up an odd number of
// pixels thick around a pixel centre.
struct LineCase {
    const char* name;
    double thickness;
    display::LineScaleMode scaleMode;
    Rectangle covered;  // rows fully covered
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class RasteriserLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(RasteriserLine, WidthFollowsScaleUnlessItMustNot) {
    const auto& c = GetParam();
    auto shape = Shape::create();
    // No caps, so the line ends exactly at its end points; four times larger, it runs from x = 0
    // to x = 16, the full width of the target.
    shape->graphics().lineStyle(c.thickness, 0xFF0000, 1, false, c.scaleMode, display::CapsStyle::none);
    shape->graphics().moveTo(0, 2.625);
    shape->graphics().lineTo(4, 2.625);
    BitmapData target(16, 16, true, 0);
    // Four times larger: the line runs along y = 10.5.
    Rasteriser().draw(*shape, target, Matrix::createBox(4, 4));
    // Centred on 10.5, a width of 1 covers row 10, and a width of 3 covers rows 9 to 11. The
    // scaled case reaches 3 as 0.75 * 4, the unscaled one keeps its 3, and a thickness of 0 still
    // draws one pixel.
    expectOnly(target, c.covered, RED, CLEAR);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RasteriserLine,
    ::testing::Values(LineCase{"hairline", 0, display::LineScaleMode::normal, {0, 10, 16, 1}},
                      LineCase{"unscaled", 3, display::LineScaleMode::none, {0, 9, 16, 3}},
                      LineCase{"scaled", 0.75, display::LineScaleMode::normal, {0, 9, 16, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasteriserFill, ContourInsideAnotherIsAHole) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 6, 6);
    // Drawn before endFill, this rectangle becomes a second contour of the same fill. Given a fill
    // of its own it would simply paint over the first.
    shape->graphics().drawRect(2, 2, 2, 2);
    shape->graphics().endFill();
    BitmapData target(6, 6, true, 0);
    Rasteriser().draw(*shape, target);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool hole = x >= 2 && x < 4 && y >= 2 && y < 4;
            ASSERT_EQ(target.getPixel32(x, y), hole ? CLEAR : RED) << x << ", " << y;
        }
    }
}

TEST(RasteriserFill, EndFillClosesTheContour) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().moveTo(0, 0);
    shape->graphics().lineTo(4, 0);
    shape->graphics().lineTo(4, 4);
    shape->graphics().lineTo(0, 4);
    // The left edge from (0, 4) back to (0, 0) is never drawn; ending the fill has to supply it.
    shape->graphics().endFill();
    BitmapData target(4, 4, true, 0);
    Rasteriser().draw(*shape, target);
    expectOnly(target, {0, 0, 4, 4}, RED, CLEAR);
}

TEST(RasteriserFill, StrokeLiesOverItsFill) {
    auto shape = Shape::create();
    shape->graphics().lineStyle(2, 0xFF0000);
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(1, 1, 8, 8);
    shape->graphics().endFill();
    BitmapData target(10, 10, true, 0);
    Rasteriser().draw(*shape, target);
    EXPECT_EQ(target.getPixel32(1, 5), RED);
    EXPECT_EQ(target.getPixel32(5, 5), 0xFF0000FFu);
}

TEST(RasteriserFill, CurvesTraceTheCircle) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawCircle(16, 16, 12);
    shape->graphics().endFill();
    BitmapData target(32, 32, true, 0);
    Rasteriser().draw(*shape, target);
    double covered = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The alpha byte over 255 is the part of the pixel covered, so antialiased edge pixels
            // count as fractions and the sum is the area of the shape.
            covered += (target.getPixel32(x, y) >> 24) / 255.0;
        }
    }
    // The exact area is about 452.4, and 4 is under one percent of it. Replacing the curves by a
    // coarse polygon would lose more than that.
    EXPECT_NEAR(covered, 3.14159265 * 12 * 12, 4);
    EXPECT_EQ(target.getPixel32(16, 16), RED);
    // Even the nearest corner of this pixel, (7, 7), is about 12.7 from the centre, outside the
    // radius of 12.
    EXPECT_EQ(target.getPixel32(6, 6), CLEAR);
}

TEST(RasteriserFill, QuadraticCurveEnclosesTwoThirdsOfItsTriangle) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0xFF0000);
    // There is no moveTo, so the curve starts at the origin, and endFill closes it along y = 0.
    shape->graphics().curveTo(8, 16, 16, 0);
    shape->graphics().endFill();
    BitmapData target(16, 16, true, 0);
    Rasteriser().draw(*shape, target);
    // The curve peaks at y = 8, half way to its control point.
    double covered = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            covered += (target.getPixel32(x, y) >> 24) / 255.0;
        }
    }
    // The control triangle has an area of 16 * 16 / 2 = 128, and two thirds of that is about 85.3,
    // the same as 2/3 * 16 * 8.
    EXPECT_NEAR(covered, 2.0 / 3.0 * 16 * 8, 1);
    // This pixel starts at y = 8, just past the peak, while row 6 of the same column is wholly
    // inside: at x = 9 the curve is still at 7.875.
    EXPECT_EQ(target.getPixel32(8, 8), CLEAR);
    EXPECT_EQ(target.getPixel32(8, 6), RED);
}

std::shared_ptr<Shape> gradientBar(display::GradientType type, double y) {
    auto shape = Shape::create();
    // The ratios run from 0 to 255 across the gradient box, which shares its place and size with
    // the bar drawn below it. Over 32 pixels, ratio 128 falls at about x = 16.
    shape->graphics().beginGradientFill(type, {0xFF0000, 0x00FF00, 0x0000FF}, {1, 0.5, 1}, {64, 128, 192},
                                        Matrix::createGradientBox(32, 16, 0, 0, y));
    shape->graphics().drawRect(0, y, 32, 16);
    shape->graphics().endFill();
    return shape;
}

TEST(RasteriserFill, GradientStopsSitAtTheirRatios) {
    auto root = Sprite::create();
    root->addChild(gradientBar(display::GradientType::linear, 0));
    root->addChild(gradientBar(display::GradientType::radial, 16));
    BitmapData target(32, 32, true, 0);
    Rasteriser().draw(*root, target);
    // Before the first ratio and after the last the end colours are padded out.
    EXPECT_TRUE(near(target.getPixel32(3, 8), RED));
    EXPECT_TRUE(near(target.getPixel32(28, 8), 0xFF0000FF));
    // Pixel 16's centre sits at ratio 131.5, just past the half-transparent green stop at 128;
    // colours mix unpremultiplied.
    EXPECT_TRUE(near(target.getPixel32(16, 8), 0x8600F20D));
    // The radial bar in the lower half is checked only here; the samples above all lie in the
    // linear one.
    expectGolden(target, "gradient-ratios");
}

// The outline reaches one pixel beyond the rectangle on each side, 3..45 by 5..31, so the target
// leaves room around it. The fill is translucent, so its meeting with the opaque stroke shows in
// the picture.
TEST(RasteriserGolden, RoundedRectangleWithOutline) {
    auto shape = Shape::create();
    shape->graphics().lineStyle(2, 0x202080, 1);
    shape->graphics().beginFill(0x40C040, 0.8);
    shape->graphics().drawRoundRect(4, 6, 40, 24, 16, 10);
    shape->graphics().endFill();
    auto root = Sprite::create();
    root->addChild(shape);
    BitmapData target(48, 36, true, 0);
    Rasteriser().draw(*root, target);
    expectGolden(target, "round-rect");
}

TEST(RasteriserGolden, RotatedSmoothedBitmap) {
    // A 4x4 checker of red and blue, scaled 6 and turned 30 degrees about its centre.
    auto data = std::make_shared<BitmapData>(4, 4, true, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            data->setPixel32(x, y, (x + y) % 2 == 0 ? 0xFFE02020 : 0xFF2020E0);
        }
    }
    auto bitmap = display::Bitmap::create(data, display::PixelSnapping::never, true);
    // The steps must keep this order: the centre of the 4 by 4 bitmap goes to the origin first, so
    // that scaling and turning happen about it, and only then to the middle of the target. Its
    // half diagonal is then about 17, so the turned picture fits within the 24 pixels on each
    // side.
    Matrix placed = Matrix{}.translate(-2, -2);
    placed.scale(6, 6);
    placed.rotate(30 * 3.14159265358979323846 / 180);
    placed.translate(24, 24);
    bitmap->setMatrix(placed);
    auto root = Sprite::create();
    root->addChild(bitmap);
    BitmapData target(48, 48, true, 0);
    // Both switches are on, here and in Bitmap::create, because filtering needs the two together.
    Rasteriser().draw(*root, target, {}, {}, true);
    expectGolden(target, "rotated-smoothed-bitmap");
}

TEST(RasteriserGolden, CircleMaskOverStripes) {
    auto stripes = Shape::create();
    for (int i = 0; i < 4; ++i) {
        stripes->graphics().beginFill(i % 2 == 0 ? 0xF0A020 : 0x2060F0, 1);
        stripes->graphics().drawRect(0, i * 10.0, 40, 10);
        stripes->graphics().endFill();
    }
    auto mask = Shape::create();
    // The black fill gives the mask its shape only. Added above the stripes, it would show as a
    // black disc if it were drawn like other children.
    mask->graphics().beginFill(0, 1);
    mask->graphics().drawCircle(20, 20, 14);
    mask->graphics().endFill();
    auto root = Sprite::create();
    root->addChild(stripes);
    root->addChild(mask);
    stripes->setMask(mask);
    BitmapData target(40, 40, true, 0);
    Rasteriser().draw(*root, target);
    expectGolden(target, "circle-mask");
}

struct BlendCase {
    const char* name;
    BlendMode mode;
    std::uint32_t expected;
};

void PrintTo(const BlendCase& c, std::ostream* out) {
    *out << c.name;
}

class RasteriserBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(RasteriserBlend, MixesWithWhatLiesBelow) {
    auto root = Sprite::create();
    root->addChild(square(0, 0, 4, 0x40C080));
    // The colours differ in red and green and share their blue, so each channel takes the blend
    // formula through a different range.
    root->addChild(square(0, 0, 4, 0xC04080))->setBlendMode(GetParam().mode);
    BitmapData target(4, 4, false, 0xFF000000);
    Rasteriser().draw(*root, target);
    EXPECT_TRUE(near(target.getPixel32(1, 1), GetParam().expected));
}

// Overlay darkens where the lower colour is dark and lightens where it is light.
INSTANTIATE_TEST_SUITE_P(Modes, RasteriserBlend,
                         ::testing::Values(BlendCase{"normal", BlendMode::normal, 0xFFC04080},
                                           BlendCase{"overlay", BlendMode::overlay, 0xFF60A180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasteriserStage, PngHoldsTheRenderedStage) {
    auto stage = display::Stage::create();
    stage->setStageSize(12, 10);
    // The alpha is set on a child of the stage, so it does count: half red over the blue
    // background gives about 0xFF80007F.
    stage->addChild(square(2, 2, 4))->setAlpha(0.5);
    auto shape = stage->addChild(square(0, 0, 3, 0x00FF00));
    shape->setX(8);
    shape->setY(6);
    const Rasteriser rasteriser;
    const auto rendered = rasteriser.renderStage(*stage, 0x0000FF);
    ASSERT_EQ(rendered->width(), 12);
    ASSERT_EQ(rendered->height(), 10);
    EXPECT_EQ(rendered->getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(rendered->getPixel32(9, 7), 0xFF00FF00u);
    EXPECT_TRUE(near(rendered->getPixel32(3, 3), 0xFF80007F));

    const test_support::TempFolder folder;
    const auto path = folder.path() / "stage.png";
    // Saving renders the stage again, so the loop below checks both that rendering is repeatable
    // and that the PNG loses nothing.
    rasteriser.saveStagePng(*stage, path, 0x0000FF);
    const auto read = test_support::readPng(path);
    // A null result or a wrong size has to end the test here, since the loop dereferences the
    // image and reads it by the expected size.
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->width(), 12);
    ASSERT_EQ(read->height(), 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            ASSERT_EQ(read->getPixel32(x, y), rendered->getPixel32(x, y)) << x << ", " << y;
        }
    }
}

TEST(RasteriserStage, UnwritablePathThrows) {
    auto stage = display::Stage::create();
    stage->setStageSize(2, 2);
    // The parent folder does not exist, so the file cannot be created; the failure must reach the
    // caller as an exception instead of passing silently.
    EXPECT_THROW(Rasteriser().saveStagePng(*stage, "/nonexistent-folder/stage.png"), std::runtime_error);
}

}  // namespace
}  // namespace platform::render
