/*
 * Pins down the static roulette tables and the limits worked out from them. Chip sizes are set
 * first, then init takes the table's minimum, maximum and group multipliers, derives one limit per
 * group and filters the chips. withinLimits then judges single stakes or whole layouts against
 * those limits. All of this lives in static state shared by the process, so the fixture sets the
 * chips before each test and disposes of the configuration afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "support/ErrorText.hpp"

namespace {

using brx::corvid::games::roulette::config::BetConfig;
using brx::corvid::games::roulette::logic::emptyStakes;
using brx::corvid::games::roulette::logic::stakesTotal;
using Numbers = BetConfig::Numbers;

// One multiplier per bet group, in group order. A group's limit is its multiplier times maxBet:
// with maxBet 1000, group 0 may hold 18 x 1000 = 18000 and group 2 just 1000.
constexpr BetConfig::Multipliers HOUSE = {18, 12, 1, 2, 3, 4, 4, 6, 3};
const std::vector<std::int32_t> CHIPS = {100, 200, 500, 1000, 2000, 2500, 5000, 10000, 20000, 50000};

class BetConfigTest : public ::testing::Test {
protected:
    void SetUp() override { BetConfig::setChipSizes(CHIPS); }
    // Without this, limits from one test would reach the next, and the check that withinLimits
    // throws before init would fail.
    void TearDown() override { BetConfig::dispose(); }
};

struct SpotRow {
    std::size_t group;
    std::size_t spot;
    Numbers numbers;
};

TEST_F(BetConfigTest, SpotsCoverTheirNumbers) {
    // The splits show the order of spots best: 0 to 2 join zero to 1, 2 and 3, then 3 to 35 pair n
    // with n + 3 (spot 3 is 1 and 4, spot 35 is 33 and 36), and 36 to 59 pair side neighbours.
    const std::vector<SpotRow> rows = {
        {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {0, 3, {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}},
        {0, 4, {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}},
        {1, 2, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
        {1, 3, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}},
        {1, 5, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}},
        {2, 0, {0}},
        {2, 17, {17}},
        {3, 0, {0, 1}},
        {3, 2, {0, 3}},
        {3, 3, {1, 4}},
        {3, 35, {33, 36}},
        {3, 36, {1, 2}},
        {3, 37, {2, 3}},
        {3, 59, {35, 36}},
        {4, 11, {34, 35, 36}},
        {5, 0, {1, 2, 4, 5}},
        {5, 1, {2, 3, 5, 6}},
        {5, 21, {32, 33, 35, 36}},
        {6, 0, {0, 1, 2, 3}},
        {7, 10, {31, 32, 33, 34, 35, 36}},
        {8, 0, {0, 1, 2}},
        {8, 1, {0, 2, 3}},
    };
    for (const SpotRow& row : rows) {
        EXPECT_EQ(BetConfig::ALL_NUMBERS[row.group][row.spot], row.numbers)
            << BetConfig::BET_NAMES[row.group] << " " << row.spot;
    }
    // The sizes add up to 157 spots, the count that the distinctness and overflow tests rely on.
    const std::vector<std::size_t> sizes = {6, 6, 37, 60, 12, 22, 1, 11, 2};
    for (std::size_t group = 0; group < sizes.size(); ++group) {
        EXPECT_EQ(BetConfig::ALL_NUMBERS[group].size(), sizes[group]) << BetConfig::BET_NAMES[group];
    }
}

// Every spot is distinct, ascending, and pays stake x 36 / numbers covered: a spot of n numbers
// needs 36 to be a multiple of n, and the inside groups' neighbours must really be neighbours.
TEST_F(BetConfigTest, EverySpotIsADistinctAscendingSetThatDividesThirtySix) {
    std::set<Numbers> seen;
    std::vector<int> coverage(37, 0);
    for (const auto& group : BetConfig::ALL_NUMBERS) {
        for (const Numbers& numbers : group) {
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
            EXPECT_EQ(36 % numbers.size(), 0u);
            EXPECT_TRUE(seen.insert(numbers).second);
            for (const std::int32_t n : numbers) {
                ++coverage.at(static_cast<std::size_t>(n));
            }
        }
    }
    EXPECT_EQ(seen.size(), 157u);
    // Zero lies in its single, three splits, the basket and both three-number spots of group 8: 1
    // + 3 + 1 + 2 = 7.
    EXPECT_EQ(coverage[0], 7);
    // 34 lies in three even-money spots, a dozen and a column, its single, two splits, a street, a
    // corner and a six-line: 3 + 2 + 1 + 2 + 1 + 1 + 1 = 11.
    EXPECT_EQ(coverage[34], 11);
}

TEST_F(BetConfigTest, ColoursByNumber) {
    EXPECT_EQ(BetConfig::COLOR_LAYOUT[0], BetConfig::GREEN);
    // 10 and 11 are both black, so a colour can't be worked out by alternating along the numbers.
    EXPECT_EQ(BetConfig::COLOR_LAYOUT[10], BetConfig::BLACK);
    EXPECT_EQ(BetConfig::COLOR_LAYOUT[11], BetConfig::BLACK);
    EXPECT_EQ(BetConfig::COLOR_LAYOUT[12], BetConfig::RED);
    EXPECT_EQ(BetConfig::COLOR_LAYOUT[19], BetConfig::RED);
    int red = 0;
    for (const std::int32_t code : BetConfig::COLOR_LAYOUT) {
        red += code == BetConfig::RED;
    }
    EXPECT_EQ(red, 18);
}

TEST_F(BetConfigTest, ValidChipsLieBetweenTheMinimumAndTheEvenLimit) {
    struct Case {
        std::uint32_t minBet;
        std::uint32_t maxBet;
        std::int32_t evenMultiplier;
        std::vector<std::int32_t> valid;
    };
    // Both ends are inclusive. 18 x 1000 = 18000 drops the 20000 chip, 20 x 500 = 10000 keeps the
    // 10000 chip, and 1 x 9999 just loses it. A minimum of 101 drops the 100 chip.
    const std::vector<Case> cases = {
        {100, 1000, 18, {100, 200, 500, 1000, 2000, 2500, 5000, 10000}},
        {101, 500, 20, {200, 500, 1000, 2000, 2500, 5000, 10000}},
        {500, 500, 20, {500, 1000, 2000, 2500, 5000, 10000}},
        {100, 9999, 1, {100, 200, 500, 1000, 2000, 2500, 5000}},
    };
    for (const Case& c : cases) {
        BetConfig::Multipliers multipliers = HOUSE;
        multipliers[0] = c.evenMultiplier;
        BetConfig::init(c.minBet, c.maxBet, multipliers);
        EXPECT_EQ(BetConfig::validChipSizes(), c.valid) << c.minBet << " " << c.maxBet;
        EXPECT_EQ(BetConfig::minBet(), static_cast<std::int32_t>(c.minBet));
        for (std::size_t g = 0; g < 9; ++g) {
            EXPECT_EQ(BetConfig::ALL_LIMITS()[g], std::int64_t{multipliers[g]} * c.maxBet);
        }
    }
}

TEST_F(BetConfigTest, LimitsThatDoNotHoldTogetherAreRefusedAndThePreviousStay) {
    // A valid setup comes first, so that each refused init has something to leave untouched.
    BetConfig::init(100, 1000, HOUSE);
    struct Case {
        std::uint32_t minBet;
        std::uint32_t maxBet;
        BetConfig::Multipliers multipliers;
        std::string named;
    };
    BetConfig::Multipliers negative = HOUSE;
    negative[3] = -2;
    BetConfig::Multipliers closed = HOUSE;
    closed[6] = 0;
    // The fourth case fails because the largest chip, 50000, is below the minimum of 60000. The
    // last maximum fits an unsigned 32-bit value but not the signed type of the stakes.
    const std::vector<Case> cases = {
        {1000, 100, HOUSE, "minBet 1000 is above maxBet 100"},
        {100, 1000, negative, "maxBetGroup -2 of the group \"split\" is negative"},
        {100, 1000, closed, "maxBetGroup 0 of the group \"basket\" gives the limit 0, below minBet 100"},
        {60000, 60000, HOUSE, "lets none of the chips 100, 200, 500"},
        {100, 3000000000u, HOUSE, "maxBet 3000000000 must lie within the stakes' range"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(test_support::errorText([&] { BetConfig::init(c.minBet, c.maxBet, c.multipliers); }),
                    ::testing::HasSubstr(c.named));
        EXPECT_EQ(BetConfig::minBet(), 100);
        EXPECT_EQ(BetConfig::ALL_LIMITS()[0], 18000);
    }
}

TEST_F(BetConfigTest, GroupLimitsStopAtTheLargestStake) {
    BetConfig::Multipliers huge = HOUSE;
    huge[2] = std::numeric_limits<std::int32_t>::max();
    // The product is far beyond 32 bits, so the limit is capped at the largest stake instead of
    // wrapping.
    BetConfig::init(100, 2000000000u, huge);
    EXPECT_EQ(BetConfig::ALL_LIMITS()[2], std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(BetConfig::withinLimits(2, std::numeric_limits<std::int32_t>::max()));
}

TEST_F(BetConfigTest, OneLimitTestForSpotsAndLayouts) {
    EXPECT_THROW(BetConfig::withinLimits(0, 100), std::logic_error);
    BetConfig::init(100, 1000, HOUSE);
    // A zero stake means an empty spot and passes although it is below the minimum.
    EXPECT_TRUE(BetConfig::withinLimits(2, 0));
    EXPECT_TRUE(BetConfig::withinLimits(2, 100));
    EXPECT_TRUE(BetConfig::withinLimits(2, 1000));
    EXPECT_FALSE(BetConfig::withinLimits(2, 1001));
    EXPECT_FALSE(BetConfig::withinLimits(2, 99));
    EXPECT_FALSE(BetConfig::withinLimits(2, -100));
    EXPECT_TRUE(BetConfig::withinLimits(0, 18000));
    // An unknown group is refused with false, not with an exception.
    EXPECT_FALSE(BetConfig::withinLimits(9, 100));

    auto stakes = emptyStakes();
    stakes[0][4] = 18000;
    stakes[2][17] = 500;
    EXPECT_TRUE(BetConfig::withinLimits(stakes));
    stakes[2][17] = 1500;
    EXPECT_FALSE(BetConfig::withinLimits(stakes));
    stakes[2][17] = 500;
    // The stake of 100 is allowed by itself, but a third spot in the two-spot group 8 gives the
    // layout the wrong shape.
    stakes[8].push_back(100);
    EXPECT_FALSE(BetConfig::withinLimits(stakes));
}

TEST_F(BetConfigTest, ChipSizesMustBePositiveAndAscending) {
    EXPECT_THROW(BetConfig::setChipSizes({100, 100}), std::invalid_argument);
    EXPECT_THROW(BetConfig::setChipSizes({0, 100}), std::invalid_argument);
    // Both refused lists left the earlier chips in place.
    EXPECT_EQ(BetConfig::CHIP_SIZES(), CHIPS);
}

TEST(BetLayoutTest, TotalsOfTheLargestStakesDoNotOverflow) {
    auto stakes = emptyStakes();
    for (auto& group : stakes) {
        for (auto& stake : group) {
            stake = std::numeric_limits<std::int32_t>::max();
        }
    }
    // The sum is 337154932579, so it has to be added up in 64 bits.
    EXPECT_EQ(stakesTotal(stakes).minorUnits(), 157 * std::int64_t{std::numeric_limits<std::int32_t>::max()});
}

}  // namespace
