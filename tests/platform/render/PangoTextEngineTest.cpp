/*
 * Checks how PangoTextEngine measures text and where it draws it. The measuring tests call the
 * engine directly and mostly compare one measurement with another, so they depend little on exact
 * font sizes; one test pins real widths. The drawing tests paint into a Cairo image, find the box
 * around the pixels that took ink and hold it against the measured size. The last test installs
 * the engine for the whole process and takes it out again, to see that text fields follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/display/TextField.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/FontconfigLeaks.hpp"

namespace platform::render {
namespace {

using display::TextAlign;
using display::TextFormat;
using display::TextMetrics;

// The base format of these tests, with each listed field set, so that a test changes just the one
// it is about through with().
TextFormat sans(double size) {
    return {.font = "DejaVu Sans",
            .size = size,
            .color = 0,
            .bold = false,
            .italic = false,
            .underline = false,
            .align = TextAlign::left,
            .leading = 0};
}

// T is deduced from the field alone, because type_identity_t keeps the value out of deduction. A
// plain 4 or a string literal thus converts to the field's type. The format is taken by value, so
// the caller's own stays unchanged.
template <typename T>
TextFormat with(TextFormat format, std::optional<T> TextFormat::*field, std::type_identity_t<T> value) {
    format.*field = value;
    return format;
}

void expectSameMetrics(const TextMetrics& actual, const TextMetrics& expected) {
    EXPECT_DOUBLE_EQ(actual.width, expected.width);
    EXPECT_DOUBLE_EQ(actual.height, expected.height);
    EXPECT_DOUBLE_EQ(actual.firstLineWidth, expected.firstLineWidth);
    EXPECT_DOUBLE_EQ(actual.firstLineHeight, expected.firstLineHeight);
    EXPECT_DOUBLE_EQ(actual.lineHeight, expected.lineHeight);
    EXPECT_EQ(actual.lines, expected.lines);
}

class PangoTextEngineTest : public ::testing::Test {
protected:
    PangoTextEngine engine;
};

TEST_F(PangoTextEngineTest, OneLineGrowsWithSizeAndText) {
    double lastWidth = 0;
    double lastHeight = 0;
    // Each size is compared with the one before it, so the list must stay in rising order.
    for (const double size : {10.0, 12.0, 20.0, 26.0}) {
        SCOPED_TRACE(size);
        const TextMetrics metrics = engine.measure("Balance", sans(size), 0);
        EXPECT_EQ(metrics.lines, 1);
        EXPECT_GT(metrics.width, lastWidth);
        EXPECT_GT(metrics.height, lastHeight);
        // With a single line, the figures for the first line and for the whole text must agree.
        EXPECT_DOUBLE_EQ(metrics.firstLineWidth, metrics.width);
        EXPECT_DOUBLE_EQ(metrics.firstLineHeight, metrics.height);
        EXPECT_DOUBLE_EQ(metrics.lineHeight, metrics.height);
        // A font's line is somewhat taller than its pixel size, never twice as tall.
        EXPECT_GT(metrics.height, size);
        EXPECT_LT(metrics.height, 2 * size);
        lastWidth = metrics.width;
        lastHeight = metrics.height;
    }
    EXPECT_GT(engine.measure("Balance: 100", sans(20), 0).width,
              engine.measure("Balance", sans(20), 0).width);
}

// The fonts come with the setup, so these are the same on every machine; the round-off a pixel
// grid would cause is what the tolerance is for.
TEST_F(PangoTextEngineTest, MeasuresFractionalUnhintedWidths) {
    struct Case {
        std::string text;
        TextFormat format;
        double width;
    };
    const std::vector<Case> cases = {
        {"Balance", sans(20), 79.7656},
        {"36", with(sans(22), &TextFormat::bold, true), 30.6152},
        {"Place your bets", sans(12), 92.4727},
    };
    for (const auto& [text, format, width] : cases) {
        SCOPED_TRACE(text);
        // A layout rounded to whole pixels would give 80 instead of 79.7656 for the first case and
        // fail.
        EXPECT_NEAR(engine.measure(text, format, 0).width, width, 0.01);
    }
}

TEST_F(PangoTextEngineTest, BoldIsWiderAndItalicAndUnderlineKeepTheLine) {
    const TextMetrics plain = engine.measure("Winnings", sans(20), 0);
    EXPECT_GT(engine.measure("Winnings", with(sans(20), &TextFormat::bold, true), 0).width, plain.width);
    const TextMetrics italic = engine.measure("Winnings", with(sans(20), &TextFormat::italic, true), 0);
    EXPECT_GT(italic.width, 0);
    // An italic face may have slightly different line metrics, so half a pixel is allowed. An
    // underline is drawn within the line and must leave all the figures equal.
    EXPECT_NEAR(italic.height, plain.height, 0.5);
    expectSameMetrics(engine.measure("Winnings", with(sans(20), &TextFormat::underline, true), 0), plain);
}

TEST_F(PangoTextEngineTest, LineBreaksStartNewLines) {
    const TextMetrics one = engine.measure("Red", sans(20), 0);
    // The pair \r\n must count as one break; taken as two it would give three lines.
    for (const std::string text : {"Red\nBlack zero", "Red\rBlack zero", "Red\r\nBlack zero"}) {
        SCOPED_TRACE(text);
        const TextMetrics two = engine.measure(text, sans(20), 0);
        EXPECT_EQ(two.lines, 2);
        EXPECT_DOUBLE_EQ(two.firstLineWidth, one.width);
        // The second line is the longer one, so it sets the width of the whole text while
        // firstLineWidth stays that of "Red".
        EXPECT_DOUBLE_EQ(two.width, engine.measure("Black zero", sans(20), 0).width);
        EXPECT_NEAR(two.height, one.height + two.lineHeight, 1e-9);
    }
    // A break at the very end opens a second, empty line.
    EXPECT_EQ(engine.measure("Red\n", sans(20), 0).lines, 2);
    const TextMetrics empty = engine.measure(std::string_view{}, sans(20), 0);
    // Empty text still has one line of normal height, so a field without text keeps its height.
    EXPECT_EQ(empty.lines, 1);
    EXPECT_DOUBLE_EQ(empty.width, 0);
    EXPECT_DOUBLE_EQ(empty.height, one.height);
}

TEST_F(PangoTextEngineTest, WrapsAtTheWrapWidthOnlyWhenItIsPositive) {
    const std::string text = "Place your bets on red or black";
    const TextMetrics unwrapped = engine.measure(text, sans(12), 0);
    EXPECT_EQ(unwrapped.lines, 1);
    expectSameMetrics(engine.measure(text, sans(12), -5), unwrapped);

    // No line may be wider than half the text, so at least two are needed; breaking between words
    // can make it more.
    const double wrapWidth = unwrapped.width / 2;
    const TextMetrics wrapped = engine.measure(text, sans(12), wrapWidth);
    EXPECT_GE(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, wrapWidth);
    EXPECT_NEAR(wrapped.height, wrapped.firstLineHeight + (wrapped.lines - 1) * wrapped.lineHeight, 1e-6);

    // Justified lines fill the wrap width, except the last.
    const TextMetrics justified =
        engine.measure(text, with(sans(12), &TextFormat::align, TextAlign::justify), wrapWidth);
    // Justifying widens the gaps between words but must not move the breaks, so the number of
    // lines stays the same.
    EXPECT_EQ(justified.lines, wrapped.lines);
    EXPECT_NEAR(justified.firstLineWidth, wrapWidth, 0.01);
    EXPECT_GT(justified.firstLineWidth, wrapped.firstLineWidth);

    // A word longer than the line is cut rather than left sticking out.
    const TextMetrics cut = engine.measure("Roulette", sans(20), 20);
    EXPECT_GE(cut.lines, 2);
    EXPECT_LE(cut.width, 20);
}

TEST_F(PangoTextEngineTest, LeadingAddsBetweenLinesOnly) {
    const TextMetrics tight = engine.measure("Red\nBlack\nZero", sans(20), 0);
    const TextMetrics loose = engine.measure("Red\nBlack\nZero", with(sans(20), &TextFormat::leading, 4), 0);
    EXPECT_NEAR(loose.lineHeight, tight.lineHeight + 4, 1e-9);
    // Three lines have two gaps, so a leading of 4 adds 8 to the height. lineHeight includes the
    // leading and firstLineHeight does not, which is why a single line below is no taller than
    // without it.
    EXPECT_NEAR(loose.height, tight.height + 2 * 4, 1e-9);
    EXPECT_DOUBLE_EQ(loose.firstLineHeight, tight.firstLineHeight);
    const TextMetrics oneLine = engine.measure("Red", with(sans(20), &TextFormat::leading, 4), 0);
    EXPECT_DOUBLE_EQ(oneLine.height, engine.measure("Red", sans(20), 0).height);
}

TEST_F(PangoTextEngineTest, GenericAndMissingFamiliesResolveToInstalledFonts) {
    const std::string text = "Balance 1,250.00";
    const TextMetrics dejaVu = engine.measure(text, sans(20), 0);
    // A generic name, a named family and one that doesn't exist must all end up with the same font
    // as the base format.
    for (const std::string font : {"_sans", "Droid Sans", "No Such Family"}) {
        SCOPED_TRACE(font);
        expectSameMetrics(engine.measure(text, with(sans(20), &TextFormat::font, font), 0), dejaVu);
    }
    struct Case {
        std::string generic;
        std::string family;
    };
    for (const auto& [generic, family] :
         std::vector<Case>{{"_serif", "DejaVu Serif"}, {"_typewriter", "DejaVu Sans Mono"}}) {
        SCOPED_TRACE(generic);
        const TextMetrics metrics = engine.measure(text, with(sans(20), &TextFormat::font, generic), 0);
        expectSameMetrics(metrics, engine.measure(text, with(sans(20), &TextFormat::font, family), 0));
        // Without this, a generic name and its family could both fall back to the default font and
        // still agree with each other.
        EXPECT_NE(metrics.width, dejaVu.width);
    }
}

TEST_F(PangoTextEngineTest, InvalidUtf8StillMeasures) {
    // The bytes 0xFF and 0xFE can't occur in UTF-8. The text must be wider than the same text
    // without them, so they may not simply be dropped, nor may they end the text early.
    const TextMetrics metrics = engine.measure("Bet \xff\xfe 5", sans(12), 0);
    EXPECT_EQ(metrics.lines, 1);
    EXPECT_GT(metrics.width, engine.measure("Bet  5", sans(12), 0).width);
}

// Draws into a white image and reports the columns and rows that took ink.
class PangoDrawTest : public PangoTextEngineTest {
protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 60;

    // The edges start inside out, so the first inked pixel sets all four. If nothing was drawn,
    // right stays -1, which a test can check. All edges are inclusive.
    struct Ink {
        int left = WIDTH;
        int right = -1;
        int top = HEIGHT;
        int bottom = -1;
        std::uint32_t darkest = 0xFFFFFF;
    };

    // Paints the text on white and returns its ink. The context is released and the surface
    // flushed before the pixels are read, so that pending drawing has reached memory. The surface
    // itself goes last, because the data belongs to it.
    Ink drawn(const std::string& text, const TextFormat& format, double wrapWidth, double boxWidth) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        engine.draw(cr, text, format, wrapWidth, boxWidth);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const Ink ink = inkOf(surface);
        cairo_surface_destroy(surface);
        return ink;
    }

    static Ink inkOf(cairo_surface_t* surface) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const auto brightness = [](std::uint32_t p) {
            return (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
        };
        Ink ink;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                std::uint32_t pixel = 0;
                // Rows are stride bytes apart, which may be more than the pixels need. Each pixel
                // is a 32-bit word in the machine's byte order, so copying it whole gives the same
                // channel positions everywhere. The top byte is unused in this format and masked
                // off before the comparison with white.
                std::memcpy(&pixel, data + y * stride + x * 4, 4);
                pixel &= 0xFFFFFF;
                if (pixel != 0xFFFFFF) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
                // Pixels at a glyph's edge are mixed with white and so are brighter; the darkest
                // pixel is the closest to the pure text colour.
                if (brightness(pixel) < brightness(ink.darkest)) {
                    ink.darkest = pixel;
                }
            }
        }
        return ink;
    }
};

TEST_F(PangoDrawTest, DrawsTheMeasuredLayoutInTheFormatsColour) {
    const TextFormat red = with(sans(20), &TextFormat::color, 0xFF0000);
    const TextMetrics metrics = engine.measure("Red 36", red, 0);
    const Ink ink = drawn("Red 36", red, 0, WIDTH);
    // Stops here if nothing was drawn, as the starting values of the edges would make the checks
    // below meaningless.
    ASSERT_GE(ink.right, 0);
    EXPECT_LE(ink.left, 3);
    // right is the last inked column, so 1 is added to get a width. The ink may fall short of the
    // measured width by the blank space beside the last glyph, hence the tolerance of 3.
    EXPECT_NEAR(ink.right + 1, metrics.width, 3);
    EXPECT_GE(ink.top, 0);
    EXPECT_LT(ink.bottom, metrics.height + 1);
    // At least one pixel must be fully covered by the text, with no white mixed in.
    EXPECT_EQ(ink.darkest, 0xFF0000u);
}

TEST_F(PangoDrawTest, PlacesEachLineInTheBoxAsAligned) {
    const TextMetrics metrics = engine.measure("36", sans(20), 0);
    const Ink left = drawn("36", sans(20), 0, WIDTH);
    const Ink center = drawn("36", with(sans(20), &TextFormat::align, TextAlign::center), 0, WIDTH);
    const Ink right = drawn("36", with(sans(20), &TextFormat::align, TextAlign::right), 0, WIDTH);
    // Comparing ink with ink cancels the blank space before the first glyph. What remains is the
    // shift itself: half of the free width when centred, all of it when aligned right.
    EXPECT_NEAR(center.left - left.left, (WIDTH - metrics.width) / 2, 1);
    EXPECT_NEAR(right.left - left.left, WIDTH - metrics.width, 1);
    EXPECT_EQ(right.top, left.top);

    const Ink twoLines = drawn("36\n36", sans(20), 0, WIDTH);
    // Both lines hold the same text, so their lowest ink lies exactly one line apart, give or take
    // a pixel of rounding.
    EXPECT_NEAR(twoLines.bottom - left.bottom, metrics.lineHeight, 1);
}

TEST(PangoTextEngineInstallTest, TextFieldsMeasureWithTheInstalledEngine) {
    auto engine = std::make_shared<PangoTextEngine>();
    display::TextField field;
    field.setText("Balance");
    field.setTextFormat(with(field.getTextFormat(), &TextFormat::font, "Droid Sans"));
    const TextMetrics expected = engine->measure("Balance", field.getTextFormat(), 0);
    // Measured while no engine is installed, to have a value that the installed one must change
    // and that must come back afterwards.
    const double fixedWidth = field.textWidth();

    display::TextEngine::install(engine);
    // Nothing was set on the field since the last measurement, so it must not hold on to a width
    // from before the engine changed.
    EXPECT_DOUBLE_EQ(field.textWidth(), expected.width);
    EXPECT_DOUBLE_EQ(field.textHeight(), expected.height);
    EXPECT_NE(field.textWidth(), fixedWidth);
    // Besides checking the way back, this clears the process-wide engine for the tests that
    // follow.
    display::TextEngine::install(nullptr);
    EXPECT_DOUBLE_EQ(field.textWidth(), fixedWidth);
}

}  // namespace
}  // namespace platform::render
