/*
 * Pins the conversions between numbers, text and booleans, mostly through tables of input and
 * expected output. The integer readings of text build on the number reading: text becomes a
 * double, which is then truncated and wrapped. Two tests go beyond tables: one sends random
 * doubles to text and back, the other repeats a conversion each way under a decimal-comma locale.
 * Numbers read from text are compared through sameNumber(), except in the locale test, because
 * plain equality cannot judge NaN or the sign of zero.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/lang/Conversions.hpp"

namespace platform::lang {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Equal as the runtime sees numbers, but telling -0 from 0 and taking NaN as equal to itself.
::testing::AssertionResult sameNumber(double actual, double expected) {
    // NaN fails == even against itself, so isnan() decides that case. 0 == -0 holds, so the sign
    // bits must match too: reading "-0" as 0 is a failure.
    bool same = std::isnan(expected) ? std::isnan(actual)
                                     : actual == expected && std::signbit(actual) == std::signbit(expected);
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual << (std::signbit(actual) ? " (negative)" : "");
}

struct TextToNumberCase {
    std::string text;
    double expected;
};

TEST(ConversionsTest, TextReadsAsANumberByTheRuntimeRules) {
    // Overflow is judged on the whole value, not on the exponent: "0.001e310" is 1e307 and fits,
    // though 1e310 would not. Exponents of twenty digits exceed a 64-bit integer and must still
    // end in infinity or zero. The twenty hex F's are 2^80 - 1, which rounds up to 2^80, while 300
    // of them need 1200 bits and pass the largest double. Signs are accepted on decimals and
    // Infinity but not on hex. The last text has an explicit length of 2, so its NUL counts as
    // junk instead of ending the string.
    const std::vector<TextToNumberCase> cases{
        // Empty and white space
        {"", 0},
        {"   ", 0},
        {"\t\n\v\f\r ", 0},
        {"  42  ", 42},
        {"\u00A0 7\u3000", 7},
        {"\uFEFF8\u2028", 8},
        // Decimals
        {"42", 42},
        {"-3", -3},
        {"+3", 3},
        {"-0", -0.0},
        {"007", 7},
        {"3.25", 3.25},
        {".5", 0.5},
        {"5.", 5},
        {"-.5e1", -5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025},
        {"0.1", 0.1},
        {"9007199254740993", 9007199254740992},  // rounds to even, as the runtime does
        {"123456789012345678901234567890", 1.2345678901234568e+29},
        // Beyond the range of a double
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"0.001e310", 1e307},
        {"1" + std::string(400, '0'), kInf},
        {"1e99999999999999999999", kInf},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"0." + std::string(400, '0') + "1", 0},
        {"1000e-99999999999999999999", 0},
        {"0e99999", 0},
        // Hex integers
        {"0x1F", 31},
        {"0XfF", 255},
        {" 0x10 ", 16},
        {"0xFFFFFFFFFFFFFFFFFFFF", 1.2089258196146292e+24},
        {"0x" + std::string(300, 'f'), kInf},
        {"0x", kNaN},
        {"-0x10", kNaN},
        {"+0x10", kNaN},
        {"0x1g", kNaN},
        {"0x1.8", kNaN},
        // Infinity, spelled exactly
        {"Infinity", kInf},
        {"+Infinity", kInf},
        {" -Infinity ", -kInf},
        {"infinity", kNaN},
        {"inf", kNaN},
        {"nan", kNaN},
        {"NaN", kNaN},
        {"Infinityx", kNaN},
        // Junk
        {"12px", kNaN},
        {"1,5", kNaN},
        {"1 2", kNaN},
        {".", kNaN},
        {"-", kNaN},
        {"e5", kNaN},
        {"1e", kNaN},
        {"1e+", kNaN},
        {"1.2.3", kNaN},
        {"--1", kNaN},
        {"+-1", kNaN},
        {"- 1", kNaN},
        {"0b101", kNaN},
        {"true", kNaN},
        {std::string("1\0", 2), kNaN},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(sameNumber(toNumber(text), expected)) << "text: \"" << text << "\"";
    }
}

struct ToIntegerCase {
    double value;
    std::int32_t int32;
    std::uint32_t uint32;
};

TEST(ConversionsTest, NumbersTruncateAndWrapModulo2To32) {
    // The fraction is dropped towards zero first, then the rest is taken modulo 2^32: -1.9 becomes
    // -1, which is 4294967295 unsigned. 2^31 turns into the lowest int32, and -2147483649 plus
    // 2^32 gives 2147483647. Doubles from 2^84 up are multiples of 2^32, hence 0 for 1.5e300. A
    // plain cast would not do, since converting an out-of-range double to an integer is undefined
    // in C++.
    const std::vector<ToIntegerCase> cases{
        {0, 0, 0},
        {-0.0, 0, 0},
        {1.9, 1, 1},
        {-1.9, -1, 4294967295u},
        {-0.5, 0, 0},
        {-1, -1, 4294967295u},
        {2147483647, 2147483647, 2147483647u},
        {2147483648, -2147483648, 2147483648u},
        {-2147483648, -2147483648, 2147483648u},
        {-2147483649, 2147483647, 2147483647u},
        {4294967295, -1, 4294967295u},
        {4294967296, 0, 0},
        {4294967297, 1, 1},
        {-4294967297, -1, 4294967295u},
        {1e20, 1661992960, 1661992960u},
        {1.5e300, 0, 0},
        {std::numeric_limits<double>::max(), 0, 0},
        {std::numeric_limits<double>::lowest(), 0, 0},
        {std::numeric_limits<double>::denorm_min(), 0, 0},
        {kNaN, 0, 0},
        {kInf, 0, 0},
        {-kInf, 0, 0},
    };
    for (const auto& [value, int32, uint32] : cases) {
        EXPECT_EQ(toInt32(value), int32) << "value: " << value;
        EXPECT_EQ(toUint32(value), uint32) << "value: " << value;
    }
}

struct TextToIntegerCase {
    std::string text;
    std::int32_t int32;
    std::uint32_t uint32;
};

TEST(ConversionsTest, TextReadsAsAnIntegerThroughTheNumberRule) {
    // Each text passes through its number: "4294967297" is 2^32 + 1 and wraps to 1, and
    // "0x80000000" is 2^31, negative as an int32. "12px" gives 0, not 12, because the whole text
    // is NaN; no leading digits are salvaged.
    const std::vector<TextToIntegerCase> cases{
        {"", 0, 0},
        {" 7.9 ", 7, 7},
        {"-1", -1, 4294967295u},
        {"4294967297", 1, 1},
        {"0x80000000", -2147483648, 2147483648u},
        {"12px", 0, 0},
        {"Infinity", 0, 0},
    };
    for (const auto& [text, int32, uint32] : cases) {
        EXPECT_EQ(textToInt32(text), int32) << "text: \"" << text << "\"";
        EXPECT_EQ(textToUint32(text), uint32) << "text: \"" << text << "\"";
    }
}

struct NumberToTextCase {
    double value;
    std::string expected;
};

TEST(ConversionsTest, NumbersWriteAsTheirShortestRuntimeText) {
    // The digits are the fewest that still read back as the same double, so 0.1 stays short while
    // 0.1 + 0.2 needs seventeen. Plain notation holds from 0.000001 up to just below 1e21, padded
    // with zeros where the digits run out; 1e-7 and 1e21 switch to an exponent. Negative zero
    // loses its sign.
    const std::vector<NumberToTextCase> cases{
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-3, "-3"},
        {100, "100"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {123.456, "123.456"},
        {4294967295, "4294967295"},
        {9007199254740992, "9007199254740992"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {-1.23e22, "-1.23e+22"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {0.000001, "0.000001"},
        {0.0000012, "0.0000012"},
        {1e-7, "1e-7"},
        {-1.25e-7, "-1.25e-7"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(numberToText(value), expected);
    }
}

TEST(ConversionsTest, EveryFiniteNumberReadsBackFromItsText) {
    // The fixed seed gives the same 5000 bit patterns on every run, so a failure can be repeated.
    std::mt19937_64 bits(20240601);
    for (int i = 0; i < 5000; ++i) {
        // Random bits spread over all exponents, tiny and huge alike, where a uniform range would
        // yield mostly large values. Patterns that form NaN or an infinity are skipped below.
        double value = std::bit_cast<double>(bits());
        if (std::isfinite(value)) {
            std::string text = numberToText(value);
            // -0 is written as "0" and so reads back as 0. The comparison value == 0 holds for
            // both zeros and makes the expected one positive.
            EXPECT_TRUE(sameNumber(toNumber(text), value == 0 ? 0.0 : value)) << "text: " << text;
        }
    }
}

TEST(ConversionsTest, ADecimalCommaLocaleChangesNothing) {
    // Copied at once, because a later setlocale() call may overwrite the text behind the returned
    // pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    // Installed locales differ between systems, so the first name that works is used. A failed
    // call returns null and leaves the locale alone, which is why the skip below has nothing to
    // restore.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    if (!switched) {
        GTEST_SKIP() << "no decimal-comma locale installed";
    }
    // The locale belongs to the whole process. Both results are taken first and checked only after
    // it is restored, so the checks and later tests run under the previous one.
    const double number = toNumber("1.5");
    const std::string text = numberToText(2.75);
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(number, 1.5);
    EXPECT_EQ(text, "2.75");
}

struct BooleanCase {
    std::string text;
    bool exactlyTrue;
    bool truthy;
};

TEST(ConversionsTest, OnlyExactlyTrueIsTrueButEveryNonEmptyTextIsTruthy) {
    // The two columns part on nearly every text: "false" and "0" are truthy, being non-empty, and
    // one space or capital is enough to stop "true" from being exactly true.
    const std::vector<BooleanCase> cases{
        {"true", true, true},   {"TRUE", false, true},  {"True", false, true},
        {" true", false, true}, {"true ", false, true}, {"false", false, true},
        {"0", false, true},     {"1", false, true},     {"", false, false},
    };
    for (const auto& [text, exactlyTrue, truthy] : cases) {
        EXPECT_EQ(isExactlyTrue(text), exactlyTrue) << "text: \"" << text << "\"";
        EXPECT_EQ(textToBoolean(text), truthy) << "text: \"" << text << "\"";
    }
    EXPECT_EQ(booleanToText(true), "true");
    EXPECT_EQ(booleanToText(false), "false");
}

}  // namespace
}  // namespace platform::lang
