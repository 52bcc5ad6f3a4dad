/*
 * Pins the exact texts a currency display writes for amounts in minor units, first as money and
 * then as whole credits. Amounts are doubles, so the tables also hold fractions, huge values,
 * infinities and NaN. The settings decide the symbol, the currency code and how many minor units
 * make a credit, and they can be replaced later unless they are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "sim/host/HostLog.hpp"
#include "sim/host/LocalCurrencyDisplay.hpp"
#include "support/ErrorText.hpp"

namespace sim::host {
namespace {

using test_support::errorText;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(LocalCurrencyDisplayTest, MoneyIsWrittenWithTheSymbolTwoDecimalsAndGroupedThousands) {
    HostLog log;
    const LocalCurrencyDisplay display(log);
    // Amounts are hundredths, so 123456789 reads $1,234,567.89. Compact form drops the decimals
    // when they are zero: 500 gives $5, but 150 stays $1.50. Fractions are rounded, 12.6 to 13 and
    // -0.4 to a zero without a sign. Finite amounts beyond 2^53, up to which a double holds every
    // integer, are held to that limit with their sign, while NaN and the infinities are written as
    // zero.
    const struct {
        double amount;
        bool compact;
        const char* text;
    } cases[] = {
        {0, false, "$0.00"},
        {1, false, "$0.01"},
        {99, false, "$0.99"},
        {100, false, "$1.00"},
        {123456789, false, "$1,234,567.89"},
        {100000, false, "$1,000.00"},
        {-150, false, "-$1.50"},
        {-0.4, false, "$0.00"},
        {12.6, false, "$0.13"},
        {500, true, "$5"},
        {150, true, "$1.50"},
        {0, true, "$0"},
        {-100000, true, "-$1,000"},
        {9007199254740992.0, false, "$90,071,992,547,409.92"},
        {1e300, false, "$90,071,992,547,409.92"},
        {-1e300, false, "-$90,071,992,547,409.92"},
        {kNaN, false, "$0.00"},
        {kInfinity, false, "$0.00"},
        {-kInfinity, true, "$0"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(display.formatToCurrency(each.amount, each.compact), each.text)
            << each.amount << (each.compact ? " compact" : "");
    }
    // The first entry comes from the first row of the table.
    EXPECT_EQ(log.entries().front(), "bankingDisplay.formatToCurrency amount=0 compact=false");
}

TEST(LocalCurrencyDisplayTest, CreditsAreWholeCreditsRoundedDown) {
    HostLog log;
    // A credit is worth 100 minor units here. Rounding goes down, not towards zero: -150 is -1.5
    // credits and becomes -2.
    LocalCurrencyDisplay display(log, {"€", "EUR", 2, 100});
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        {0, "0 credits"},
        {99, "0 credits"},
        {100, "1 credit"},
        {250, "2 credits"},
        {-150, "-2 credits"},
        {-100, "-1 credit"},
        {123456789, "1,234,567 credits"},
        {kNaN, "0 credits"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(display.getCreditsDisplayText(each.amount), each.text) << each.amount;
    }
    EXPECT_EQ(display.formatToCurrency(150), "€1.50");
    EXPECT_EQ(display.getCurrencyISO(), "EUR");
    EXPECT_EQ(display.getActiveCurrencyMultiplier(), 2);

    // With a credit value of 1 the amount is the number of credits. An empty currency code is
    // accepted.
    display.setSettings({"$", "", 1, 1});
    EXPECT_EQ(display.getCreditsDisplayText(1), "1 credit");
    EXPECT_EQ(display.getCreditsDisplayText(1234), "1,234 credits");
    EXPECT_EQ(errorText([&] {
                  display.setSettings({"$", "USD", 1, 0});
              }),
              "The credit value must be at least 1 minor unit, not 0");
    EXPECT_EQ(display.settings().creditValue, 1) << "a refused setting changes nothing";
}

}  // namespace
}  // namespace sim::host
