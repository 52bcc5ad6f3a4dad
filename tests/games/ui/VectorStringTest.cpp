/*
 * Checks how a VectorString lays out, aligns, replaces and scales the glyphs of its text. The
 * fixture's make builds an empty string on the shared font and counts its RESIZED events; setText
 * then causes the layout, and the tests read the results back from the children named "char0",
 * "char1" and so on. Glyph positions are in the string's own unscaled coordinates, while the
 * fitting scale is applied to the string as a whole. The event counter is shared by the strings of
 * one test, so it is set back to 0 where a new count begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/components/ui/resizeable/StringAlign.hpp"
#include "games/components/ui/resizeable/StringDirection.hpp"
#include "games/events/TextFieldChangedEvent.hpp"
#include "games/ui/GlyphFixture.hpp"
#include "support/ErrorText.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::events::TextFieldChangedEvent;
using test_support::errorText;

constexpr unsigned kNear = StringAlign::ALIGN_NEAR;
constexpr unsigned kFar = StringAlign::ALIGN_FAR;
constexpr unsigned kCentre = StringAlign::ALIGN_CENTER;
constexpr unsigned kHorizontal = StringDirection::DIRECTION_HORIZONTAL;
constexpr unsigned kVertical = StringDirection::DIRECTION_VERTICAL;

// Glyphs of known sizes under the prefix "P_" in the resource "Sizes": A 10 x 20, B 12 x 24, C 8 x 16,
// D 35 x 10, W 50 x 10, X 100 x 10; q has none.
class VectorStringTest : public GlyphFixture {
protected:
    // The package is in before a string is made, so the first layout already finds its glyphs.
    void SetUp() override {
        GlyphFixture::SetUp();
        GlyphFontPackage::registerResource("Sizes");
        GlyphFontPackage::arrive("Sizes", GlyphFontPackage::xml("sizes", {{"P_A", 10, 20},
                                                                          {"P_B", 12, 24},
                                                                          {"P_C", 8, 16},
                                                                          {"P_D", 35, 10},
                                                                          {"P_W", 50, 10},
                                                                          {"P_X", 100, 10}}));
        sizes = std::make_shared<VectorFont>("P_", "Sizes");
    }

    // One gap serves both axes. By default the string is not resizable, so layout tests see scale
    // 1 and no events unless they ask for resizing.
    std::shared_ptr<VectorString> make(int gap, unsigned hAlign, unsigned vAlign, unsigned direction,
                                       bool resizable = false, int maxSize = 0, double minScale = 0,
                                       bool autoResize = true) {
        auto made = std::make_shared<VectorString>(sizes, u"", gap, gap, hAlign, vAlign, direction, resizable,
                                                   maxSize, minScale, autoResize);
        // Added after construction, so the count starts with what the test itself does. The
        // handler captures the fixture, which outlives the strings local to a test body.
        made->addEventListener(TextFieldChangedEvent::RESIZED,
                               [this](platform::events::Event&) { ++resized; });
        return made;
    }

    static std::vector<double> xs(const VectorString& string) { return positions(string, true); }
    static std::vector<double> ys(const VectorString& string) { return positions(string, false); }
    // Slots are numbered by UTF-16 unit, so the loop runs over the text's units and not over the
    // children. A slot without a child gives NaN, which equals nothing, not even itself, and so
    // makes the comparison fail.
    static std::vector<double> positions(const VectorString& string, bool x) {
        std::vector<double> found;
        for (std::size_t i = 0; i < string.text().size(); ++i) {
            const auto glyph = string.getChildByName("char" + std::to_string(i));
            found.push_back(glyph ? (x ? glyph->x() : glyph->y()) : NAN);
        }
        return found;
    }

    std::shared_ptr<VectorFont> sizes;
    // Counts the events of every string that make has built in this test.
    int resized = 0;
};

TEST_F(VectorStringTest, GlyphsAreLaidOutWithGapsAndAlignedOnBothAxes) {
    using V = std::vector<double>;
    struct Case {
        const char* what;
        unsigned direction, hAlign, vAlign;
        V x, y;
        int total;  // along the direction of writing
    };
    // Worked through for "ABC" with gap 2: the widths 10, 12 and 8 start at 0, 12 and 26 and end
    // at 34. Far shifts them by -34 and centre by -17. Vertically, the heights 20, 24 and 16 start
    // at 0, 22 and 48 and end at 64. Across the run the largest glyph decides for the whole run:
    // height 24 gives -12 or -24, width 12 gives -6 or -12, the same for each glyph.
    const std::vector<Case> cases{
        {"horizontal near", kHorizontal, kNear, kNear, {0, 12, 26}, {0, 0, 0}, 34},
        {"horizontal far, centred across", kHorizontal, kFar, kCentre, {-34, -22, -8}, {-12, -12, -12}, 34},
        {"horizontal centred, far across", kHorizontal, kCentre, kFar, {-17, -5, 9}, {-24, -24, -24}, 34},
        {"vertical near", kVertical, kNear, kNear, {0, 0, 0}, {0, 22, 48}, 64},
        {"vertical far, centred across", kVertical, kCentre, kFar, {-6, -6, -6}, {-64, -42, -16}, 64},
        {"vertical centred, far across", kVertical, kFar, kCentre, {-12, -12, -12}, {-32, -10, 16}, 64},
        // The run then has only the last glyph's own height.
        {"another direction: all at the origin", 2, kCentre, kCentre, {-6, -6, -6}, {0, 0, 0}, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto string = make(2, c.hAlign, c.vAlign, c.direction);
        EXPECT_EQ(string->numChildren(), 0) << "nothing is drawn before the first layout";
        string->setText(u"ABC");
        EXPECT_EQ(xs(*string), c.x);
        EXPECT_EQ(ys(*string), c.y);
        EXPECT_EQ(string->currentSize(), c.total);
    }
    // An odd width shows the rounding: 35 / 2 is 17.5, cut to 17 before the shift to the left.
    const auto odd = make(0, kCentre, kNear, kHorizontal);
    odd->setText(u"D");
    EXPECT_EQ(xs(*odd), V{-17}) << "half of 35, cut toward zero";
}

TEST_F(VectorStringTest, ANewTextReplacesOnlyTheGlyphsOfChangedCharacters) {
    const auto string = make(0, kNear, kNear, kHorizontal);
    string->setText(u"AB");
    const auto first = string->getChildByName("char0");
    const auto second = string->getChildByName("char1");
    // Slots are compared one by one: 'A' stays at slot 0 and keeps its node, while slot 1 changes
    // from 'B' to 'C' and gets a new one.
    string->setText(u"AC");
    EXPECT_EQ(string->getChildByName("char0"), first);
    EXPECT_NE(string->getChildByName("char1"), second);
    EXPECT_EQ(xs(*string), (std::vector<double>{0, 10}));

    string->setText(u"ACB");
    // A shorter text drops the surplus slots at the end and leaves the unchanged one in front
    // untouched.
    string->setText(u"A");
    EXPECT_EQ(string->numChildren(), 1);
    EXPECT_EQ(string->getChildByName("char0"), first);
    string->setText(u"");
    EXPECT_EQ(string->numChildren(), 0);
}

TEST_F(VectorStringTest, AnotherFontRedrawsEveryGlyph) {
    GlyphFontPackage::registerResource("Wide");
    GlyphFontPackage::arrive("Wide", GlyphFontPackage::xml("wide", {{"P_A", 40, 20}, {"P_B", 40, 24}}));
    const auto string = make(0, kNear, kNear, kHorizontal);
    string->setText(u"AB");
    const auto before = string->getChildByName("char0");
    // The characters stay the same, so comparing them would keep the old nodes; a new font has to
    // discard them regardless. Both glyphs are 40 wide in "Wide", hence the positions 0 and 40 and
    // the total of 80.
    string->setFont(std::make_shared<VectorFont>("P_", "Wide"));
    EXPECT_NE(string->getChildByName("char0"), before);
    EXPECT_DOUBLE_EQ(string->getChildByName("char0")->width(), 40);
    EXPECT_EQ(xs(*string), (std::vector<double>{0, 40}));
    EXPECT_EQ(string->totalWidth(), 80);
}

TEST_F(VectorStringTest, AlignmentAcrossTheRunIgnoresTheScaleTheStringIsDrawnAt) {
    // The unscaled height is what counts across the run: half of B's 24 is 12. Had the scale been
    // included, 24 * 0.56 = 13.44 would give about -6.7 instead.
    const auto string = make(0, kNear, kCentre, kHorizontal, true, 17);
    string->setText(u"ABC");  // 30 px into 17: scale 0.56
    ASSERT_DOUBLE_EQ(string->scaleValue(), 0.56);
    EXPECT_EQ(ys(*string), (std::vector<double>{-12, -12, -12}));
    // This layout runs while the string is already drawn at 0.56, the moment at which a scaled
    // height could slip into the measure.
    string->setVerticalAlign(kFar);
    EXPECT_EQ(ys(*string), (std::vector<double>{-24, -24, -24}));
    // The gap is the one already set; the positions must stand whether or not it causes another
    // layout.
    string->setHorizontalGap(0);
    EXPECT_EQ(ys(*string), (std::vector<double>{-24, -24, -24}));
}

TEST_F(VectorStringTest, TextFitsItsMaximumInWholeHundredthsWithinItsLimits) {
    struct Case {
        const char* what;
        int maxSize;
        double minScale;
        std::u16string text;
        double scale;
        double ideal;  // NaN: not a number
    };
    // The scale is maxSize / size, cut to hundredths, at most 1 and at least minScale: 200 / 300
    // gives 0.66, and a minimum of 0.7 lifts it. For 29 / 100 the double 0.29 times 100 lies just
    // below 29 and is cut to 28; multiplying first would give 0.29. "q" has no glyph and so size
    // 0: 50 / 0 is infinite and capped at 1, while 0 / 0 is NaN, which shows in the ideal scale
    // but not in the applied one.
    const std::vector<Case> cases{
        {"300 into 200", 200, 0, u"XXX", 0.66, 0.66},
        {"150 into 200", 200, 0, u"XW", 1, 1},
        {"300 into 200, at least 0.7", 200, 0.7, u"XXX", 0.7, 0.7},
        {"100 into 29: the quotient comes first", 29, 0, u"X", 0.28, 0.28},
        {"nothing to fit", 50, 0, u"q", 1, 1},
        {"nothing into nothing", 0, 0, u"q", 1, NAN},
        {"something into nothing", 0, 0, u"X", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resized = 0;
        const auto string = make(0, kNear, kNear, kHorizontal, true, c.maxSize, c.minScale);
        string->setText(c.text);
        EXPECT_DOUBLE_EQ(string->scaleValue(), c.scale);
        EXPECT_DOUBLE_EQ(string->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(string->scaleY(), c.scale);
        // NaN never compares equal, so it needs a check of its own.
        if (std::isnan(c.ideal)) {
            EXPECT_TRUE(std::isnan(string->idealScale()));
        } else {
            EXPECT_DOUBLE_EQ(string->idealScale(), c.ideal);
        }
        EXPECT_EQ(resized, 1) << "sent whether or not the scale changed";
    }
}

TEST_F(VectorStringTest, ResizeFollowsResizableAutoResizeAndSilence) {
    // Resizable but without auto-resize: setText neither scales nor sends an event, although 300
    // does not fit into 200.
    const auto manual = make(0, kNear, kNear, kHorizontal, true, 200, 0.7, false);
    manual->setText(u"XXX");
    EXPECT_DOUBLE_EQ(manual->scaleValue(), 1);
    EXPECT_EQ(resized, 0);
    manual->resize();
    EXPECT_DOUBLE_EQ(manual->scaleValue(), 1) << "a loud resize without auto-resize chooses nothing";
    EXPECT_EQ(resized, 1);
    // A first argument of 0 asks for the scale to be worked out; the second makes the call silent.
    // 200 / 300 gives 0.66, which the minimum lifts to 0.7, and the event count stays at 1.
    manual->resize(0, true);
    EXPECT_DOUBLE_EQ(manual->scaleValue(), 0.7);
    EXPECT_EQ(resized, 1);
    manual->resize(0.3);
    EXPECT_DOUBLE_EQ(manual->scaleValue(), 0.3) << "a scale given is applied unclamped";
    // Works out the scale without applying it: the string stays at the 0.3 it was given.
    EXPECT_DOUBLE_EQ(manual->calculateIdealScale(), 0.7);
    EXPECT_DOUBLE_EQ(manual->scaleValue(), 0.3);

    resized = 0;
    // A string that is not resizable ignores both a given scale and a silent resize, and sends
    // nothing, even with auto-resize on.
    const auto fixed = make(0, kNear, kNear, kHorizontal, false, 200);
    fixed->setText(u"XXX");
    fixed->resize(0.5);
    fixed->resize(0, true);
    EXPECT_DOUBLE_EQ(fixed->scaleValue(), 1);
    EXPECT_EQ(resized, 0);
}

TEST_F(VectorStringTest, AnEmptyTextRemovesTheGlyphsAndFitsAtOne) {
    const auto string = make(0, kNear, kNear, kHorizontal, true, 200);
    string->setText(u"XXX");
    ASSERT_DOUBLE_EQ(string->scaleValue(), 0.66);
    resized = 0;
    // An empty text returns the scale to 1 without an event, unlike a text such as "q", which also
    // has size 0 but does send one.
    string->setText(u"");
    EXPECT_EQ(string->numChildren(), 0);
    EXPECT_DOUBLE_EQ(string->scaleValue(), 1);
    EXPECT_EQ(resized, 0);
    EXPECT_EQ(string->currentSize(), 0);
    EXPECT_DOUBLE_EQ(string->calculateIdealScale(), 1) << "the text that is gone needs no scale";
}

TEST_F(VectorStringTest, TextIsCountedInUtf16UnitsAndMissingGlyphsHoldEmptySlots) {
    const auto string = make(3, kNear, kNear, kHorizontal);
    // The escape takes exactly eight hex digits, so the B after it is a character of its own. The
    // emoji becomes two UTF-16 units, neither with a glyph, which makes four slots: A ends at 10,
    // then the gap of 3 leads to 13, 16 and 19, and B's 12 end the run at 31.
    string->setText(u16("A\U0001F600B"));
    ASSERT_EQ(string->numChildren(), 4);
    EXPECT_EQ(xs(*string), (std::vector<double>{0, 13, 16, 19})) << "an empty slot advances by the gap only";
    EXPECT_DOUBLE_EQ(string->getChildByName("char1")->width(), 0);
    EXPECT_EQ(string->totalWidth(), 31);
}

TEST_F(VectorStringTest, ACloneSharesTheFontAndSettingsButIsNotLaidOut) {
    // The settings differ from make's defaults, so one that the clone failed to carry over would
    // show.
    const auto string = make(2, kFar, kNear, kVertical, true, 40, 0.25, false);
    string->setText(u"AB");
    const auto copy = std::dynamic_pointer_cast<VectorString>(string->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->font(), string->font());
    EXPECT_EQ(copy->text(), u"AB");
    // The text is carried over but its glyph nodes are not; they are absent until the copy is laid
    // out itself.
    EXPECT_EQ(copy->numChildren(), 0);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->horizontalGap(), 2);
    EXPECT_EQ(copy->horizontalAlign(), kFar);
    EXPECT_EQ(copy->direction(), kVertical);
    EXPECT_TRUE(copy->resizable());
    EXPECT_EQ(copy->maxSize(), 40);
    EXPECT_DOUBLE_EQ(copy->minScale(), 0.25);
    EXPECT_FALSE(copy->autoResizes());
}

TEST(StringConstantsTest, NamesOfAlignmentsAndDirections) {
    EXPECT_EQ(StringAlign::getString(kNear), "near");
    EXPECT_EQ(StringAlign::getString(kFar), "far");
    EXPECT_EQ(StringAlign::getString(kCentre), "center");
    EXPECT_EQ(StringDirection::getString(kHorizontal), "horizontal");
    EXPECT_EQ(StringDirection::getString(kVertical), "vertical");
    EXPECT_EQ(errorText([] { StringAlign::getString(3); }), "No StringAlign has the value 3.");
    // The name lookup rejects 2, whereas a VectorString accepts it as a direction and puts its
    // glyphs at the origin.
    EXPECT_EQ(errorText([] { StringDirection::getString(2); }), "No StringDirection has the value 2.");
}

}  // namespace
}  // namespace ui_test
