/*
 * Checks how a text field measures its text and sizes its box. A test sets text, format, width or
 * wrapping on a field, then reads back the metrics and the bounds, which must agree with the
 * character widths and line heights of the text engine. The engine is shared by the whole process:
 * with none installed the fixed one measures, so a test that installs its own has to install null
 * at the end, or later tests would measure with it. Box sizes include 4 px of gutters beyond the
 * text, which is where the "+ 4" in the expected values comes from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/FixedTextEngine.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/display/TextField.hpp"

namespace {

using namespace platform::display;

// Leaves the other format fields unset, so applying the result changes the size and keeps font,
// weight and colour as they were.
TextFormat sized(double size) {
    TextFormat format;
    format.size = size;
    return format;
}

// A field of 10 px text in a sprite: with the fixed engine a character is 6 px wide (6.6 bold), a
// line 12 px high.
class TextFieldTest : public testing::Test {
protected:
    // The default is set before a test sets any text, because new text takes the default format.
    // At the field's own 12 px the widths below would not be multiples of 6.
    TextFieldTest() {
        field->setDefaultTextFormat(sized(10));
        parent->addChild(field);
    }

    std::shared_ptr<Sprite> parent = Sprite::create();
    std::shared_ptr<TextField> field = TextField::create();
};

// Looks at a field of its own, since the fixture has already changed the default size of the
// shared one.
TEST_F(TextFieldTest, StartsAsAnEmptyHundredPixelBoxWithEveryFormatFieldSet) {
    const auto fresh = TextField::create();
    const TextFormat format = fresh->getTextFormat();
    EXPECT_EQ(format.font, "_sans");
    EXPECT_EQ(format.size, 12);
    EXPECT_EQ(format.color, 0x000000u);
    EXPECT_EQ(format.bold, false);
    EXPECT_EQ(format.italic, false);
    EXPECT_EQ(format.underline, false);
    EXPECT_EQ(format.align, TextAlign::left);
    EXPECT_EQ(format.leading, 0);
    EXPECT_EQ(fresh->defaultTextFormat(), format);
    EXPECT_EQ(fresh->getBounds(nullptr), (Rectangle{0, 0, 100, 100}));
    EXPECT_EQ(fresh->text(), "");
    EXPECT_TRUE(fresh->selectable());
    EXPECT_FALSE(fresh->wordWrap());
    EXPECT_FALSE(fresh->embedFonts());
}

// One text with the format to measure it in. The width is that of the widest line, the height that
// of the lines together, leading included.
struct MetricsCase {
    std::string text;
    bool bold;
    double leading;
    double width, height, firstLineWidth;
    int lines;
};

// Empty text still counts as one line, 12 px high. A lone \r and the pair \r\n each end one line,
// so "a\rbcd\r\nef" has three: the widest, "bcd", gives 3 * 6 = 18 and the first, "a", gives 6.
// Leading is added to the lines after the first, 12 + 15 + 15 for a leading of 3, which is why the
// first line stays 12 px high in every case.
TEST_F(TextFieldTest, MeasuresItsTextInItsCurrentFormat) {
    const std::vector<MetricsCase> cases{
        {"", false, 0, 0, 12, 0, 1},
        {"Spin", false, 0, 24, 12, 24, 1},
        {"Spin", true, 0, 26.4, 12, 26.4, 1},
        {"Clear\nBets", false, 0, 30, 24, 30, 2},
        {"a\rbcd\r\nef", false, 0, 18, 36, 6, 3},
        {"a\nb\nc", false, 3, 6, 12 + 15 + 15, 6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        field->setText(c.text);
        TextFormat format;
        format.bold = c.bold;
        format.leading = c.leading;
        // Has to follow setText, which puts the text back in the default format. Bold and leading
        // are set even when false or zero.
        field->setTextFormat(format);
        EXPECT_DOUBLE_EQ(field->textWidth(), c.width);
        EXPECT_DOUBLE_EQ(field->textHeight(), c.height);
        EXPECT_DOUBLE_EQ(field->firstLineWidth(), c.firstLineWidth);
        EXPECT_DOUBLE_EQ(field->firstLineHeight(), 12);
        EXPECT_EQ(field->numLines(), c.lines);
    }
}

// The euro sign takes three bytes in UTF-8, so the string has 5 bytes but 3 characters: 3 * 6 = 18
// px, where counting bytes would give 30.
TEST_F(TextFieldTest, LengthCountsCharactersNotBytes) {
    field->setText("\xE2\x82\xAC 5");  // a euro sign, a space, a digit
    EXPECT_EQ(field->length(), 3);
    EXPECT_DOUBLE_EQ(field->textWidth(), 18);
}

// The two formats are separate: at 20 px four characters take 4 * 12 = 48, while the default stays
// at 10 px and brings the next text back to 4 * 6 = 24.
TEST_F(TextFieldTest, SetTextFormatChangesTheTextThereIsAndNewTextTakesTheDefault) {
    field->setText("1000");
    field->setTextFormat(sized(20));
    EXPECT_DOUBLE_EQ(field->textWidth(), 48);
    EXPECT_EQ(field->defaultTextFormat().size, 10);

    field->setText("2000");
    EXPECT_DOUBLE_EQ(field->textWidth(), 24);
    EXPECT_EQ(field->getTextFormat().size, 10);
}

TEST_F(TextFieldTest, FormatsTakeOnlyTheFieldsTheySet) {
    TextFormat bold;
    bold.bold = true;
    field->setDefaultTextFormat(bold);
    field->setText("ab");
    EXPECT_EQ(field->getTextFormat().size, 10);
    EXPECT_DOUBLE_EQ(field->textWidth(), 13.2);

    TextFormat font;
    font.font = "Droid Sans";
    field->setTextFormat(font);
    EXPECT_EQ(field->getTextFormat().bold, true);
    EXPECT_EQ(field->getTextFormat().font, "Droid Sans");
    EXPECT_EQ(field->defaultTextFormat().font, "_sans");
}

// Unlike setTextFormat, the colour reaches the default format as well, so it outlives the next
// setText.
TEST_F(TextFieldTest, TextColorSetsTheColourOfThisTextAndOfTextSetLater) {
    field->setText("0000.00");
    field->setTextColor(0xE5E992);
    EXPECT_EQ(field->getTextFormat().color, 0xE5E992u);
    field->setText("12.50");
    EXPECT_EQ(field->textColor(), 0xE5E992u);
}

TEST_F(TextFieldTest, WidthAndHeightSetTheBoxNotTheScale) {
    field->setWidth(150);
    field->setHeight(30);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->scaleY(), 1);
    EXPECT_EQ(field->getBounds(nullptr), (Rectangle{0, 0, 150, 30}));

    // Scaled, the box is sized so that the field measures what was asked in its parent.
    field->setScaleX(2);
    // The width is given in the parent's units: at a scale of 2, a request for 100 makes the box
    // 50 wide in the field's own coordinates.
    field->setWidth(100);
    EXPECT_EQ(field->scaleX(), 2);
    EXPECT_DOUBLE_EQ(field->getBounds(field.get()).width, 50);
    EXPECT_DOUBLE_EQ(field->width(), 100);

    // A negative width is ignored and the box stays as it was.
    field->setWidth(-1);
    EXPECT_DOUBLE_EQ(field->width(), 100);

    // Code that holds the field as a plain node sizes the box too.
    DisplayObject& node = *field;
    // The call goes through the base type and must still reach the field's own sizing. The generic
    // way of setting a width would change the scale instead.
    node.setWidth(120);
    EXPECT_EQ(field->scaleX(), 2);
    EXPECT_DOUBLE_EQ(field->width(), 120);
}

// The field has no text, so a hit depends on the box alone. It runs from 10 to 50 across: 49.5 is
// inside, 50.5 is not.
TEST_F(TextFieldTest, TakesThePointerAnywhereInItsBox) {
    field->setWidth(40);
    field->setHeight(20);
    field->setX(10);
    EXPECT_TRUE(field->hitTestPoint(11, 1, true));
    EXPECT_TRUE(field->hitTestPoint(49.5, 19.5, true));
    EXPECT_FALSE(field->hitTestPoint(50.5, 10, true));
}

struct AnchorCase {
    TextFieldAutoSize mode;
    // Where the box starts for "12345" (30 + 4 px wide) and then for "12" (12 + 4 px wide).
    double longX, shortX;
};

// The anchor is a point of the original box. Centred, "12345" starts at 100 - 34 / 2 = 83 and "12"
// at 100 - 16 / 2 = 92; on the right they start at 150 - 34 = 116 and 150 - 16 = 134. The top edge
// does not move.
TEST_F(TextFieldTest, AutoSizeFitsTheBoxToTheTextKeepingItsAnchor) {
    // A 100 px box from 50 to 150: the left edge is 50, the centre 100, the right edge 150.
    const std::vector<AnchorCase> cases{
        {TextFieldAutoSize::left, 50, 50},
        {TextFieldAutoSize::center, 83, 92},
        {TextFieldAutoSize::right, 116, 134},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new field for each mode, because fitting changes both x and the width, and the next
        // case needs the 100 px box again.
        const auto fitted = TextField::create();
        fitted->setDefaultTextFormat(sized(10));
        fitted->setX(50);
        fitted->setY(7);
        fitted->setText("12345");
        // Turning the mode on fits the text already there, without waiting for another setText.
        fitted->setAutoSize(c.mode);
        EXPECT_DOUBLE_EQ(fitted->x(), c.longX);
        EXPECT_DOUBLE_EQ(fitted->getBounds(nullptr).width, 34);
        EXPECT_DOUBLE_EQ(fitted->getBounds(nullptr).height, 16);

        fitted->setText("12");
        EXPECT_DOUBLE_EQ(fitted->x(), c.shortX);
        EXPECT_DOUBLE_EQ(fitted->getBounds(nullptr).width, 16);
        EXPECT_EQ(fitted->y(), 7);
    }
}

// The box is 22 px in the field's coordinates and 44 in the parent's, so x has to become 356 to
// keep the right edge at 400. Shifting by the unscaled difference would miss it.
TEST_F(TextFieldTest, AutoSizeKeepsTheAnchorInTheParentWhenScaled) {
    field->setScaleX(2);
    field->setX(200);  // the right edge is at 200 + 2 * 100
    field->setAutoSize(TextFieldAutoSize::right);
    field->setText("123");  // 18 + 4 px
    EXPECT_DOUBLE_EQ(field->x() + field->width(), 400);
    EXPECT_DOUBLE_EQ(field->width(), 44);
}

TEST_F(TextFieldTest, AutoSizeFollowsFormatChangesAndStopsWhenTurnedOff) {
    field->setText("abc");
    field->setAutoSize(TextFieldAutoSize::left);
    // The format change alone refits the box: three characters of 12 px and a line of 24 px, plus
    // the gutters.
    field->setTextFormat(sized(20));
    EXPECT_DOUBLE_EQ(field->width(), 36 + 4);
    EXPECT_DOUBLE_EQ(field->height(), 24 + 4);

    field->setAutoSize(TextFieldAutoSize::none);
    field->setText("abcdef");
    EXPECT_DOUBLE_EQ(field->width(), 40);
}

TEST_F(TextFieldTest, WordWrapBreaksLinesAtTheBoxLessItsGutters) {
    field->setWidth(52);  // 48 px of text: 8 characters a line
    field->setText("one two three");
    // Without wrapping the box width does not break lines, though the 78 px of text are wider than
    // the box.
    EXPECT_EQ(field->numLines(), 1);
    field->setWordWrap(true);
    EXPECT_EQ(field->numLines(), 2);
    // The widest line is "one two", 7 * 6 = 42. The space at the break is not counted.
    EXPECT_DOUBLE_EQ(field->textWidth(), 42);
    field->setWidth(40);  // 6 characters a line: "one" / "two" / "three"
    EXPECT_EQ(field->numLines(), 3);
}

// Wrapping needs a given width, so only the height follows the text, here two lines. As the width
// stays at 52, centring has nothing to shift and x remains 0.
TEST_F(TextFieldTest, AWrappingFieldAutoSizesItsHeightAndKeepsItsWidth) {
    field->setWidth(52);
    field->setWordWrap(true);
    field->setAutoSize(TextFieldAutoSize::center);
    field->setText("one two three");
    EXPECT_DOUBLE_EQ(field->width(), 52);
    EXPECT_DOUBLE_EQ(field->height(), 24 + 4);
    EXPECT_EQ(field->x(), 0);
}

// Every character is 10 px wide, every line 20 px high, whatever the format.
class WideEngine final : public TextEngine {
public:
    // The line count still comes from the fixed engine, and with it the height. The width counts
    // bytes, which equals characters for the ASCII text measured here.
    TextMetrics measure(std::string_view text, const TextFormat& format, double wrapWidth) const override {
        TextMetrics metrics = FixedTextEngine().measure(text, format, wrapWidth);
        metrics.width = static_cast<double>(text.size()) * 10;
        metrics.height = metrics.lines * 20.0;
        return metrics;
    }
};

class TextEngineSwapTest : public TextFieldTest {
protected:
    // Runs even if a test stops early, so the swapped engine does not leak into other tests.
    void TearDown() override { TextEngine::install(nullptr); }
};

// The field is not touched between the swap and the reading, so going from 5 * 6 to 5 * 10 shows
// that metrics kept from the old engine are dropped. Installing null brings the fixed metrics
// back.
TEST_F(TextEngineSwapTest, MetricsComeFromTheEngineInstalledNow) {
    field->setText("Rebet");
    EXPECT_DOUBLE_EQ(field->textWidth(), 30);

    TextEngine::install(std::make_shared<WideEngine>());
    EXPECT_DOUBLE_EQ(field->textWidth(), 50);
    EXPECT_DOUBLE_EQ(field->textHeight(), 20);
    field->setAutoSize(TextFieldAutoSize::left);
    EXPECT_DOUBLE_EQ(field->width(), 54);

    TextEngine::install(nullptr);
    EXPECT_DOUBLE_EQ(field->textWidth(), 30);
}

}  // namespace

namespace {

// The fixed engine, counting what it is asked to measure.
class CountingEngine : public TextEngine {
public:
    // The counter is mutable because measuring is a const operation of the engine.
    TextMetrics measure(std::string_view text, const TextFormat& format, double wrapWidth) const override {
        ++measured;
        return fixed.measure(text, format, wrapWidth);
    }
    FixedTextEngine fixed;
    mutable int measured = 0;
};

// Measuring lays the text out: a field measures once until what it measures changes.
TEST(TextFieldMeasures, TextIsMeasuredOnceUntilTextFormatWidthWrappingOrEngineChange) {
    auto engine = std::make_shared<CountingEngine>();
    TextEngine::install(engine);
    auto field = TextField::create();
    field->setText("Deal");
    (void)field->textWidth();
    (void)field->textHeight();
    (void)field->numLines();
    EXPECT_EQ(engine->measured, 1);
    field->setText("Deal");
    field->setTextColor(0xFF0000);
    (void)field->textWidth();
    EXPECT_EQ(engine->measured, 1) << "the same text, another colour";
    // The changes run in this order on one field and build on each other: the width matters to the
    // measurement because the row before it turned wrapping on. Installing the same engine again
    // also counts as a change.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"text", [&] { field->setText("Hit"); }},
        {"format", [&] { field->setTextFormat(sized(20)); }},
        {"wrapping", [&] { field->setWordWrap(true); }},
        {"width while wrapping", [&] { field->setWidth(40); }},
        {"engine", [&] { TextEngine::install(engine); }},
    };
    for (const auto& [what, change] : changes) {
        const int before = engine->measured;
        change();
        // The expected width comes from a separate fixed engine, so working it out does not raise
        // the counter. The wrap width is the box less its 4 px of gutters, or 0 when the field
        // does not wrap.
        EXPECT_EQ(field->textWidth(), FixedTextEngine()
                                          .measure(field->text(), field->getTextFormat(),
                                                   field->wordWrap() ? field->width() - 4 : 0)
                                          .width)
            << what;
        EXPECT_EQ(engine->measured, before + 1) << what;
    }
    // There is no fixture here to put the fixed engine back.
    TextEngine::install(nullptr);
}

}  // namespace
