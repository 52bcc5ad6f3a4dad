/*
 * Checks a text engine whose glyph widths follow from font size and weight alone, so the expected
 * sizes can be worked out by hand. A table covers line breaks, wrapping and characters of several
 * bytes; the remaining tests cover leading and the merging of formats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/FixedTextEngine.hpp"

namespace {

using platform::display::FixedTextEngine;
using platform::display::TextFormat;

struct Case {
    std::string text;
    double size;
    bool bold;
    // Available width in pixels; 0 turns wrapping off.
    double wrap;
    int lines;
    double width;
    // Differs from width when a later line is longer: "ab" is 12 wide, "cdef" is 24.
    double firstLineWidth;
};

TEST(FixedTextEngine, MeasuresLinesExactly) {
    // 10 px text: 6 px a character (6.6 bold), lines 12 px apart.
    const std::vector<Case> cases{
        {"", 10, false, 0, 1, 0, 0},
        {"abc", 10, false, 0, 1, 18, 18},
        {"abc", 10, true, 0, 1, 19.8, 19.8},
        {"ab\ncdef", 10, false, 0, 2, 24, 12},
        {"ab\r\ncd\rx", 10, false, 0, 3, 12, 12},
        {"\xE2\x82\xAC 5", 10, false, 0, 1, 18, 18},  // one euro sign, a space, a digit
        {"one two three", 10, false, 48, 2, 42, 42},  // 8 characters a line: "one two" / "three"
        {"abcdefghij", 10, false, 24, 3, 24, 24},     // a long word cut into 4 + 4 + 2
    };
    // One engine measures every row, so no row may depend on an earlier one.
    const FixedTextEngine engine;
    for (const auto& c : cases) {
        TextFormat format;
        format.size = c.size;
        format.bold = c.bold;
        const auto metrics = engine.measure(c.text, format, c.wrap);
        EXPECT_EQ(metrics.lines, c.lines) << c.text;
        EXPECT_DOUBLE_EQ(metrics.width, c.width) << c.text;
        EXPECT_DOUBLE_EQ(metrics.firstLineWidth, c.firstLineWidth) << c.text;
        EXPECT_DOUBLE_EQ(metrics.firstLineHeight, 12) << c.text;
        EXPECT_DOUBLE_EQ(metrics.height, 12.0 * c.lines) << c.text;
    }
}

TEST(FixedTextEngine, LeadingAddsToEveryLineButTheFirst) {
    TextFormat format;
    format.size = 10;
    format.leading = 3;
    // The first line keeps its 12 px, and the two after it take 12 + 3 = 15 each, 42 in all.
    const auto metrics = FixedTextEngine().measure("a\nb\nc", format, 0);
    EXPECT_DOUBLE_EQ(metrics.lineHeight, 15);
    EXPECT_DOUBLE_EQ(metrics.height, 12 + 15 + 15);
}

TEST(TextFormat, MergedTakesOnlyTheFieldsThatAreSet) {
    TextFormat base;
    base.font = "Sans";
    base.size = 12;
    TextFormat over;
    over.size = 20;
    over.bold = true;
    // size is set in both and the argument wins; font comes from base, and color, set in neither,
    // stays empty.
    const auto merged = base.merged(over);
    EXPECT_EQ(merged.font, "Sans");
    EXPECT_EQ(merged.size, 20);
    EXPECT_EQ(merged.bold, true);
    EXPECT_FALSE(merged.color);
}

}  // namespace
