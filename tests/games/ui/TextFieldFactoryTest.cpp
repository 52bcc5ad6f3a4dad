/*
 * Publishes text-field definitions as XML and checks the fields that the factory builds from them.
 * The fixture puts a glyph font in place, initialises the two configuration readers, and then acts
 * as the publisher they read from. A test publishes first, because the factory builds from what
 * has been published, and then asks for a field by id. From there it sets texts and looks at the
 * glyphs, the scale, the overflow state and the log of notices. Fields also affect one another
 * through a shared scale group and a shared region, so some tests change one field and check
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "games/components/ui/factories/TextFieldAbstractFactory.hpp"
#include "games/components/ui/factories/TextFieldType.hpp"
#include "games/components/ui/factories/VectorStringConfig.hpp"
#include "games/components/ui/factories/VectorStringFactory.hpp"
#include "games/components/ui/resizeable/StringTextFieldBridge.hpp"
#include "games/components/ui/resizeable/TextFieldGroupIndex.hpp"
#include "games/dataTypes/FormattingConfig.hpp"
#include "games/dataTypes/TextfieldConfig.hpp"
#include "games/events/TextFieldChangedEvent.hpp"
#include "games/ui/GlyphFixture.hpp"
#include "games/utils/RegionIndex.hpp"
#include "games/utils/TextFormatEvent.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"
#include "support/StandInPublisher.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::components::ui::factories::TextFieldAbstractFactory;
using brx::corvid::games::components::ui::factories::TextFieldType;
using brx::corvid::games::components::ui::factories::VectorStringConfig;
using brx::corvid::games::components::ui::factories::VectorStringFactory;
using brx::corvid::games::components::ui::resizeable::StringTextFieldBridge;
using brx::corvid::games::components::ui::resizeable::TextFieldGroupIndex;
using brx::corvid::games::dataTypes::FormattingConfig;
using brx::corvid::games::dataTypes::TextfieldConfig;
using brx::corvid::games::events::TextFieldChangedEvent;
using brx::corvid::games::utils::RegionIndex;
using brx::corvid::games::utils::TextFormatEvent;
using platform::xml::Document;
using test_support::errorText;
using Sections = std::vector<platform::xml::Node>;

platform::xml::Node fixtureConfig() {
    // Parsed on the first call and kept for the whole run, so the sections handed out by later
    // calls come from one document that is still alive. An initialiser lambda is used because the
    // file has to be opened and read before it can be parsed.
    static const Document config = [] {
        std::ifstream file(std::string(PP_TEXTFIELD_FIXTURES) + "/config.xml");
        return Document::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    }();
    return config.root();
}

// The configuration fixture's formatting and text-field sections, published as the configuration
// publisher does, with the standard glyph font arrived as "Digits". Notices of every field asked for
// are logged as "<field id> <type>".
class TextFieldFactoryTest : public GlyphFixture {
protected:
    // The font is registered before it arrives, and both readers are initialised before the
    // AGENT_CONFIG publisher is registered. Nothing is published here: a test chooses between the
    // fixture's sections and its own XML, and one that publishes nothing has no definitions to ask
    // for.
    void SetUp() override {
        GlyphFixture::SetUp();
        GlyphFontPackage::registerResource("Digits");
        GlyphFontPackage::arrive("Digits",
                                 GlyphFontPackage::xml("digits", GlyphFontPackage::standard("Font_")));
        test_support::StandInPublisher::registered("DATA_RULESET", {"UPDATE"});
        FormattingConfig::initialize();
        TextfieldConfig::initialize();
        config = std::make_shared<test_support::StandInPublisher>("AGENT_CONFIG");
        config->typed<Sections>("FORMATTING").typed<Sections>("TEXTFIELD_CONFIG");
        brx::corvid::games::framework::Broker::instance().registerPublisher(config);
    }

    // Formatting goes out before the text fields. A definition can name a formatter, and building
    // a field whose formatter is unknown throws, so the formatters should be known before any
    // field is requested.
    void publishFixture() {
        config->publish("FORMATTING", Sections{fixtureConfig().child("formatting")});
        config->publish("TEXTFIELD_CONFIG", Sections{fixtureConfig().child("textfields")});
    }
    void publishTextfields(std::string_view xml) {
        // The parsed document is stored in the fixture before its root is published, so it stays
        // alive until the test ends and not just until this call returns.
        textDocuments.push_back(Document::parse(xml));
        config->publish("TEXTFIELD_CONFIG", Sections{textDocuments.back().root()});
    }

    // Gives null both when the factory has no such field and when the object it returns is not a
    // StringTextFieldBridge. Each call attaches another three listeners, even when a cached field
    // comes back, so a test that counts notices should ask for that field once and keep the
    // pointer.
    std::shared_ptr<StringTextFieldBridge> field(std::string_view id) {
        auto found =
            std::dynamic_pointer_cast<StringTextFieldBridge>(TextFieldAbstractFactory::getTextField(id));
        if (found) {
            for (const auto type : {TextFieldChangedEvent::TEXT_CHANGED, TextFieldChangedEvent::OVERFLOWED,
                                    TextFieldChangedEvent::UNDERFLOWED}) {
                // Keeps the part of the event type after its last slash, giving entries such as
                // "balanceField text_changed". A type without a slash is kept whole, because rfind
                // then returns npos and adding 1 wraps round to 0.
                const std::string entry =
                    std::string(id) + " " + std::string(type.substr(type.rfind('/') + 1));
                found->addEventListener(
                    type, [this, entry](platform::events::Event&) { notices.push_back(entry); });
            }
        }
        return found;
    }
    // Expected money texts come from the host's own display formatter, so the checks follow the
    // host's currency settings and do not spell out a symbol or a separator.
    std::string currency(double amount) const {
        return host->banking().display().formatToCurrency(amount, true);
    }

    std::shared_ptr<test_support::StandInPublisher> config;
    std::vector<Document> textDocuments;
    std::vector<std::string> notices;
};

// Covers three kinds of input: attributes that are absent, flags in several spellings, and numbers
// that are malformed or have fractions. Only id and resource are supplied for the first kind, so
// the values checked there are the defaults.
TEST_F(TextFieldFactoryTest, FieldAttributesReadAsTheConfigurationMeansThem) {
    const auto read = [](std::string_view attributes) {
        const auto document =
            Document::parse("<field id=\"f\" resource=\"R\" " + std::string(attributes) + "/>");
        return VectorStringConfig(document.root());
    };
    const auto plain = read("");
    EXPECT_EQ(plain.id, "f");
    EXPECT_EQ(plain.container, "R");
    EXPECT_EQ(plain.prefix, "");
    EXPECT_EQ(plain.initialText, "");
    EXPECT_EQ(plain.horizontalGap, 0);
    // 2 means centred on both axes, so a definition that says nothing about alignment gets a
    // centred field. The placement test further down shows the same value at work on glyph
    // positions.
    EXPECT_EQ(plain.horizontalAlign, 2u);
    EXPECT_EQ(plain.verticalAlign, 2u);
    EXPECT_EQ(plain.direction, 0u);
    EXPECT_FALSE(plain.resizable);
    EXPECT_EQ(plain.maxWidth, 0u);
    EXPECT_EQ(plain.minScale, 0);
    EXPECT_TRUE(plain.autoResize);
    EXPECT_EQ(plain.formatter, std::nullopt);
    EXPECT_EQ(plain.group, std::nullopt);
    EXPECT_EQ(plain.region, std::nullopt);
    EXPECT_EQ(plain.toString(), "[brx.corvid.games.components.ui.factories.VectorStringConfig]");

    struct Flags {
        const char* attributes;
        bool resizable, autoResize;
    };
    // Only "1" switches a flag on; the word "true" reads as false. The two flags differ when
    // nothing is given: resizable is then off, while autoResize is on, and an empty autoResize
    // counts as not given.
    for (const auto& c : {Flags{R"(resizable="1" autoResize="1")", true, true},
                          Flags{R"(resizable="true" autoResize="true")", false, false},
                          Flags{R"(autoResize="")", false, true}, Flags{R"(autoResize="0")", false, false}}) {
        const auto flags = read(c.attributes);
        EXPECT_EQ(flags.resizable, c.resizable) << c.attributes;
        EXPECT_EQ(flags.autoResize, c.autoResize) << c.attributes;
    }
    // Whole-number attributes drop their fraction, 3.9 to 3 and 120.5 to 120, and text that is no
    // number becomes 0. The scale is a floating-point value, so "half" becomes NaN there. Empty
    // attributes count as absent: the alignment falls back to 2 and the formatter stays unset.
    const auto numbers = read(R"(horizontalGap="3.9" verticalGap="px" horizontalAlign="" maxWidth="120.5"
                                 minScale="half" formatter="" group="g" region="r")");
    EXPECT_EQ(numbers.horizontalGap, 3);
    EXPECT_EQ(numbers.verticalGap, 0);
    EXPECT_EQ(numbers.horizontalAlign, 2u);
    EXPECT_EQ(numbers.maxWidth, 120u);
    EXPECT_TRUE(std::isnan(numbers.minScale));
    EXPECT_EQ(numbers.formatter, std::nullopt);
    EXPECT_EQ(numbers.group, "g");
    EXPECT_EQ(numbers.region, "r");
}

TEST_F(TextFieldFactoryTest, APlainDefinitionBuildsACentredFieldWithNothingAttached) {
    publishFixture();
    const auto plain = field("plain");
    ASSERT_NE(plain, nullptr);
    // Direction, alignment and resizing belong to the VectorString that the bridge wraps, so they
    // are read from there, while the formatter and the region are asked of the bridge itself.
    const auto string = std::dynamic_pointer_cast<VectorString>(plain->field());
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->direction(), StringDirection::DIRECTION_HORIZONTAL);
    EXPECT_EQ(string->horizontalAlign(), StringAlign::ALIGN_CENTER);
    EXPECT_EQ(string->verticalAlign(), StringAlign::ALIGN_CENTER);
    EXPECT_FALSE(string->resizable());
    EXPECT_TRUE(string->autoResizes());
    EXPECT_EQ(std::dynamic_pointer_cast<VectorFont>(string->font())->prefix, "");
    EXPECT_EQ(plain->formatter(), nullptr);
    EXPECT_EQ(plain->region(), nullptr);
    EXPECT_EQ(plain->name(), "plain");

    const auto cached = field("winField");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->field()->text(), u"0") << "the initial text is kept";
    EXPECT_EQ(cached->field()->numChildren(), 0) << "and drawn only with the first text";
}

// One lookup serves two kinds of id. The id of a configured field, such as "balanceField", gives
// the same object each time; the id of a definition, such as "balance", builds a new one. The
// cache entry for "balanceField" names "balance" as its type, which links the two.
TEST_F(TextFieldFactoryTest, CachedFieldsAreOneObjectEachDefinitionFieldsNewWithUniqueIds) {
    publishFixture();
    const auto cached = field("balanceField");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(field("balanceField"), cached);
    EXPECT_EQ(cached->id(), "balanceField");
    EXPECT_EQ(cached->displayObject()->name(), "balanceField");
    EXPECT_EQ(TextFieldAbstractFactory::current()->textFieldCache().at("balanceField").type, "balance");

    std::set<std::string> ids;
    std::shared_ptr<StringTextFieldBridge> previous;
    for (int i = 0; i < 50; ++i) {
        const auto made = field("balance");
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made, previous);
        if (previous) {
            // Fields made from one definition share neither their glyph string nor its font
            // object, so changing one leaves the next as it was.
            EXPECT_NE(made->field(), previous->field());
            EXPECT_NE(made->field()->font(), previous->field()->font());
        }
        // The unique id starts with the definition's id and adds thirteen digits, an underscore
        // and a further number. The name stays the plain definition id, so code that needs to know
        // the kind of field reads name(), and code that needs this very field reads id().
        EXPECT_TRUE(std::regex_match(made->id(), std::regex("balance[0-9]{13}_[0-9]+"))) << made->id();
        EXPECT_EQ(made->name(), "balance");
        ids.insert(made->id());
        previous = made;
    }
    EXPECT_EQ(ids.size(), 50u) << "unique, however fast they are made";

    EXPECT_EQ(field("nothing"), nullptr);
    // Killing the factory takes its cache and its definitions out of reach, so even a field that
    // was cached now comes back as null. The pointer held by this test keeps the earlier object
    // alive.
    TextFieldAbstractFactory::kill();
    EXPECT_EQ(field("balanceField"), nullptr);
    EXPECT_EQ(cached->id(), "balanceField") << "fields already built stay with their holders";
}

TEST_F(TextFieldFactoryTest, BadDefinitionsAreRefusedAndWhatWasReadBeforeStays) {
    // Definitions are taken in document order and the first one without a resource throws. "good"
    // was already stored by then, and "later" was never reached, so a refused document leaves its
    // leading part in force.
    EXPECT_EQ(errorText([&] {
                  publishTextfields(R"(<textfields><definitions><field id="good" type="0" resource="R"/>
                      <field id="bad" type="0"/><field id="later" type="0" resource="R"/></definitions></textfields>)");
              }),
              "Invalid container specified for textfield bad.");
    const auto* factory = TextFieldAbstractFactory::current();
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->textFieldDefinitions().contains("good"));
    EXPECT_FALSE(factory->textFieldDefinitions().contains("later"));

    EXPECT_EQ(
        errorText([&] {
            publishTextfields(
                R"(<textfields><definitions><field type="0" resource="R"/></definitions></textfields>)");
        }),
        "A textfield definition must have an id.");

    // An unknown type and an unknown formatter both pass when published and show up only when the
    // field is asked for. They fail differently: the type gives null, the formatter throws.
    publishTextfields(R"(<textfields><definitions><field id="odd" type="7" resource="R"/>
        <field id="priced" type="0" resource="R" formatter="nope"/></definitions></textfields>)");
    EXPECT_EQ(field("odd"), nullptr) << "a kind no factory serves";
    EXPECT_EQ(errorText([&] { field("priced"); }), "Formatter nope does not exist.");

    // Compares the factory's address before and after, so replacing it with an equal one would
    // also fail the check.
    const auto* latest = TextFieldAbstractFactory::current();
    config->publish("TEXTFIELD_CONFIG", Sections{});
    EXPECT_EQ(TextFieldAbstractFactory::current(), latest) << "an empty list changes nothing";

    // These classes are reached through static calls, and their public constructors throw with a
    // fixed message. The messages are compared in full, so rewording one breaks this test.
    EXPECT_EQ(errorText([] { TextfieldConfig made; }),
              "Singleton class TextfieldConfig cant be instantiated.");
    EXPECT_EQ(errorText([] { TextFieldAbstractFactory made; }),
              "TextFieldAbstractFactory can not be instantiated");
    EXPECT_EQ(errorText([] { VectorStringFactory made; }),
              "VectorStringFactory is singleton and may not be instantiated.");
    EXPECT_EQ(errorText([] { TextFieldType made; }), "TextFieldType is not intended to be instantiated.");
    EXPECT_EQ(&VectorStringFactory::instance(), &VectorStringFactory::instance());
}

// Along the line, "1.2" measures 20 + 4 + 10 + 4 + 20 = 58, so it starts at 0, -58 or -29 for
// alignment 0, 1 or 2. Stacked downwards it measures 3 x 30 + 2 x 4 = 98 and starts at 0, -98 or
// -49. Across the line, a column is as wide as its widest glyph: centred, all three glyphs sit at
// -10, including the full stop, which is only 10 wide.
TEST_F(TextFieldFactoryTest, ConfiguredAlignmentAndDirectionPlaceTheGlyphs) {
    struct Case {
        const char* attributes;
        // Expected positions of the three glyphs in text order, relative to the field's own
        // origin.
        std::vector<double> x, y;
    };
    // Digits are 20 x 30, the full stop 10 x 30; "1.2" with gaps of 4.
    const std::vector<Case> cases{
        {R"(horizontalAlign="0" verticalAlign="0")", {0, 24, 38}, {0, 0, 0}},
        {R"(horizontalAlign="1" verticalAlign="2")", {-58, -34, -20}, {-15, -15, -15}},
        {R"(horizontalAlign="2" verticalAlign="1")", {-29, -5, 9}, {-30, -30, -30}},
        {R"(direction="1" horizontalAlign="0" verticalAlign="0")", {0, 0, 0}, {0, 34, 68}},
        {R"(direction="1" horizontalAlign="2" verticalAlign="1")", {-10, -10, -10}, {-98, -64, -30}},
        {R"(direction="1" horizontalAlign="1" verticalAlign="2")", {-20, -20, -20}, {-49, -15, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Each round publishes "f" again with other attributes, so the field asked for next has to
        // come from the newest definition and not from the one before.
        publishTextfields(std::string(R"(<textfields><definitions><field id="f" type="0" resource="Digits"
            prefix="Font_" horizontalGap="4" verticalGap="4" )") +
                          c.attributes + "/></definitions></textfields>");
        const auto made = field("f");
        made->setText("1.2");
        std::vector<double> x, y;
        for (int i = 0; i < 3; ++i) {
            // Glyphs are named by their position in the text, "char0" onwards, so the lookup does
            // not depend on the order of the children.
            const auto glyph = made->field()->getChildByName("char" + std::to_string(i));
            x.push_back(glyph->x());
            y.push_back(glyph->y());
        }
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(TextFieldFactoryTest, BlankTextsClearTheFieldForGoodAndSendNoNotice) {
    publishFixture();
    const auto balance = field("balanceField");
    balance->setText("1234");
    EXPECT_EQ(balance->text(), "1234");
    EXPECT_EQ(notices, std::vector<std::string>{"balanceField text_changed"});
    // A single space is treated like an empty text. The real text is set again first, so each
    // round clears a field that has something to lose, and the log is emptied after that to leave
    // only what the blank causes.
    for (const char* blank : {" ", ""}) {
        balance->setText("1234");
        notices.clear();
        balance->setText(blank);
        EXPECT_EQ(balance->text(), "");
        EXPECT_EQ(balance->field()->numChildren(), 0);
        EXPECT_TRUE(notices.empty());
        // Reformatting starts from the remembered text and not from the one on show. It brings
        // nothing back here, so a blank text must wipe the remembered one too.
        balance->reformat();
        EXPECT_EQ(balance->text(), "") << "a cleared field stays cleared";
    }
    balance->setText("1234");
    balance->clear();
    // The same check after clear(), this time started from a field that the region lists, as
    // happens when a region reformats its members.
    RegionIndex::getRegion("top")->fields().front()->reformat();
    EXPECT_EQ(balance->text(), "");

    balance->setText("5");
    // appendText changes what is shown, but setText alone decides what is remembered. "5" plus
    // "00" shows "500", and the next reformat returns to "5".
    balance->appendText("00");
    EXPECT_EQ(balance->text(), "500");
    // The formatter's own reformat notice formats the remembered text again.
    TextFormatEvent reformat(TextFormatEvent::REFORMAT);
    balance->formatter()->dispatchEvent(reformat);
    EXPECT_EQ(balance->text(), "5") << "appended text is not remembered";
    balance->clear();
    balance->formatter()->dispatchEvent(reformat);
    EXPECT_EQ(balance->text(), "");
}

// Two fields of one group and one region: the balance overflows at its minimum scale, the region
// switches to its overflow format (money through the host), the bet follows; when the balance fits
// again both come back.
TEST_F(TextFieldFactoryTest, OverflowSwitchesTheRegionsFormatAndUnderflowSwitchesItBack) {
    publishFixture();
    const auto balance = field("balanceField");
    const auto bet = field("betField");
    // The bet gets its text first, so there is something to reformat and rescale when the balance
    // overflows. The log is then emptied of the notice this caused.
    bet->setText("5");
    notices.clear();

    // Fitting would take 100 / 260, about 0.38, but the minimum stops it at 0.5. The field counts
    // as overflowing because it is still too wide at that scale. That marks the region, and the
    // region's switch of format is what changes the text of both fields.
    balance->setText("1234567890123");  // 260 px into 100: 0.5 at the least, still 130 px wide
    EXPECT_DOUBLE_EQ(balance->scaleValue(), 0.5);
    EXPECT_TRUE(balance->overflowing());
    EXPECT_TRUE(RegionIndex::getRegion("top")->overflowing());
    EXPECT_EQ(balance->text(), currency(1234567890123));
    EXPECT_EQ(bet->text(), currency(5));
    EXPECT_DOUBLE_EQ(bet->scaleValue(), 0.5) << "the group's scale";
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "balanceField overflowed"), 1);

    // The overflow notice marks a change of state and is not repeated for each long text, so a
    // second text that is also too long adds none.
    notices.clear();
    balance->setText("9876543210987");
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "balanceField overflowed"), 0) << "marked already";

    // Two digits need 40 px and fit at full scale. This one call clears the field's mark and the
    // region's, returns both texts to the normal format and sends a single underflow notice.
    balance->setText("12");
    EXPECT_FALSE(balance->overflowing());
    EXPECT_FALSE(RegionIndex::getRegion("top")->overflowing());
    EXPECT_EQ(balance->text(), "12");
    EXPECT_EQ(bet->text(), "5");
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "balanceField underflowed"), 1);

    // A field cleared while it overflows no longer holds its region in the overflow format.
    balance->setText("1234567890123");
    ASSERT_TRUE(RegionIndex::getRegion("top")->overflowing());
    balance->clear();
    EXPECT_FALSE(RegionIndex::getRegion("top")->overflowing());
    EXPECT_EQ(bet->text(), "5");
}

// Both fields get a text that is too wide, and each lacks one condition for overflowing. With a
// minimum of 0 a field can shrink until it fits, and without a region there is no format to
// switch.
TEST_F(TextFieldFactoryTest, OnlyAFieldWithARegionAndAMinimumAboveZeroOverflows) {
    publishFixture();
    const auto shrinking = field("shrinking");  // minScale 0
    const auto alone = field("alone");          // no region
    shrinking->setText("1234567890123");
    alone->setText("1234567890123");
    // 100 / 260 is 0.3846, and the scale is cut to two decimals, so 0.38 is expected and not the
    // exact quotient.
    EXPECT_DOUBLE_EQ(shrinking->scaleValue(), 0.38);
    EXPECT_DOUBLE_EQ(alone->scaleValue(), 0.5);
    EXPECT_FALSE(shrinking->overflowing());
    EXPECT_FALSE(alone->overflowing());
    EXPECT_TRUE(alone->testOverflowState()) << "it would, had it a region";
    EXPECT_FALSE(RegionIndex::getRegion("top")->overflowing());
}

TEST_F(TextFieldFactoryTest, AVerticalFieldOverflowsByItsHeight) {
    publishFixture();
    const auto column = field("column");
    // Shrinking compares the length in the field's own direction: 100 / 210 is about 0.48, raised
    // to the minimum 0.5. If the width were compared, 10 px would fit easily and no overflow would
    // be seen. Three digits are 90 px tall and fit unscaled.
    column->setText("1234567");  // 210 px tall into 100: 0.5, 105 tall and only 10 wide
    EXPECT_DOUBLE_EQ(column->scaleValue(), 0.5);
    EXPECT_TRUE(column->overflowing());
    column->setText("123");
    EXPECT_FALSE(column->overflowing());
}

TEST_F(TextFieldFactoryTest, ACharacterWithoutAGlyphLeavesAnEmptySlot) {
    publishFixture();
    const auto alone = field("alone");
    // The unknown character keeps its place among the children, so positions in the text still
    // match the glyph names, but it adds no width: 20 + 0 + 20 = 40.
    alone->setText("7x7");
    ASSERT_EQ(alone->field()->numChildren(), 3);
    EXPECT_DOUBLE_EQ(alone->field()->getChildByName("char1")->width(), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<VectorString>(alone->field())->totalWidth(), 40);
    EXPECT_DOUBLE_EQ(alone->scaleValue(), 1);
}

TEST_F(TextFieldFactoryTest, RuntimeTextFieldPropertiesAreNotImplemented) {
    publishFixture();
    const auto plain = field("plain");
    // The class path inside the messages differs from the C++ namespace of the bridge, so it is
    // written out here and cannot be derived from the type.
    const std::string prefix =
        "brx.corvid.games.common.components.ui.components.text.resizable.StringTextFieldBridge.";
    // A getter and its setter report the same property name, which is why "format" is listed
    // twice, once for reading and once for writing.
    const std::vector<std::pair<std::string, std::function<void()>>> members{
        {"format", [&] { plain->format(); }},
        {"format", [&] { plain->setFormat({}); }},
        {"selectable", [&] { plain->setSelectable(true); }},
        {"autoSize", [&] { plain->autoSize(); }},
        {"border", [&] { plain->border(); }},
        {"borderColor", [&] { plain->setBorderColor(1); }},
        {"background", [&] { plain->background(); }},
        {"backgroundColor", [&] { plain->backgroundColor(); }},
        {"aliasType", [&] { plain->setAliasType("x"); }},
    };
    for (const auto& [name, call] : members) {
        EXPECT_EQ(errorText(call), prefix + name + " not implemented.");
    }
}

}  // namespace
}  // namespace ui_test
