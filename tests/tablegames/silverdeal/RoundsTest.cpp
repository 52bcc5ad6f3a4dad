/*
 * Plays whole rounds through the buttons until insurance taken and refused, a split, a double and
 * a hit have all occurred, with 40 rounds as the limit.
 */
#include <gtest/gtest.h>

#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"

namespace silverdeal_test {
namespace {

TEST_F(BlackjackModuleTest, RoundsPlayedByTapsKeepTheHostsBalanceWithTheTables) {
    start();
    Played played;
    for (int round = 0; round < 40 && !(played.insuranceTaken && played.insuranceRefused && played.splits &&
                                        played.doubles && played.hits);
         ++round) {
        playRound(played);
        // A fatal assertion inside playRound returns from that helper alone, so the loop has to
        // stop itself.
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(played.insuranceTaken, 0);
    EXPECT_GT(played.insuranceRefused, 0);
    EXPECT_GT(played.splits, 0);
    EXPECT_GT(played.doubles, 0);
    EXPECT_GT(played.hits, 0);
    // Every stake went from the host's balance before its request, never twice.
    EXPECT_EQ(count("server.sendPacket verb=Error"), 0U);
}

}  // namespace
}  // namespace silverdeal_test
