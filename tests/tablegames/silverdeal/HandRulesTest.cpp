/*
 * Checks which moves the client offers after a run of server answers, by comparing a one-line text
 * of its model with the expected one. Each row is replayed into a new client on a shared host, and
 * only the state after the last answer is compared. The rows build on hands dealt by earlier
 * answers, so a card's total code has to fit the cards already in that hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/host/LocalHost.hpp"
#include "tablegames/silverdeal/AnswerText.hpp"
#include "tablegames/silverdeal/ClientStack.hpp"

namespace silverdeal_test {
namespace {

// Card ids: face = id % 13, 0 the ace; 4 is a five, 5 a six, 9 a ten, 11 a queen, 12 a king.
// Total codes: hard t is t - 1, soft t is t + 11, 21 blackjack, 22 bust.
struct Case {
    const char* name;
    std::vector<std::string> answers;
    // The whole expected text, compared exactly, so a word left out asserts that the permission or
    // flag is off. `hand=2` stands in the rows where the table waits for a deal.
    const char* rules;
};

TEST(HandRulesTest, PermissionsOfEachTellingHand) {
    auto host = sim::host::LocalHost::create();
    // Ids 0 and 13 are both face 0. The first ace alone has code 10, hard 11; the two together
    // have code 23, soft 12.
    const std::string pairOfAces = start("0,13", "10,23", "4", "4");
    // A five is hard 5, code 4; the six makes it hard 11, code 10. The dealer shows an eight, id 7
    // with code 7.
    const std::string hard11 = start("4,5", "4,10", "7", "7");
    // Each hand states one card. Hand 1 gives just its new ace, id 26, with the total of both its
    // cards, 23; hand 2 gives the ace moved to it, id 13, with that card's own total, 10.
    const std::string splitAnswer =
        packet("Split", player(2, hand("Hand1", 1, "26", "23") + hand("Hand2", 1, "13", "10")));
    // In the row where hits go to hand 2, its ace takes a four for soft 15, code 26, then a ten
    // that makes the ace count one: hard 15, code 14. Where the ace takes a king instead, the
    // total is soft 21, code 32, and the expected text has "bj" although the code is not the
    // blackjack's 21.
    const Case cases[] = {
        {"nothing dealt: the table waits for a deal whatever currentHand says",
         {refresh(dealer(0, "-1", "0") + player(0, hand("Hand1", 0, "-1", "0")), 0)},
         "hand=2 deal"},
        {"pair of aces splits", {pairOfAces}, "hand=0 hit stand split"},
        {"king and queen are no pair, and hard 20 does not double",
         {start("12,11", "9,19", "4", "4")},
         "hand=0 hit stand"},
        {"hard 9 doubles", {start("4,3", "4,8", "7", "7")}, "hand=0 hit stand double"},
        {"hard 10 doubles", {start("5,3", "5,9", "7", "7")}, "hand=0 hit stand double"},
        {"hard 11 doubles", {hard11}, "hand=0 hit stand double"},
        {"hard 11 on three cards does not",
         {start("1,2", "1,4", "7", "7"), oneCard("Hit", "5", "10")},
         "hand=0 hit stand"},
        {"soft 17 never doubles", {start("0,5", "10,28", "7", "7")}, "hand=0 hit stand"},
        {"blackjack against an ace: no hit, insurance offered",
         {start("0,12", "10,21", "13", "10")},
         "hand=0 stand insure insure2 bj"},
        {"an insured hand is not offered insurance again",
         {start("4,5", "4,10", "13", "10", 1)},
         "hand=0 hit stand double"},
        {"insurance answer derives the same offer again",
         {start("4,9", "4,14", "13", "10"), packet("Insurance")},
         "hand=0 hit stand insure insure2"},
        {"split: hand 1 in play, no second split, double or insurance even on equal faces",
         {start("0,13", "10,23", "39", "10"), splitAnswer},
         "hand=0 hit stand hasSplit"},
        {"after the first hand is stood, hits go to hand 2",
         {start("0,13", "10,23", "4", "4"), splitAnswer, oneCard("StaySplit", "3", "26"),
          oneCard("Hit", "9", "14")},
         "hand=1 hit stand splitHand hasSplit"},
        {"a split hand at 21 takes no more cards",
         {start("0,13", "10,23", "4", "4"), splitAnswer, oneCard("StaySplit", "12", "32")},
         "hand=1 stand bj splitHand hasSplit"},
        {"double ends on the dealer with the double flag cleared again",
         {hard11, packet("Double", dealer(3, "7,9,4", "7,17,22") + player(1, hand("Hand1", 1, "9", "20")) +
                                       "<Financial winnings=\"2000\" balance=\"10500\"/>")},
         "hand=2 deal"},
        {"a hit that busts hand 1 without a split still lets the rules offer a hit",
         {start("9,12", "9,19", "7", "7"), oneCard("Hit", "5", "22")},
         "hand=0 hit stand"},
        {"resumed split with hand 2 in play",
         {refresh(dealer(1, "7", "7") +
                      player(2, hand("Hand1", 3, "0,13,4", "10,23,28") + hand("Hand2", 2, "13,5", "10,28")),
                  1, true)},
         "hand=1 hit stand splitHand hasSplit"},
        {"resumed split with hand 2 at 21",
         {refresh(dealer(1, "7", "7") +
                      player(2, hand("Hand1", 2, "0,4", "10,27") + hand("Hand2", 2, "13,12", "10,32")),
                  1, true)},
         "hand=1 stand bj splitHand hasSplit"},
        {"a finished round resumed keeps its split flag",
         {refresh(dealer(3, "7,9,4", "7,17,22") +
                      player(2, hand("Hand1", 2, "0,4", "10,27") + hand("Hand2", 2, "13,12", "10,32")),
                  2, true)},
         "hand=2 deal hasSplit"},
        {"a hand outside the table changes no permission",
         {hard11, refresh(dealer(1, "7", "7") + player(1, hand("Hand1", 2, "4,5", "4,10")), 7)},
         "hand=7 hit stand double"},
    };
    for (const auto& c : cases) {
        // A new client for each row, so a split or an insurance in one cannot carry over into the
        // next.
        ClientStack client{host};
        for (const auto& answer : c.answers) {
            client.answer(answer);
        }
        // A failed row does not stop the others; its name in the message tells which one it was.
        EXPECT_EQ(rulesText(client.model()), c.rules) << c.name;
    }
}

}  // namespace
}  // namespace silverdeal_test
