/*
 * Checks the number and placeholder helpers. Credits go through the host's money display, so those
 * tests use the fixture that installs a local host; coins, localized credits and placeholder
 * filling are worked out without one. The suites bear different names because GoogleTest does not
 * let TEST and TEST_F share a suite.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/formatting/FormattingFixture.hpp"
#include "games/utils/StringFormatting.hpp"
#include "support/ErrorText.hpp"

namespace formatting_test {
namespace {

using brx::corvid::games::utils::StringFormatting;

using StringFormattingTest = FormattingFixture;

// Amounts are in hundredths, so 1250 gives "$12.50". The separator is accepted but never appears
// in the host call.
TEST_F(StringFormattingTest, CreditsAreTheHostsCurrencyTextWhateverTheSeparator) {
    EXPECT_EQ(StringFormatting::formatAsCredits(1250), "$12.50");
    EXPECT_EQ(StringFormatting::formatAsCredits(0, ","), "$0.00");
    EXPECT_EQ(displayCalls(),
              (std::vector<std::string>{"bankingDisplay.formatToCurrency amount=1250 compact=false",
                                        "bankingDisplay.formatToCurrency amount=0 compact=false"}));
}

TEST_F(StringFormattingTest, CreditsNeedTheHost) {
    brx::corvid::games::framework::CorvidReference::reset();
    EXPECT_EQ(test_support::errorText([] { StringFormatting::formatAsCredits(1); }),
              "Cannot get Corvid before it has been set.");
}

// The remainder is dropped: 250 at 100 a coin gives 2, and 99 gives 0.
TEST(StringFormatting, CoinsAreRoundedDown) {
    EXPECT_EQ(StringFormatting::formatAsCoins(250, 100), "2");
    EXPECT_EQ(StringFormatting::formatAsCoins(99, 100), "0");
    EXPECT_EQ(StringFormatting::formatAsCoins(300, 100), "3");
}

// Amounts below 100 are padded, so 5 becomes "0.05". The thousands mark first appears between
// 99999 ("999.99") and 100000 ("1,000.00").
TEST(StringFormatting, LocalizedCredits) {
    struct Case {
        std::int64_t amount;
        const char* thousands;
        const char* decimal;
        const char* expected;
    };
    const Case cases[] = {
        {0, ",", ".", "0.00"},
        {5, ",", ".", "0.05"},
        {12, ",", ".", "0.12"},
        {123, ",", ".", "1.23"},
        {100000, ",", ".", "1,000.00"},
        {99999, ",", ".", "999.99"},
        {100000000, ",", ".", "1,000,000.00"},
        {100000000, ".", ",", "1.000.000,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringFormatting::formatAsCreditsLocalized(c.amount, c.thousands, c.decimal), c.expected)
            << c.amount;
    }
    EXPECT_EQ(StringFormatting::formatAsCreditsLocalized(123), "1.23");
    // A negative amount is refused with an error and not formatted.
    EXPECT_EQ(test_support::errorText([] { StringFormatting::formatAsCreditsLocalized(-1); }),
              "formatAsCreditsLocalized needs an amount of 0 or more, not -1");
}

// Placeholders are filled one after another. "{0}" first becomes "{0}{1}", then the second
// argument turns that into "{0}z"; the inserted "{0}" stays, as its turn has passed. A placeholder
// without an argument is left in the text.
TEST(StringFormatting, PlaceholdersAreFilledEverywhereAndInsertedTextOnlyByLaterOnes) {
    EXPECT_EQ(StringFormatting::insertArgs("{0} and {0}, {1}", {"x", "y"}), "x and x, y");
    EXPECT_EQ(StringFormatting::insertArgs("{0}", {"{0}{1}", "z"}), "{0}z");
    EXPECT_EQ(StringFormatting::insertArgs("{2} stays", {"a"}), "{2} stays");
    EXPECT_EQ(StringFormatting::insertObjectStrings("{who} met {who}", {{"who", "Ann"}}), "Ann met Ann");
    EXPECT_EQ(StringFormatting::insertObjectStrings("{a}", {{"a", "{a}{b}"}, {"b", "B"}}), "{a}B");
}

}  // namespace
}  // namespace formatting_test
