/*
 * Checks Profiler::sprintf against one table of formats, arguments and expected texts, which a
 * single loop runs through; a new case is a new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "utils/Profiler.hpp"

namespace brx::corvid::utils {
namespace {

struct Case {
    const char* format;
    // Numbers are given as doubles even for %d, %x and %c, so the rows also test the conversion to
    // an integer.
    std::vector<Profiler::Value> values;
    const char* result;
};

std::string run(const Case& c) {
    // The span only borrows the vector, which the caller's row keeps alive during the call.
    return Profiler::sprintf(c.format, std::span<const Profiler::Value>(c.values));
}

TEST(FormatterTest, ConversionsFlagsWidthsAndPrecisions) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    // Integers wrap to 32 bits, so 2147483648 prints as -2147483648. Decimals round by the
    // double's exact value: 0.125 is a true half and gives 0.13, while 2.675 is stored slightly
    // lower and gives 2.67. A missing argument prints 0 for %d and "undefined" for %s.
    const std::vector<Case> cases{
        {"%05d", {-42.0}, "-0042"},
        {"%+.2f", {-0.5}, "-0.50"},
        {"%#x", {255.0}, "0xff"},
        {"%#X", {255.0}, "0XFF"},
        {"%X then %x", {255.0, 255.0}, "FF then ff"},
        {"%#08x", {255.0}, "0x0000ff"},
        {"%.3s", {std::string("abcdef")}, "abc"},
        {"%-4c", {65.0}, "A   "},
        {"%%", {}, "%"},
        {"%d", {-2147483648.0}, "-2147483648"},
        {"%d", {2147483648.0}, "-2147483648"},
        {"%i", {-3.9}, "-3"},
        {"%+d %+d", {0.0, 7.0}, "+0 +7"},
        {"% d", {5.0}, "5"},
        {"%.5d", {-42.0}, "-00042"},
        {"%08.3d", {7.0}, "     007"},
        {"%-6d|", {12.0}, "12    |"},
        {"%o %#o %#o", {8.0, 8.0, 0.0}, "10 010 0"},
        {"%#.5o", {8.0}, "00010"},
        {"%o", {-1.0}, "37777777777"},
        {"%u %05u", {-1.0, 42.0}, "4294967295 00042"},
        {"%.4x %#x", {10.0, 0.0}, "000a 0"},
        {"%#8x|%-#8x|", {255.0, 255.0}, "    0xff|0xff    |"},
        {"%f", {1.5}, "1.500000"},
        {"%.0f %#.0f", {2.5, 2.5}, "3 3."},
        {"%.2f %.2f %.2f", {0.125, 2.675, 1.005}, "0.13 2.67 1.00"},
        {"%.1f", {-0.05}, "-0.1"},
        {"%.2f", {9.995}, "9.99"},
        {"%.2f", {99.999}, "100.00"},
        {"%08.2f|%08f", {-1.5, -1.5}, "   -1.50|-1.500000"},
        {"%.25f", {0.1}, "0.10000000000000000555"},
        {"%f %f %+f", {nan, -inf, inf}, "NaN -Infinity +Infinity"},
        {"%5s|%-5s|%05s", {std::string("ab"), std::string("ab"), std::string("ab")}, "   ab|ab   |   ab"},
        {"%s %s", {1500.0, 0.5}, "1500 0.5"},
        {"%c", {9786.0}, "\xE2\x98\xBA"},
        {"%5%", {}, "%"},
        {"%3#5d", {1.0}, "1"},
        {"%--3d|", {1.0}, "1|"},
        {"%.d", {5.0}, "5"},
        {"%d %s", {}, "0 undefined"},
        {"left %-5", {1.0}, "left "},
        {"trailing %", {}, "trailing "},
    };
    for (const Case& c : cases) {
        // Non-fatal and labelled with the format, so one run lists every failing row.
        EXPECT_EQ(run(c), c.result) << c.format;
    }
}

}  // namespace
}  // namespace brx::corvid::utils
