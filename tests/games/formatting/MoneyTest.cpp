/*
 * Pins down Money, which counts minor units in a signed 64-bit number. Amounts come in from
 * 32-bit, 64-bit or floating-point values, and arithmetic works on the full 64 bits. The 32-bit
 * limits matter only on the way out, where toUnsigned() and toSigned() throw and the clamped
 * variants return the nearest value that fits. Failures differ by kind: out_of_range for a
 * conversion, overflow_error for arithmetic, and nullopt for a real number that is no amount.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "games/dataTypes/Money.hpp"

namespace {

using brx::corvid::games::dataTypes::Money;

// The 32-bit limits are widened to 64 bits so that expressions such as INT32_TOP + 1 and
// INT32_BOTTOM - 1 below do not overflow themselves.
constexpr std::int64_t UINT32_TOP = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t INT32_TOP = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t INT32_BOTTOM = std::numeric_limits<std::int32_t>::min();

TEST(MoneyTest, SumsOfProtocolAmountsAreExactBeyondThirtyTwoBits) {
    const Money balance = Money::fromUnsigned(std::numeric_limits<std::uint32_t>::max());
    const Money stake = Money::fromSigned(std::numeric_limits<std::int32_t>::max());
    // 4294967295 + 2147483647 = 6442450942, which no 32-bit type can hold.
    EXPECT_EQ((balance + stake).minorUnits(), UINT32_TOP + INT32_TOP);
    // A difference of two unsigned amounts goes below zero instead of wrapping round.
    EXPECT_EQ((Money::fromUnsigned(100) - Money::fromUnsigned(500)).minorUnits(), -400);
    EXPECT_EQ((Money::fromSigned(-5) * 3).minorUnits(), -15);
    // Division drops the fraction towards zero: 12.5 becomes 12 and -12.5 becomes -12, not -13.
    EXPECT_EQ((Money::fromUnsigned(25) / 2).minorUnits(), 12);
    EXPECT_EQ((Money::fromSigned(-25) / 2).minorUnits(), -12);
}

// One amount and what each way out makes of it. A false flag means that the matching throwing
// conversion refuses the amount, while the clamped value is still defined: -1 clamps to 0 as
// unsigned and stays -1 as signed.
struct EdgeCase {
    std::int64_t amount;
    bool fitsUnsigned;
    bool fitsSigned;
    std::uint32_t clampedUnsigned;
    std::int32_t clampedSigned;
};

// The rows sit on both sides of every limit. 2147483648, for example, still fits unsigned but
// clamps to 2147483647 as signed.
TEST(MoneyTest, TheEdgesRefuseOrClampWhatTheyCannotCarry) {
    const EdgeCase cases[] = {
        {0, true, true, 0, 0},
        {500, true, true, 500, 500},
        {-1, false, true, 0, -1},
        {INT32_TOP, true, true, static_cast<std::uint32_t>(INT32_TOP), static_cast<std::int32_t>(INT32_TOP)},
        {INT32_TOP + 1, true, false, static_cast<std::uint32_t>(INT32_TOP + 1),
         static_cast<std::int32_t>(INT32_TOP)},
        {UINT32_TOP, true, false, static_cast<std::uint32_t>(UINT32_TOP),
         static_cast<std::int32_t>(INT32_TOP)},
        {UINT32_TOP + 1, false, false, static_cast<std::uint32_t>(UINT32_TOP),
         static_cast<std::int32_t>(INT32_TOP)},
        {INT32_BOTTOM, false, true, 0, static_cast<std::int32_t>(INT32_BOTTOM)},
        {INT32_BOTTOM - 1, false, false, 0, static_cast<std::int32_t>(INT32_BOTTOM)},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.amount);
        const Money money = Money::minor(c.amount);
        EXPECT_EQ(money.fitsUnsigned(), c.fitsUnsigned);
        EXPECT_EQ(money.fitsSigned(), c.fitsSigned);
        EXPECT_EQ(money.clampedUnsigned(), c.clampedUnsigned);
        EXPECT_EQ(money.clampedSigned(), c.clampedSigned);
        if (c.fitsUnsigned) {
            EXPECT_EQ(money.toUnsigned("balance"), static_cast<std::uint32_t>(c.amount));
        } else {
            EXPECT_THROW(money.toUnsigned("balance"), std::out_of_range);
        }
        if (c.fitsSigned) {
            EXPECT_EQ(money.toSigned("stake"), static_cast<std::int32_t>(c.amount));
        } else {
            EXPECT_THROW(money.toSigned("stake"), std::out_of_range);
        }
    }
}

TEST(MoneyTest, ARefusalNamesTheAmountAndWhatItWasFor) {
    try {
        (void)(Money::fromUnsigned(100) - Money::fromUnsigned(500)).toUnsigned("The balance");
        // FAIL() returns from the test rather than throwing, so the handler below does not catch
        // it.
        FAIL() << "no refusal";
    } catch (const std::out_of_range& e) {
        // The text passed to toUnsigned() opens the message, followed by the amount, 100 - 500 =
        // -400, and the permitted range.
        EXPECT_STREQ(e.what(), "The balance of -400 is outside 0 to 4294967295");
    }
}

TEST(MoneyTest, ArithmeticThatWouldLeaveSixtyFourBitsThrows) {
    const Money top = Money::minor(std::numeric_limits<std::int64_t>::max());
    const Money bottom = Money::minor(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(top + Money::minor(1), std::overflow_error);
    EXPECT_THROW(bottom - Money::minor(1), std::overflow_error);
    EXPECT_THROW(top * 2, std::overflow_error);
    // The lowest 64-bit value has no positive counterpart: 9223372036854775808 is one more than
    // the maximum.
    EXPECT_THROW(bottom / -1, std::overflow_error);
    // Division by zero is reported as the same exception type as an overflow; on plain integers it
    // would be undefined behaviour.
    EXPECT_THROW(top / 0, std::overflow_error);
}

TEST(MoneyTest, OnlyWholeFiniteRealsAreAmounts) {
    EXPECT_EQ(Money::fromReal(1050.0), Money::minor(1050));
    EXPECT_EQ(Money::fromReal(-3.0), Money::minor(-3));
    // This is 2^32, so the conversion is not limited to 32-bit amounts.
    EXPECT_EQ(Money::fromReal(4294967296.0), Money::minor(4294967296));
    // A fraction is refused, not rounded. 9.3e18 is whole and finite but lies beyond the 64-bit
    // limit of about 9.22e18, where a plain cast would be undefined.
    for (const double bad : {0.5, std::nan(""), std::numeric_limits<double>::infinity(), 9.3e18, -9.3e18}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Money::fromReal(bad), std::nullopt);
    }
}

}  // namespace
