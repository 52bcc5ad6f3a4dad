/*
 * Checks that text drawn by the pango engine lands where the text field's own measurements say it
 * should. The fixture installs the engine and builds a stage; field adds black text to it, render
 * rasterises it, and inkOf reduces the picture to the bounds of its dark pixels. Those bounds are
 * compared with textWidth, textHeight and the gutters, or with a direct drawing made by drawnAt.
 * The installed engine is shared through TextEngine, so the fixture must put it in place before a
 * test and remove it afterwards.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/render/Rasteriser.hpp"

namespace platform::render {
namespace {

using display::BitmapData;
using display::TextAlign;
using display::TextField;
using display::TextFormat;

// Text starts this far inside its field's box on each side, so a field of width w leaves w - 2 * G
// for the text itself.
constexpr double G = TextField::GUTTER;
constexpr double X = 10;
constexpr double Y = 12;

// Pixels where black text has clearly landed on white.
struct Ink {
    // The minima start beyond any bitmap used here and the maxima below zero, so the first dark
    // pixel sets all four. With no ink, right stays at -1, which is what any tests.
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;  // inclusive
    int bottom = -1;
    bool any() const { return right >= 0; }
};

// One channel is enough, since black on white gives greys. The background must be light: a fully
// transparent pixel reads as 0 and would count as ink.
Ink inkOf(const BitmapData& bitmap) {
    Ink ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (((bitmap.getPixel32(x, y) >> 16) & 0xFF) < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// The engine's own drawing of `text` with its box at (x, y), on white, as ink.
Ink drawnAt(const PangoTextEngine& engine, const TextField& text, double x, double y, double boxWidth) {
    // The surface has the size of the fixture's stage, so its bounds can be compared directly with
    // those from render.
    constexpr int W = 400;
    constexpr int H = 120;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_translate(cr, x, y);
    engine.draw(cr, text.text(), text.getTextFormat(), 0, boxWidth);
    cairo_destroy(cr);
    // Cairo may still hold pending drawing, so the surface is flushed before its memory is read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Ink ink;
    for (int row = 0; row < H; ++row) {
        for (int col = 0; col < W; ++col) {
            // Rows are stride bytes apart, which may be more than W * 4. A pixel takes four bytes,
            // and byte 2 is red on a little-endian machine; the image is grey, so another colour
            // byte would serve as well.
            if (data[row * stride + col * 4 + 2] < 128) {
                ink.left = std::min(ink.left, col);
                ink.right = std::max(ink.right, col);
                ink.top = std::min(ink.top, row);
                ink.bottom = std::max(ink.bottom, row);
            }
        }
    }
    // The pixel data belongs to the surface, so this has to wait until the scan is done.
    cairo_surface_destroy(surface);
    return ink;
}

class TextDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before any field exists, so measuring and drawing both go through this engine.
        display::TextEngine::install(engine);
        stage->setStageSize(400, 120);
    }
    // Clears the shared engine, so later tests in the same process do not measure with this one.
    void TearDown() override { display::TextEngine::install(nullptr); }

    std::shared_ptr<TextField> field(const std::string& text, TextAlign align, double width, double height) {
        auto made = stage->addChild(TextField::create());
        made->setText(text);
        TextFormat format;
        format.font = "_sans";
        format.size = 20;
        format.color = 0;
        format.align = align;
        made->setTextFormat(format);
        made->setWidth(width);
        made->setHeight(height);
        made->setX(X);
        made->setY(Y);
        return made;
    }

    // The rasteriser skips text fields unless it is given a painter, so the engine's own one is
    // passed in.
    Ink render() const { return inkOf(*Rasteriser(engine->painter()).renderStage(*stage)); }

    std::shared_ptr<PangoTextEngine> engine = std::make_shared<PangoTextEngine>();
    std::shared_ptr<display::Stage> stage = display::Stage::create();
};

TEST_F(TextDrawingTest, InkLiesInsideTheMeasuredTextBoxWithinTheGutters) {
    const auto text = field("Balance 1,250", TextAlign::left, 300, 60);
    const Ink ink = render();
    ASSERT_TRUE(ink.any());
    // One pixel of slack for antialiased edges, none for a missing or doubled gutter.
    EXPECT_GE(ink.left, X + G - 1);
    EXPECT_GE(ink.top, Y + G - 1);
    EXPECT_LE(ink.right, X + G + text->textWidth() + 1);
    EXPECT_LE(ink.bottom, Y + G + text->textHeight() + 1);
    // The text fills most of its measured box, so it is the field's text at the field's size.
    EXPECT_GT(ink.right - ink.left, text->textWidth() * 0.8);
    EXPECT_GT(ink.bottom - ink.top, text->textHeight() * 0.5);
    // Exactly where the engine puts the text when its box starts at the gutters.
    const Ink expected = drawnAt(*engine, *text, X + G, Y + G, 300 - 2 * G);
    EXPECT_EQ(ink.left, expected.left);
    EXPECT_EQ(ink.top, expected.top);
    EXPECT_EQ(ink.right, expected.right);
    EXPECT_EQ(ink.bottom, expected.bottom);
}

TEST_F(TextDrawingTest, RightAlignmentMovesTheInkToTheRightGutter) {
    const auto text = field("Balance 1,250", TextAlign::left, 300, 60);
    const Ink left = render();
    TextFormat rightAligned;
    // Only the alignment is set here. The equal top and bottom checked at the end need font and
    // size to have stayed as they were.
    rightAligned.align = TextAlign::right;
    text->setTextFormat(rightAligned);
    const Ink right = render();
    ASSERT_TRUE(left.any());
    ASSERT_TRUE(right.any());
    // The free room inside the gutters. Moving from left to right alignment should shift both
    // edges of the ink by this much and nothing else.
    const double slack = 300 - 2 * G - text->textWidth();
    EXPECT_NEAR(right.left - left.left, slack, 1);
    EXPECT_NEAR(right.right - left.right, slack, 1);
    EXPECT_LE(right.right, X + 300 - G + 1);
    EXPECT_EQ(right.top, left.top);
    EXPECT_EQ(right.bottom, left.bottom);
}

TEST_F(TextDrawingTest, WrappedTextBreaksWithinTheGuttersAsMeasured) {
    const auto text = field("Deal the cards again", TextAlign::left, 90, 110);
    text->setWordWrap(true);
    // Without a real line break the checks below would say nothing about wrapping.
    ASSERT_GT(text->numLines(), 1);
    const Ink ink = render();
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, X + G - 1);
    EXPECT_LE(ink.right, X + 90 - G + 1);
    // Ink reaches down into the last measured line.
    EXPECT_GT(ink.bottom, Y + G + text->textHeight() - text->firstLineHeight());
    EXPECT_LE(ink.bottom, Y + G + text->textHeight() + 1);
}

TEST_F(TextDrawingTest, TextLongerThanItsBoxIsCutAtTheBox) {
    // At size 20 the text is too long for 60 and too tall for 14, so the box has to cut it both
    // across and down.
    const auto text = field("Balance 1,250 and far more than fits", TextAlign::left, 60, 14);
    ASSERT_GT(text->textWidth(), 60);
    const Ink ink = render();
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, X);
    EXPECT_GE(ink.top, Y);
    // The limits here are the box itself, not the gutters: its columns run from 10 to 69 and its
    // rows from 12 to 25.
    EXPECT_LT(ink.right, X + 60);
    EXPECT_LT(ink.bottom, Y + 14);
}

// What code above the platform draws through: the text shows while the pango engine is installed,
// is skipped with any other engine, and the clip holds.
TEST_F(TextDrawingTest, TheNodeDrawerPaintsTextWhileThePangoEngineIsInstalledAndKeepsToTheClip) {
    field("Balance 1,250", TextAlign::left, 300, 60);
    // One drawer serves all the cases, although the engine changes between them, so it may not
    // settle on an engine when it is constructed.
    const RasterNodeDrawer drawer;
    struct Case {
        const char* what;
        bool pango;
        std::optional<display::Rectangle> clip;
        bool ink;
    };
    for (const Case& c : {Case{"pango, no clip", true, {}, true},
                          Case{"pango, clip beside the text", true, display::Rectangle{0, 0, X, 120}, false},
                          Case{"fixed engine", false, {}, false}}) {
        SCOPED_TRACE(c.what);
        display::TextEngine::install(c.pango ? engine : nullptr);
        // Opaque white, because inkOf would take a transparent target for ink everywhere.
        BitmapData target(400, 120, false, 0xFFFFFFFF);
        drawer.draw(*stage, target, {}, c.clip, false);
        EXPECT_EQ(inkOf(target).any(), c.ink);
    }
}

}  // namespace
}  // namespace platform::render
