/*
 * Follows a translated label from its configuration text to the clip that shows it: looking up ids
 * marked with an at sign, reading label elements from XML, storing texts by label name, writing
 * them into the matching clips and shrinking the font until a text fits. The host's log shows
 * which texts were really looked up, Recorder shows what the XML step passes on, and a fresh
 * uikit.Labels clip from the host's art receives the texts. The shrinking tests need no art: they
 * use bare text fields and an engine with fixed character widths, so that the expected sizes can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UiFixture.hpp"
#include "games/components/ui/DisplayObjectHelper.hpp"
#include "games/components/ui/TranslatedLabelContainer.hpp"
#include "games/components/ui/TranslatedLabelInfo.hpp"
#include "games/components/ui/TranslationUtils.hpp"
#include "platform/display/FixedTextEngine.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/display/TextField.hpp"
#include "platform/xml/Document.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::components::ui::DisplayObjectHelper;
using brx::corvid::games::components::ui::TranslatedLabelContainer;
using brx::corvid::games::components::ui::TranslatedLabelInfo;
using brx::corvid::games::components::ui::TranslationUtils;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;

// Collects what setTranslatedLabel is given, in order.
class Recorder : public brx::corvid::games::interfaces::ITranslatedLabelContainer {
public:
    // The views are copied into a string of the recorder's own, so the record does not depend on
    // how long the caller's text lives.
    void setTranslatedLabel(std::string_view labelName, std::string_view text) override {
        calls.push_back(std::string(labelName) + "=" + std::string(text));
    }
    std::vector<std::string> calls;
};

class TranslatedLabelsTest : public UiTest {
protected:
    // The host logs an entry for each id it is asked for, so the number of entries tells whether a
    // text reached the host at all.
    std::vector<std::string> lookups() const {
        return host->log().entriesStartingWith("localized.getStringFromId");
    }

    // The text of the field "label" under the path of child names from the root.
    static std::string labelAt(const DisplayObjectContainer& root, std::initializer_list<const char*> path) {
        // The path must exist in the art, with a container at each step and a text field named
        // "label" at its end: the results of the casts are used unchecked.
        const DisplayObjectContainer* at = &root;
        for (const char* name : path) {
            at = dynamic_cast<const DisplayObjectContainer*>(at->getChildByName(name).get());
        }
        return std::dynamic_pointer_cast<TextField>(at->getChildByName("label"))->text();
    }

    // Each call makes a new instance, so texts written by one test do not show up in another.
    std::shared_ptr<DisplayObjectContainer> labels() {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(
            host->server().applicationDomain().createInstance("uikit.Labels"));
    }
};

TEST_F(TranslatedLabelsTest, OnlyTextsBeginningWithAnAtAreLookedUpAndAnUnknownIdComesBackAsWritten) {
    // The two expectations differ only for an id the host does not know: the plain lookup returns
    // the text as written, the other one its fallback. "@EMPTY" is known and translates to
    // nothing, so it stays empty and does not take the fallback.
    struct Case {
        const char* text;
        const char* expected;
        const char* orDefault;
        bool lookedUp;
    };
    for (const Case& c :
         {Case{"Deal", "Deal", "Deal", false}, Case{"", "", "", false},
          Case{"@BUTTON_DEAL", "Deal", "Deal", true}, Case{"@UNKNOWN", "@UNKNOWN", "fallback", true},
          Case{"@EMPTY", "", "", true}, Case{"B@TTON", "B@TTON", "B@TTON", false}}) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so the count below covers only the two calls made here: two
        // entries if the text is looked up, none otherwise.
        host->log().clearEntries();
        EXPECT_EQ(TranslationUtils::lookupTranslatedString(c.text), c.expected);
        EXPECT_EQ(TranslationUtils::lookupTranslatedStringOrDefault(c.text, "fallback"), c.orDefault);
        EXPECT_EQ(lookups().size(), c.lookedUp ? 2U : 0U);
    }
}

TEST_F(TranslatedLabelsTest, LabelElementsAreReadInDocumentOrderAndFilteredByAsset) {
    const auto element = platform::xml::Document::parse(R"(<button>
        <label name="caption" value="@BUTTON_DEAL"/>
        <label name="caption" value="Twice"/>
        <label name="note" value="@UNKNOWN" asset="Other"/>
        <label name="blank" value="@EMPTY" asset="Mine"/>
        <label name="bare"/>
        <item name="elsewhere" value="x"/>
      </button>)")
                             .root();

    EXPECT_TRUE(TranslatedLabelInfo::hasLabelElement(element));
    EXPECT_TRUE(TranslatedLabelInfo::hasLabelElement(element, "item"));
    EXPECT_FALSE(TranslatedLabelInfo::hasLabelElement(element, "none"));
    const auto records = TranslatedLabelInfo::parseList(element);
    // The five label elements each give a record, the repeated name and the one without a value
    // included; the item element does not count.
    ASSERT_EQ(records.size(), 5U);
    EXPECT_EQ(records[2].name(), "note");
    // A record keeps the id as written, at sign included. Translation happens only when the labels
    // are handed to a container.
    EXPECT_EQ(records[2].stringId(), "@UNKNOWN");
    EXPECT_EQ(records[4].stringId(), "") << "no value reads empty";
    EXPECT_TRUE(records[0].isForAsset("Mine")) << "a label naming no asset is for all";
    EXPECT_FALSE(records[2].isForAsset("Mine"));
    EXPECT_TRUE(records[3].isForAsset("Mine"));

    // Empty results store nothing; everything else in document order.
    Recorder all;
    TranslatedLabelContainer::setTranslatedLabels(all, element);
    // Five records give three calls: "blank" translates to nothing and "bare" has no value. "note"
    // is passed on although it names the asset "Other", because this function does not filter by
    // asset.
    EXPECT_EQ(all.calls, (std::vector<std::string>{"caption=Deal", "caption=Twice", "note=@UNKNOWN"}));
    Recorder items;
    TranslatedLabelContainer::setTranslatedLabels(items, element, "item");
    EXPECT_EQ(items.calls, std::vector<std::string>{"elsewhere=x"});
    Recorder mine;
    TranslatedLabelContainer::setTranslatedLabelsForAsset(mine, element, "Mine");
    // "note" belongs to another asset and drops out; "blank" does belong to "Mine" but is still
    // empty.
    EXPECT_EQ(mine.calls, (std::vector<std::string>{"caption=Deal", "caption=Twice"}));
}

TEST_F(TranslatedLabelsTest, TheLaterTextOfALabelWinsAndApplyingWritesEveryMatchBelowTheClip) {
    const auto art = labels();
    TranslatedLabelContainer container("console");
    container.setTranslatedLabel("title", "First");
    container.setTranslatedLabel("title", "Second");
    container.setTranslatedLabel("caption", "Caption");
    container.applyLabels(*art);

    // The name is matched at more than one depth: the title directly below the root and the one
    // inside the panel both take the text.
    EXPECT_EQ(labelAt(*art, {"title"}), "Second");
    EXPECT_EQ(labelAt(*art, {"panel", "title"}), "Second");
    EXPECT_EQ(labelAt(*art, {"panel", "caption"}), "Caption");
    EXPECT_EQ(labelAt(*art, {"title", "title"}), "Label") << "a match is not searched further";
}

TEST_F(TranslatedLabelsTest, TheSearchWritesItsDebugLinesAndWarnsOfAMatchWithoutALabelField) {
    const auto art = labels();
    // The expected messages begin with the name of the clip searched, so it has to be set before
    // the labels are applied.
    art->setName("labels");
    TranslatedLabelContainer container("console");
    LogLines log;
    container.setTranslatedLabel("broken", "Lost");
    container.applyLabels(*art);
    // The whole list is compared, so order counts. "broken" is found among the root's own children
    // straight away, yet its warning comes last: the search of the whole tree is finished before
    // any text is written.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "debug TranslatedLabelContainer: [Container console] Adding translation for label broken",
                  "debug TranslatedLabelContainer: [Container console] applying labels to labels",
                  "debug DisplayObjectHelper: Searching labels child instances broken.",
                  "debug DisplayObjectHelper: Found matching displayObject broken",
                  // Last pushed, first searched: the panel, its caption and title, then
                  // the title box and the box inside it.
                  "debug DisplayObjectHelper: Searching panel child instances broken.",
                  "debug DisplayObjectHelper: Searching caption child instances broken.",
                  "debug DisplayObjectHelper: Searching title child instances broken.",
                  "debug DisplayObjectHelper: Searching title child instances broken.",
                  "debug DisplayObjectHelper: Searching title child instances broken.",
                  "warn DisplayObjectHelper: Could not find a TextField named label in labels.broken",
              }));

    // Only the last line is of interest from here on, since writing the text comes after all the
    // search lines.
    log.lines.clear();
    DisplayObjectHelper::setLabelTextByName(*art, "note", "Shape");
    EXPECT_EQ(log.lines.back(),
              "warn DisplayObjectHelper: Could not find a TextField named label in labels.note")
        << "a match that is no container is skipped too";
    log.lines.clear();
    // The caption lies inside the panel, but the message does not name the panel: it joins the
    // name of the clip searched, the name looked for and "label".
    DisplayObjectHelper::setLabelTextByName(*art, "caption", "Found");
    EXPECT_EQ(log.lines.back(), "debug DisplayObjectHelper: Set labels.caption.label text ] Found");
}

TEST_F(TranslatedLabelsTest, ByClassTheFirstChildOfEveryInstanceOfTheSymbolTakesTheText) {
    const auto art = labels();
    // The class decides here and not the instance name, so boxes called "title" and "caption" take
    // the same text. The outer title is no match and is therefore searched, which is how the title
    // inside it is reached this time.
    DisplayObjectHelper::setLabelTextByClass(*art, "uikit.LabelBox", "Boxed");
    EXPECT_EQ(labelAt(*art, {"panel", "title"}), "Boxed");
    EXPECT_EQ(labelAt(*art, {"panel", "caption"}), "Boxed");
    EXPECT_EQ(labelAt(*art, {"title", "title"}), "Boxed") << "found inside a container of another class";
    EXPECT_EQ(labelAt(*art, {"title"}), "Title") << "a TitleBox is no LabelBox";
}

// A field 100 wide (the limit is 99) in the fixed test engine, where a character is 0.6 em wide and
// a line 1.2 em high.
TEST_F(TranslatedLabelsTest,
       ShrinkToFitLowersTheFontUntilTheFirstLineFitsThenOnePointMoreAndStopsAtTheMinimum) {
    struct Case {
        const char* name;
        std::string text;
        double size;
        double endSize;
        double endY;
        bool centred;
    };
    // In the first case 11 characters at 14 are 11 x 0.6 x 14 = 92.4 px, within the limit. With
    // three steps the font loses four points but the field moves down for three: the extra point
    // at the end moves nothing. A text that never fits stops at the minimum without that extra
    // point, and a font already below the minimum is left alone, however wide its text.
    const std::vector<Case> cases{
        {"fits: untouched", std::string(11, 'a'), 14, 14, 50, false},
        // 15 characters are 126 wide at 14, 117 at 13, 108 at 12, 99 at 11: three steps, then one more.
        // Each step moves the field down by half of the 1.2 px its first line loses.
        {"three steps", std::string(15, 'a'), 14, 10, 50 + 3 * 0.6, true},
        {"never fits", std::string(200, 'a'), 14, DisplayObjectHelper::MIN_FONT_SIZE,
         50 + (14 - DisplayObjectHelper::MIN_FONT_SIZE) * 0.6, true},
        {"already below the minimum", std::string(200, 'a'), 5, 5, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField field;
        platform::display::TextFormat format;
        format.size = c.size;
        // The format is set before the text, so that the text is laid out at the starting size of
        // the case.
        field.setDefaultTextFormat(format);
        field.setText(c.text);
        field.setY(50);
        DisplayObjectHelper::resizeLabel(field);
        EXPECT_EQ(*field.getTextFormat().size, c.endSize);
        EXPECT_EQ(*field.defaultTextFormat().size, c.endSize) << "new text takes the size too";
        // The moves are fractions of a pixel without an exact binary form, hence the tolerance.
        EXPECT_NEAR(field.y(), c.endY, 1e-9);
        // The field is switched to centring only when its font was really lowered.
        EXPECT_EQ(field.autoSize() == platform::display::TextFieldAutoSize::center, c.centred);
    }
}

// The fixed engine, counting the layouts it is asked for.
class CountingEngine : public platform::display::TextEngine {
public:
    platform::display::TextMetrics measure(std::string_view text, const platform::display::TextFormat& format,
                                           double wrapWidth) const override {
        // measure() is const in the interface, so the counter has to be mutable. The result comes
        // unchanged from the fixed engine, and counting does not affect the layout.
        ++measured;
        return fixed.measure(text, format, wrapWidth);
    }
    platform::display::FixedTextEngine fixed;
    mutable int measured = 0;
};

TEST_F(TranslatedLabelsTest, ShrinkToFitMeasuresAFewTimesHoweverFarItShrinks) {
    auto engine = std::make_shared<CountingEngine>();
    // The engine is installed through a static call and would outlast this test, so the last line
    // puts null in its place. The checks in between are EXPECTs, which carry on after a failure;
    // an ASSERT could leave the counting engine installed.
    platform::display::TextEngine::install(engine);
    TextField field;
    platform::display::TextFormat format;
    format.size = 60;
    field.setDefaultTextFormat(format);
    // 20 characters are 96 wide at 8 px and 102 at 9: 52 points down from 60, each of which a
    // point-by-point search would lay out, then one more.
    field.setText(std::string(20, 'a'));
    DisplayObjectHelper::resizeLabel(field);
    // 20 x 0.6 x 8 = 96 is within the 99 px limit, and the one further point makes 7.
    EXPECT_EQ(*field.getTextFormat().size, 7);
    // Halving a range of 52 sizes takes about six layouts, so the bound leaves a little room but
    // rules out trying each size in turn.
    EXPECT_LE(engine->measured, 8);
    platform::display::TextEngine::install(nullptr);
}

}  // namespace
}  // namespace ui_test
