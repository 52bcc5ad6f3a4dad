/*
 * Exercises the bet book of FeltLogic: stakes go in and out by group and spot, and a rebet layout
 * is kept beside them. Clearing the book leaves that layout alone, and lastBetLayout both returns
 * it and puts it back on the book.
 */
#include <gtest/gtest.h>

#include "games/roulette/logic/FeltLogic.hpp"

namespace {

using brx::corvid::games::roulette::logic::emptyStakes;
using brx::corvid::games::roulette::logic::FeltLogic;

TEST(BetBookTest, ClearingTheWholeBetDropsHasBet) {
    FeltLogic book;
    book.init();
    book.placeBet(2, 1, 100);
    book.placeBet(3, 59, 200);
    book.clearBet(2, 1);
    EXPECT_TRUE(book.hasBet());
    EXPECT_EQ(book.totalBet().minorUnits(), 200);
    book.clearBet(3, 59);
    EXPECT_FALSE(book.hasBet());
    // An empty spot on an empty book is the whole bet of nothing.
    book.placeBet(2, 1, 100);
    book.clearAllBets();
    // Spot (0, 0) holds nothing here, so clearing it must neither fail nor raise the flag.
    book.clearBet(0, 0);
    EXPECT_FALSE(book.hasBet());
    // Groups run from 0 to 8, and group 6 has the single spot 0.
    EXPECT_THROW(book.placeBet(9, 0, 1), std::out_of_range);
    EXPECT_THROW(book.placeBet(6, 1, 1), std::out_of_range);
}

TEST(BetBookTest, LayoutsAreCopiesAndTheRebetSurvivesClears) {
    FeltLogic book;
    book.init();
    book.placeBet(4, 11, 300);
    const auto layout = book.betLayout();
    book.createRebetVector();
    book.clearAllBets();
    EXPECT_EQ(layout.betLayout[4][11], 300);
    EXPECT_TRUE(book.hasReBet());
    book.placeBet(4, 11, 100);
    EXPECT_EQ(book.lastBetLayout().betLayout[4][11], 300);
    book.placeBet(0, 0, 100);
    // Placing after a restore leaves the rebet layout as it was.
    EXPECT_EQ(book.lastBetLayout().betLayout[0][0], 0);
}

TEST(BetBookTest, AnAllZeroRebetLeavesTheFlags) {
    FeltLogic book;
    book.init();
    // Before a rebet has been recorded there is nothing to restore.
    EXPECT_THROW(book.lastBetLayout(), std::logic_error);
    book.placeBet(1, 1, 100);
    book.createRebetVector();
    // Zeroes the recorded amounts but leaves hasReBet set, so the restore below succeeds with an
    // empty layout.
    book.clearRebetVector();
    book.clearAllBets();
    EXPECT_EQ(book.lastBetLayout().betLayout[1][1], 0);
    EXPECT_FALSE(book.hasBet());
    EXPECT_TRUE(book.hasReBet());
}

TEST(BetBookTest, TheServersLastBetIsRestoredSpotBySpot) {
    FeltLogic book;
    book.init();
    auto last = emptyStakes();
    for (std::size_t group = 0; group < last.size(); ++group) {
        // Each group's last spot gets its own amount, 100 to 900, so a mixed-up group or a short
        // copy would show.
        last[group].back() = static_cast<std::int32_t>(100 * (group + 1));
    }
    book.createRebetRefreshVector(last);
    EXPECT_EQ(book.lastBetLayout().betLayout, last);
    EXPECT_TRUE(book.hasBet());
    last[8].pop_back();
    EXPECT_THROW(book.createRebetRefreshVector(last), std::invalid_argument);
}

}  // namespace
