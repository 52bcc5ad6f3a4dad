/*
 * Checks how the credit and coin formatters turn a number's text into display text, and how the
 * credit settings and the formatter registry behind them are set up and refused. A test configures
 * the settings through model(), builds a formatter from a small XML element and asks it to format,
 * often with a region whose lock or overflow mark steers the choice. The settings, the registry
 * and the broker are shared state, which the base fixture clears around each test. The ruleset
 * publisher has to be registered before the settings can be initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dataTypes/CreditFormatModel.hpp"
#include "games/formatting/FakeTextField.hpp"
#include "games/formatting/FormattingFixture.hpp"
#include "games/utils/CoinsFormatter.hpp"
#include "games/utils/CreditsFormatter.hpp"
#include "games/utils/Region.hpp"
#include "games/utils/TextFormat.hpp"
#include "games/utils/TextFormatEvent.hpp"
#include "support/ErrorText.hpp"

namespace formatting_test {
namespace {

using brx::corvid::games::dataTypes::CreditFormatModel;
using brx::corvid::games::utils::CoinsFormatter;
using brx::corvid::games::utils::CreditsFormatter;
using brx::corvid::games::utils::Region;
using brx::corvid::games::utils::TextFormat;
using brx::corvid::games::utils::TextFormatEvent;
using test_support::errorText;

class FormatterTest : public FormattingFixture {
protected:
    void SetUp() override {
        FormattingFixture::SetUp();
        // Comes after the base SetUp, which starts with a fresh broker and would drop a publisher
        // registered earlier.
        registerRuleset();
    }

    // Mode 0 is used because it needs no matching default attribute, so useCurrency is the one
    // setting that differs between callers.
    static void model(std::string_view useCurrency) {
        CreditFormatModel::initialize(
            xml("<CreditsFormatter mode=\"0\" useCurrency=\"" + std::string(useCurrency) + "\"/>"));
    }
};

// How each kind renders "250" by its region: lock, overflow mark and overflow format.
struct Choice {
    // Picks the formatter class in the test loop; a value other than "CoinsFormatter" gives the
    // credits one.
    const char* kind;
    // Null means format() gets no region at all, while "" means a region without a lock.
    const char* locked;
    bool overflowing;
    const char* overflowFormat;
    const char* expected;
};

// Three sources can ask for a format: the region's lock, its overflow format while it is
// overflowing, and the formatter's own format. "1" stands for coins and "2" for credits, and coins
// win if both are asked for: lock "2" with an active overflow format "1" gives plain "250". With
// no request the number stays as it is.
TEST_F(FormatterTest, FormatChosenByRegionAndOwnFormat) {
    model("");
    const Choice table[] = {
        {"CreditsFormatter", nullptr, false, "", "250"},
        {"CreditsFormatter", "", false, "2", "250"},  // not overflowing: its overflow format is ignored
        {"CreditsFormatter", "", true, "2", "250 credits"},
        {"CreditsFormatter", "", true, "1", "250"},
        {"CreditsFormatter", "2", false, "", "250 credits"},
        {"CreditsFormatter", "1", true, "2", "250"},  // coins win over credits
        {"CreditsFormatter", "2", true, "1", "250"},
        {"CoinsFormatter", nullptr, false, "", "250"},
        {"CoinsFormatter", "2", false, "", "250"},
        {"CoinsFormatter", "", true, "2", "250"},
    };
    for (const auto& row : table) {
        CreditsFormatter credits(xml("<format/>"));
        CoinsFormatter coins(xml("<format/>"));
        // The conditional yields a reference to the base type, so a CoinsFormatter is used in
        // place and not sliced into a copy.
        const CreditsFormatter& formatter = std::string_view(row.kind) == "CoinsFormatter" ? coins : credits;
        const auto test = [&](const Region* region) { return formatter.format("250", region); };
        // Has to leave the loop body here, since a Region cannot be built from a null lock.
        if (row.locked == nullptr) {
            EXPECT_EQ(test(nullptr), row.expected) << row.kind << " without a region";
            continue;
        }
        // The constructor takes the overflow format before the lock, the reverse of the table's
        // columns.
        Region region("R", row.overflowFormat, row.locked);
        // The mark is raised the way a real member does it, by reporting an overflow. The member
        // is released at the end of this block, and the region keeps its mark for the format call
        // below.
        if (row.overflowing) {
            std::vector<std::string> log;
            const auto member = FakeTextField::make("m", log);
            region.addField(member);
            member->overflow();
        }
        EXPECT_EQ(test(&region), row.expected)
            << row.kind << " locked=" << row.locked << " overflowing=" << row.overflowing
            << " overflowFormat=" << row.overflowFormat;
    }
}

// The lock "2" forces credits, so the result depends on useCurrency alone. "1" gives 1234 as
// "$12.34"; "true" does not count as set and gives "1,234 credits".
TEST_F(FormatterTest, CreditsTextIsCurrencyOnlyWhenUseCurrencyIsExactlyOne) {
    const Region locked("R", "", "2");
    const CreditsFormatter formatter(xml("<format/>"));
    // The formatter already exists at this point and follows both model() calls, so the setting is
    // read when formatting and not when the formatter is built.
    model("1");
    EXPECT_EQ(formatter.format("1234", &locked), "$12.34");
    model("true");
    EXPECT_EQ(formatter.format("1234", &locked), "1,234 credits");
    // One host call per format() shows that just the chosen kind of text is requested.
    EXPECT_EQ(displayCalls(),
              (std::vector<std::string>{"bankingDisplay.formatToCurrency amount=1234 compact=true",
                                        "bankingDisplay.getCreditsDisplayText amount=1234"}));
}

// Without a manipulator the text passes through untouched. With one it is read as a number and
// written back, so leading and trailing zeros go, empty text becomes "0" and text that is no
// number becomes "NaN".
TEST_F(FormatterTest, ManipulatorNormalisesTheNumber) {
    const CoinsFormatter plain(xml("<format/>"));
    const CoinsFormatter normalising(xml(R"(<format manipulator="x"/>)"));
    EXPECT_EQ(plain.format("0050"), "0050");
    EXPECT_EQ(normalising.format("0050"), "50");
    EXPECT_EQ(normalising.format("12.50"), "12.5");
    EXPECT_EQ(normalising.format(""), "0");
    EXPECT_EQ(normalising.format("abc"), "NaN");
}

TEST_F(FormatterTest, FormatterKeepsItsFieldsAndAnnouncesReformat) {
    // The using-declarations take over the base constructors and make reformat() callable from the
    // test.
    struct Announcing : CoinsFormatter {
        using CoinsFormatter::CoinsFormatter;
        using CoinsFormatter::reformat;
    } formatter(xml(R"(<format id="f" overflow="3" postfixCoins="c"/>)"));
    EXPECT_EQ(formatter.id(), "f");
    EXPECT_EQ(formatter.overflow(), 3);
    EXPECT_EQ(formatter.postfixCoins(), "c");
    EXPECT_EQ(formatter.name(), "CoinsFormatter");
    // The coins formatter always carries format "1", which is why no region can turn it into
    // credits; the credits formatter has none of its own and leaves the choice to the region.
    EXPECT_EQ(formatter.currentFormat(), "1");
    EXPECT_EQ(CreditsFormatter(xml("<format/>")).currentFormat(), std::nullopt);

    int heard = 0;
    formatter.addEventListener(TextFormatEvent::REFORMAT, [&](platform::events::Event&) { ++heard; });
    formatter.reformat();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(TextFormatEvent(TextFormatEvent::REFORMAT).clone()->type(),
              "TextFormatEvent/type/textformatevent");
}

// Two kinds of failure are kept apart: an id that is listed with an unsupported type gives null,
// while an id that is not listed throws.
TEST_F(FormatterTest, RegistryMakesEachFormatterOnceAndRefusesUnknownIds) {
    TextFormat::initialize(xml(R"(<formatting>
        <format id="credits" type="CreditsFormatter"/>
        <format id="coins" type="CoinsFormatter"/>
        <format id="odd" type="PercentFormatter"/>
    </formatting>)"));
    const auto registry = TextFormat::instance();
    ASSERT_TRUE(registry);
    const auto credits = registry->getFormatter("credits");
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->name(), "CreditsFormatter");
    EXPECT_EQ(registry->getFormatter("credits"), credits);
    EXPECT_EQ(registry->getFormatter("coins")->name(), "CoinsFormatter");
    EXPECT_FALSE(registry->getFormatter("odd"));
    // Asked again because a remembered failure must still give null on the second lookup.
    EXPECT_FALSE(registry->getFormatter("odd"));
    EXPECT_EQ(errorText([&] { registry->getFormatter("missing"); }), "Formatter missing does not exist.");

    TextFormat::kill();
    EXPECT_FALSE(TextFormat::instance());
    EXPECT_EQ(errorText([] { TextFormat{platform::xml::Node{}}; }), "TextFormat cannot be instantiated");
}

struct ModelCase {
    const char* element;
    // Empty where the element is accepted.
    const char* error;
};

// Mode 0 takes a default of "1" or "2", or none. Modes 1 and 2 need a default equal to the mode.
// Another mode is refused even when the default matches it, as "3" with "3" shows.
TEST_F(FormatterTest, ModelValidatesModeAndDefault) {
    const ModelCase cases[] = {
        {R"(<CreditsFormatter mode="0" default="1"/>)", ""},
        {R"(<CreditsFormatter mode="0" default="2"/>)", ""},
        {R"(<CreditsFormatter mode="0"/>)", ""},
        {R"(<CreditsFormatter mode="1" default="1"/>)", ""},
        {R"(<CreditsFormatter mode="2" default="2"/>)", ""},
        {R"(<CreditsFormatter mode="1" default="2"/>)", "Default does not match mode 1."},
        {R"(<CreditsFormatter mode="2"/>)", "Default does not match mode 2."},
        {R"(<CreditsFormatter mode="" default="1"/>)", "Invalid credit formatting mode supplied."},
        {R"(<CreditsFormatter default="1"/>)", "Invalid credit formatting mode supplied."},
        {R"(<CreditsFormatter mode="3" default="3"/>)", "Invalid credit formatting mode supplied."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorText([&] { CreditFormatModel::initialize(xml(c.element)); }), c.error) << c.element;
    }
    // A null node has no mode attribute and so fails like an element without one.
    EXPECT_EQ(errorText([] { CreditFormatModel::initialize(platform::xml::Node()); }),
              "Invalid credit formatting mode supplied.");

    CreditFormatModel::initialize(xml(R"(<CreditsFormatter mode="0" default="2" useCurrency="1"/>)"));
    EXPECT_EQ(CreditFormatModel::configuredFormattingMode(), "0");
    EXPECT_EQ(CreditFormatModel::defaultMode(), "2");
    EXPECT_TRUE(CreditFormatModel::useCurrency());
    EXPECT_EQ(errorText([] { CreditFormatModel{}; }), "CreditFormatModel can not be instantiated");
}

}  // namespace
}  // namespace formatting_test
