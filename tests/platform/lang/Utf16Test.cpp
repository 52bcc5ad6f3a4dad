/*
 * Checks conversion between UTF-8 and UTF-16 and the upper-casing of single units. Malformed input
 * is never refused: it turns into U+FFFD, so such text does not survive the round trip unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/Utf16.hpp"

namespace {

using platform::lang::toUpperCase;
using platform::lang::toUtf16;
using platform::lang::toUtf8;
using platform::lang::unitToUtf8;

TEST(Utf16Test, TextsBecomeUtf16UnitsAndBack) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string units;
        std::string back;
    };
    // Each byte of a malformed sequence gets its own U+FFFD: the cut E2 82 gives two and the
    // encoded surrogate three. A decoder that replaces a cut sequence as a whole would fail here.
    const std::vector<Case> cases{
        {"ASCII", "12.50", u"12.50", "12.50"},
        {"basic plane", "\u20AC5 \u00A3", u"\u20AC5 \u00A3", "\u20AC5 \u00A3"},
        {"outside the basic plane: two units", "a\U0001F600", u"a\U0001F600", "a\U0001F600"},
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz", "a\uFFFDz"},
        {"a cut sequence", "\xE2\x82", u"\uFFFD\uFFFD", "\uFFFD\uFFFD"},
        {"an overlong form", "\xC0\xAF", u"\uFFFD\uFFFD", "\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUtf16(c.utf8), c.units) << c.what;
        EXPECT_EQ(toUtf8(toUtf16(c.utf8)), c.back) << c.what;
    }
    EXPECT_EQ(toUtf16("a\U0001F600").size(), 3u);
    // Half a pair becomes U+FFFD within a text but an empty string from unitToUtf8().
    EXPECT_EQ(toUtf8(std::u16string{u'a', char16_t{0xD83D}}), "a\uFFFD") << "half a pair";
    EXPECT_EQ(unitToUtf8(char16_t{0xD83D}), "");
    EXPECT_EQ(unitToUtf8(u'\u20AC'), "\u20AC");
}

TEST(Utf16Test, UpperCaseFormsFollowUnicode) {
    // A lone surrogate, like a digit or a full stop, comes back unchanged.
    const std::vector<std::pair<char16_t, char16_t>> cases{
        {u'a', u'A'},           {u'A', u'A'},
        {u'7', u'7'},           {u'.', u'.'},
        {u'\u00E9', u'\u00C9'}, {u'\u03B1', u'\u0391'},
        {u'\u0436', u'\u0416'}, {char16_t{0xDE00}, char16_t{0xDE00}},
    };
    for (const auto& [unit, upper] : cases) {
        EXPECT_EQ(toUpperCase(unit), upper) << static_cast<int>(unit);
    }
}

}  // namespace
