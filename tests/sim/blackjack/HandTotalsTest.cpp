#include <gtest/gtest.h>

#include <vector>

#include "sim/blackjack/HandTotals.hpp"

namespace {

using sim::blackjack::HandTotals;

// Card ids: 0 ace, 1 two, 4 five, 5 six, 9 ten, 11 queen, 12 king; +13 the same face of another suit.
TEST(HandTotalsTest, TotalCodesTheClientReads) {
    struct Case {
        std::vector<std::int32_t> cards;
        bool naturalCounts;
        std::int32_t code;
    };
    const Case cases[] = {
        {{}, true, 0},
        {{1}, true, 1},               // hard 2
        {{0}, true, 10},              // a lone ace shows 11
        {{12}, true, 9},              // hard 10
        {{4, 5}, true, 10},           // hard 11
        {{0, 12}, true, 21},          // blackjack
        {{0, 12}, false, 32},         // after a split: soft 21
        {{0, 13}, true, 23},          // soft 12
        {{0, 5}, true, 28},           // soft 17
        {{0, 5, 12}, true, 16},       // hard 17
        {{0, 13, 8}, true, 32},       // soft 21 on three cards
        {{9, 11, 0}, true, 20},       // hard 21
        {{12, 11, 1}, true, 22},      // bust
        {{0, 13, 26, 39}, true, 25},  // four aces: soft 14
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandTotals::code(c.cards, c.naturalCounts), c.code) << ::testing::PrintToString(c.cards);
    }
    EXPECT_EQ(HandTotals::codesAfterEachCard({0, 5, 12}, true), (std::vector<std::int32_t>{10, 28, 16}));
}

}  // namespace
