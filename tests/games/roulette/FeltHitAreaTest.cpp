/*
 * Builds <felthitarea> sections as text, parses them and checks the grid of bet rectangles that
 * FeltHitArea makes of them. section() writes nine groups in the order of GROUP_ELEMENTS with the
 * counts in SIZES, and read() hands the parsed root on, so a test can swap one group and leave the
 * others valid. One test covers numbering and edges, the other the exact error for each malformed
 * section.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/roulette/felt/FeltHitArea.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::roulette::felt::FeltHitArea;
using brx::corvid::games::roulette::felt::FeltRectButton;

// Runs in step with GROUP_ELEMENTS: entry g is the number of rects that group g has to hold.
constexpr int SIZES[] = {6, 6, 37, 60, 12, 22, 1, 11, 2};

// A section of the nine groups, each rect 10 x 20 units at x = 10 k + 0.5, y = 100 + group + 0.7;
// `replace` takes the place of group `at`.
std::string section(int at = -1, const std::string& replace = "") {
    std::string xml = "<felthitarea>";
    for (int g = 0; g < 9; ++g) {
        const std::string name(FeltHitArea::GROUP_ELEMENTS[static_cast<std::size_t>(g)]);
        // An empty `replace` drops the group, so the later ones move up: with at = 0, <dozens> is
        // found where <even> belongs.
        if (g == at) {
            xml += replace;
            continue;
        }
        xml += "<" + name + ">";
        for (int k = 0; k < SIZES[g]; ++k) {
            // The fraction is added as text after a whole number: k = 3 in group 2 gives x "30.5"
            // and y "102.7".
            xml += "<rect id=\"" + name + "_" + std::to_string(k) + "\" x=\"" + std::to_string(10 * k) +
                   ".5\" y=\"" + std::to_string(100 + g) + ".7\" width=\"10\" height=\"20\"/>";
        }
        xml += "</" + name + ">";
    }
    return xml + "</felthitarea>";
}

FeltHitArea::Grid read(const std::string& xml) {
    return FeltHitArea::read(platform::xml::Document::parse(xml).root());
}

TEST(FeltHitAreaTest, RectsAreNumberedFromTheLastAndTheirTopIsTruncatedAndLowered) {
    const auto grid = read(section());
    ASSERT_EQ(grid[2].size(), 37u);
    // The rect written with k = 0 lands at 37 - 1 - 0 = 36, and the one with k = 36 at index 0.
    const FeltRectButton& first = grid[2][36];
    EXPECT_EQ(first.name(), "single_0") << "the first rect listed is the highest spot";
    EXPECT_EQ(grid[2][0].name(), "single_36");
    EXPECT_EQ(first.betTypeId(), 2);
    EXPECT_EQ(first.buttonId(), 36);
    EXPECT_DOUBLE_EQ(first.rect.left, 0.5);
    EXPECT_DOUBLE_EQ(first.rect.top, 104) << "trunc(102.7) + 2";
    // Left and top edges inside, right and bottom outside.
    EXPECT_TRUE(first.contains(0.5, 104));
    // The right edge is 0.5 + 10 = 10.5 and the bottom 104 + 20 = 124, measured from the lowered
    // top.
    EXPECT_TRUE(first.contains(10.49, 123.99));
    EXPECT_FALSE(first.contains(10.5, 110));
    EXPECT_FALSE(first.contains(5, 124));
    EXPECT_FALSE(first.contains(0.49, 110));
    EXPECT_FALSE(first.contains(5, 103.99));
}

TEST(FeltHitAreaTest, ASectionThatBreaksTheShapeIsRefusedNamingIt) {
    struct Case {
        std::string xml;
        std::string error;
    };
    const Case cases[] = {
        {section(3, "<split><rect id=\"s\" x=\"1\" y=\"1\" width=\"1\" height=\"1\"/></split>"),
         "felthitarea: <split> holds 1 rects, not 60"},
        {section(0, ""), "felthitarea: group 0 should be <even>, not <dozens>"},
        {section(6, "<line/>"), "felthitarea: group 6 should be <basket>, not <line>"},
        {section(8,
                 "<special><rect id=\"a\" x=\"1\" y=\"1\" width=\"1\" height=\"1\"/><rect id=\"b\" x=\"1\" "
                 "y=\"1\" width=\"1\" height=\"1\"/></special><extra/>"),
         "felthitarea: group 9 should be <nothing>, not <extra>"},
        {section(6, "<basket><rect id=\"basket_0\" x=\"1\" y=\"one\" width=\"1\" height=\"1\"/></basket>"),
         "felthitarea: rect \"basket_0\" of <basket> has no usable y (\"one\")"},
        {section(6, "<basket><rect id=\"basket_0\" x=\"1\" y=\"1\" width=\"1\"/></basket>"),
         "felthitarea: rect \"basket_0\" of <basket> has no usable height (\"\")"},
        {section(6, "<basket><circle/></basket>"), "felthitarea: <basket> holds <circle>"},
        {"<felthitarea/>", "felthitarea: group 0 should be <even>, not nothing"},
    };
    for (const auto& c : cases) {
        // The whole message is compared, so wording, quoting and group numbers are all fixed here.
        EXPECT_EQ(test_support::errorText([&] { read(c.xml); }), c.error);
    }
}

}  // namespace
}  // namespace roulette_test
