/*
 * Pins down how a VectorFont finds the glyph for a character and what it remembers of the search.
 * Tests build small glyph packages whose exports differ in width, so the measured width tells
 * which exported name was matched. A resource is first registered by name and then arrives with
 * its content; between the two, a font gets no image and draws no conclusion. Measures are read
 * after getCharacterImage, because they stay 0 until that call has found the glyph. The last test
 * checks the name tables on their own, without packages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/components/ui/resizeable/CharacterFriendlyName.hpp"
#include "games/ui/GlyphFixture.hpp"
#include "support/ErrorText.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::components::ui::resizeable::CharacterFriendlyName;
using test_support::errorText;

class VectorFontTest : public GlyphFixture {
protected:
    // A package "Look" whose glyphs tell by their widths which name was found.
    static VectorFont lookIn(const std::vector<Glyph>& glyphs, std::string prefix = "P_") {
        // Registering comes first and alone makes the name known; the glyphs can be found once
        // arrive has delivered them.
        GlyphFontPackage::registerResource("Look");
        GlyphFontPackage::arrive("Look", GlyphFontPackage::xml("look", glyphs));
        return VectorFont(std::move(prefix), "Look");
    }
};

TEST_F(VectorFontTest, EachCharacterIsLookedUpByItsFormsInOrder) {
    struct Case {
        const char* what;
        std::string prefix;
        std::vector<Glyph> exported;
        char16_t character;
        // The width also settles the other expectations: 0 means a null image and height 0,
        // anything else an image of height 30, the height these glyphs have when none is given.
        int expectedWidth;  // 0: no glyph
    };
    // Where several names are exported, the losing one is listed first, so export order cannot
    // produce the expected result. Numeric names are the UTF-16 unit in decimal: 46 for the full
    // stop, 8364 for 0x20AC, 56833 for 0xDE01.
    const std::vector<Case> cases{
        {"small a: Lower and the capital first", "P_", {{"P_a", 11}, {"P_LowerA", 12}}, u'a', 12},
        {"small a: the bare letter when there is no Lower form", "P_", {{"P_a", 11}}, u'a', 11},
        {"capital R before Rand", "P_", {{"P_Rand", 13}, {"P_R", 14}}, u'R', 14},
        {"capital R as Rand", "P_", {{"P_Rand", 13}}, u'R', 13},
        {"full stop: friendly name before legacy",
         "P_",
         {{"P_FS", 15}, {"P_FullStop", 16}, {"P_46", 17}},
         u'.',
         16},
        {"full stop: legacy before its code", "P_", {{"P_FS", 15}, {"P_46", 17}}, u'.', 15},
        {"full stop: its code", "P_", {{"P_46", 17}}, u'.', 17},
        {"digit 7 before its code", "P_", {{"P_55", 18}, {"P_7", 19}}, u'7', 19},
        {"digit 7 by its code", "P_", {{"P_55", 18}}, u'7', 18},
        {"euro sign by name", "P_", {{"P_Euro", 21}, {"P_8364", 22}}, u'\u20AC', 21},
        {"euro sign by code", "P_", {{"P_8364", 22}}, u'\u20AC', 22},
        {"space by legacy name", "P_", {{"P_SP", 23}}, u' ', 23},
        {"empty prefix: the bare forms", "", {{"LowerA", 24}, {"Euro", 25}, {"SP", 26}}, u'a', 24},
        {"empty prefix: friendly name", "", {{"Euro", 25}}, u'\u20AC', 25},
        {"empty prefix: legacy name", "", {{"SP", 26}}, u' ', 26},
        {"a letter with no glyph at all", "P_", {{"P_b", 10}}, u'q', 0},
        {"the other half of a pair", "P_", {{"P_56833", 27}}, char16_t{0xDE01}, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto font = lookIn(c.exported, c.prefix);
        // Has to come before the two measures below, which would otherwise be 0 for every case.
        const auto image = font.getCharacterImage(c.character);
        EXPECT_EQ(image != nullptr, c.expectedWidth != 0);
        EXPECT_EQ(font.getCharacterWidth(c.character), c.expectedWidth);
        EXPECT_EQ(font.getCharacterHeight(c.character), c.expectedWidth ? 30 : 0);
        // Resets the fixture by hand, since lookIn registers "Look" again in the next round. The
        // SetUp after the last case gives the framework's own TearDown something to tear down.
        TearDown();
        SetUp();
    }
}

TEST_F(VectorFontTest, MeasuresAreCutTowardZeroAndExistOnlyAfterTheImageWasAskedFor) {
    auto font = lookIn({{"P_7", 23.7, 31.9}});
    // Asking for a width does not start a search, so the glyph's 23.7 is still unknown here.
    EXPECT_EQ(font.getCharacterWidth(u'7'), 0);
    const auto first = font.getCharacterImage(u'7');
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(font.getCharacterWidth(u'7'), 23);
    EXPECT_EQ(font.getCharacterHeight(u'7'), 31);
    const auto second = font.getCharacterImage(u'7');
    EXPECT_NE(second, first) << "a fresh node on every request";
    // The node itself keeps the uncut width; the cut to 23 happens in the font's measure.
    EXPECT_DOUBLE_EQ(second->width(), 23.7);
}

TEST_F(VectorFontTest, AMissingGlyphIsDecidedOnceAndAPackageNotInYetDecidesNothing) {
    GlyphFontPackage::registerResource("Late");
    VectorFont font("P_", "Late");
    EXPECT_EQ(font.getCharacterImage(u'7'), nullptr) << "not loaded yet";
    // A null image alone is ambiguous; isLookedUp tells "not decided yet" from "decided: no such
    // glyph".
    EXPECT_FALSE(font.isLookedUp(u'7'));

    GlyphFontPackage::arrive("Late", GlyphFontPackage::xml("late", {{"P_7", 10}}));
    EXPECT_NE(font.getCharacterImage(u'7'), nullptr) << "looked for again once the package is in";
    EXPECT_EQ(font.getCharacterImage(u'8'), nullptr);
    EXPECT_TRUE(font.isLookedUp(u'8'));
    EXPECT_EQ(font.getCharacterWidth(u'8'), 0);

    // A package that now has the glyph is not searched again for it by this font.
    GlyphFontPackage::arrive("Late", GlyphFontPackage::xml("late", {{"P_7", 10}, {"P_8", 10}}));
    // The font remembers the miss for '8' from the earlier request. The new font on the next line
    // starts without that memory and finds the glyph, so the memory belongs to the font and not to
    // the package.
    EXPECT_EQ(font.getCharacterImage(u'8'), nullptr);
    EXPECT_NE(VectorFont("P_", "Late").getCharacterImage(u'8'), nullptr);
}

TEST_F(VectorFontTest, AnUnregisteredPackageFailsWithTheRegistrysError) {
    // Constructing the font does not check the resource name; the error comes with the first image
    // request.
    VectorFont font("P_", "Nowhere");
    EXPECT_EQ(errorText([&] { font.getCharacterImage(u'7'); }),
              "No ResourceMap by name [Nowhere] registered. - "
              "[brx.corvid.games.components.loader.TheMostIntelligentLoader]");
    EXPECT_EQ(font.toString(), "[brx.corvid.games.components.ui.resizeable.VectorFont]");
    EXPECT_EQ(font.fontResourceContainer(), "Nowhere");
}

TEST(CharacterFriendlyNameTest, NamesByCharacterAndCodeAndTheLegacyNames) {
    EXPECT_EQ(errorText([] { CharacterFriendlyName names; }),
              "CharacterFriendlyName is not intended to be instantiated.");
    struct Case {
        char16_t character;
        std::optional<std::string_view> friendly;
        std::optional<std::string_view> legacy;
    };
    // Names depend on case: 'R' has one and 'r' has none. An empty optional means the table has no
    // entry.
    const std::vector<Case> cases{
        {u' ', "Space", "SP"},
        {u'.', "FullStop", "FS"},
        {u'^', "Kappie", {}},
        {u'<', "Lessthan", {}},
        {u'R', "Rand", {}},
        {u'\u00A2', "Coins", {}},
        {u'\u2122', "TradeMark", {}},
        {u'\\', "BackSlash", {}},
        {u'7', {}, {}},
        {u'r', {}, {}},
        {u'~', {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterFriendlyName::getFriendlyName(c.character), c.friendly) << int(c.character);
        EXPECT_EQ(CharacterFriendlyName::getFriendlyNameByCharCode(c.character), c.friendly);
        EXPECT_EQ(CharacterFriendlyName::getLegacyName(c.character), c.legacy);
    }
    // Cut to 16 bits, 0x10020 would be 0x20, the space, and give "Space"; the code must be looked
    // up uncut.
    EXPECT_EQ(CharacterFriendlyName::getFriendlyNameByCharCode(0x10020), std::nullopt);
    EXPECT_EQ(CharacterFriendlyName::LOWER_CASE, "Lower");
}

}  // namespace
}  // namespace ui_test
