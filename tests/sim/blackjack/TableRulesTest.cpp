/*
 * Compares the published pay table with what the table really does. One test fixes the wording,
 * and the others send requests straight to the table server, without a client, and read its state
 * and answers. Deals are either taken from a run of seeds, with counters proving that the
 * interesting cases came up, or searched for with a condition on the cards. Payouts are checked
 * twice, by the rule's own arithmetic and by a round played at the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/blackjack/TableRules.hpp"
#include "sim/blackjack/TableRun.hpp"
#include "sim/host/MemoryStorage.hpp"

namespace blackjack_test {
namespace {

using sim::blackjack::TableRules;

// The pay table the page shows, as the art generator reads it.
TEST(TableRulesTest, ThePaytableNamesTheRulesThePlayMeets) {
    // Order matters in this comparison. The first four lines carry a payout; the others are
    // statements of rules and leave that part empty.
    const std::vector<TableRules::Line> expected = {
        {"Blackjack", "3 to 2"},
        {"Winning hand", "1 to 1"},
        {"Insurance", "2 to 1"},
        {"Push", "Bet returned"},
        {"Six decks; the dealer stands on all 17s", ""},
        {"No hole card: a dealer's blackjack beats all but a blackjack", ""},
        {"Double on hard 9, 10 or 11, not after a split", ""},
        {"Split two cards of one face once", ""},
        {"Insurance offered when the dealer shows an ace", ""},
    };
    EXPECT_EQ(TableRules::paytable(), expected);
    const std::string xml = TableRules::paytableXml();
    EXPECT_NE(xml.find(R"(<line what="Blackjack" pays="3 to 2"/>)"), std::string::npos) << xml;
}

// What each line of the pay table promises, checked against the table over many first deals.
TEST(TableRulesTest, TheTablePlaysWhatThePaytableSays) {
    // These counters guard against a loop that passes without meeting a case: each must be above
    // zero at the end.
    int doubles = 0;
    int refusedDoubles = 0;
    int softRefused = 0;
    int dealersDrawn = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BlackjackTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(seed));
        ASSERT_EQ(verbOf(table.answer(request("Start", BET))), "Start");
        // A copy, because a double adds a card to the hand in the table's state while the checks
        // below need the two cards dealt.
        const auto cards = table.state().hands[0].cards;
        const std::int32_t code = HandTotals::code(cards, true);
        // Codes 1 to 20 are hard 2 to 21.
        const bool hard = code >= 1 && code <= 20;
        const int total = HandTotals::best(cards);
        // A five and a six have code 10, hard 11, and may double. An ace and a king have code 21,
        // a blackjack, and may not.
        const bool doubles911 = hard && total >= TableRules::DOUBLE_FROM && total <= TableRules::DOUBLE_TO;
        // The double is requested for every hand, allowed or not, so that refusals are tested as
        // well.
        const std::string verb = verbOf(table.answer(request("Double")));
        EXPECT_EQ(verb, doubles911 ? "Double" : "Error") << "hand " << cards[0] << "," << cards[1];
        doubles += doubles911 ? 1 : 0;
        refusedDoubles += doubles911 ? 0 : 1;
        // pointsOf counts an ace as 1, so an ace and an eight add up to 9 here although the hand
        // is soft 19. Such a hand must not pass for a hard 9.
        softRefused += !hard && HandTotals::pointsOf(cards[0]) + HandTotals::pointsOf(cards[1]) <= 11 ? 1 : 0;
        if (!doubles911) {
            // A refused double leaves the hand in play, so it still has to stand. An accepted
            // double ends the round by itself.
            ASSERT_EQ(verbOf(table.answer(request("Stay"))), "Stay");
        }
        // The dealer stands on every 17, soft ones too, and draws below it.
        const auto& dealer = table.state().dealer;
        const int dealerTotal = HandTotals::best(dealer);
        const int player = HandTotals::best(table.state().hands[0].cards);
        // The dealer's drawing rule is checked only for hands that need a dealer's total: a bust
        // or a blackjack can be settled without one.
        if (player <= 21 && !HandTotals::isBlackjack(cards, true)) {
            EXPECT_GE(dealerTotal, TableRules::DEALER_STANDS_ON);
            // Without its last card the dealer's hand must be below 17, which shows that the
            // dealer stopped at the first total that allowed it. Ten, six and five make 21, and 16
            // before the five.
            const std::vector<std::int32_t> beforeLast(dealer.begin(), dealer.end() - 1);
            EXPECT_LT(HandTotals::best(beforeLast), TableRules::DEALER_STANDS_ON);
            dealersDrawn += dealer.size() > 2 ? 1 : 0;
        }
    }
    EXPECT_GT(doubles, 0);
    EXPECT_GT(refusedDoubles, 0);
    EXPECT_GT(softRefused, 0) << "no soft total of 9 to 11 counted low was tried";
    EXPECT_GT(dealersDrawn, 0);
}

// The search wants a first hand that, after the split, would qualify for both moves on its own: a
// hard 9 to 11 made of two cards of one face. Only two fives fit, with a total of 10, so a refusal
// can come only from the split before it.
TEST(TableRulesTest, NoDoubleAndNoSecondSplitAfterASplit) {
    const auto pair = findSeed({Action::Deal, Action::Split}, {"Start", "Split"}, [](const TableState& t) {
        // The false says that two cards making 21 after a split are no blackjack.
        const std::int32_t code = HandTotals::code(t.hands[0].cards, false);
        const int total = HandTotals::best(t.hands[0].cards);
        // Ids 13 apart are the same face in another suit, so the remainder compares faces.
        return code >= 1 && code <= 20 && total >= 9 && total <= 11 &&
               t.hands[0].cards[0] % 13 == t.hands[0].cards[1] % 13;
    });
    ASSERT_TRUE(pair) << "no split hand that would double on its own and holds a pair again";
    BlackjackTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(*pair));
    ASSERT_TRUE(playDirect(table, {Action::Deal, Action::Split}));
    EXPECT_EQ(verbOf(table.answer(request("Double"))), "Error");
    // The refused double has left the hand as it was, so the split is judged on the same pair.
    EXPECT_EQ(verbOf(table.answer(request("Split"))), "Error");
}

TEST(TableRulesTest, PayoutsAsThePaytableStates) {
    struct Case {
        const char* name;
        std::int64_t stake;
        TableRules::Odds odds;
        std::int64_t paidBack;
    };
    // The amount paid back includes the stake. For 125 at 3 to 2 the gain of 187.5 is cut to 187,
    // which gives 312.
    const Case cases[] = {
        {"blackjack", 500, TableRules::BLACKJACK_PAYS, 1250},
        {"blackjack on an odd stake, rounded down", 125, TableRules::BLACKJACK_PAYS, 312},
        {"winning hand", 500, TableRules::WIN_PAYS, 1000},
        {"insurance", 250, TableRules::INSURANCE_PAYS, 750},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableRules::paidBack(c.stake, c.odds), c.paidBack) << c.name;
    }
    // A blackjack dealt against a 2 to 9, which makes no blackjack, pays 3 to 2 at the table.
    const auto natural = findSeed({Action::Deal}, {"Start"}, [](const TableState& t) {
        // An ace or a ten-point card could still become a dealer's blackjack and turn the win into
        // a push.
        const std::int32_t up = HandTotals::pointsOf(t.dealer[0]);
        return HandTotals::isBlackjack(t.hands[0].cards, true) && up >= 2 && up <= 9;
    });
    ASSERT_TRUE(natural);
    BlackjackTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(*natural));
    table.answer(request("Start", BET));
    table.answer(request("Stay"));
    EXPECT_EQ(table.state().winnings, TableRules::paidBack(BET, TableRules::BLACKJACK_PAYS));

    // No hole card: a dealer's blackjack made after a double takes the doubled stake too.
    const auto doubledIntoBlackjack =
        findSeed({Action::Deal, Action::Double}, {"Start", "Double"},
                 [](const TableState& t) { return HandTotals::isBlackjack(t.dealer, true); });
    ASSERT_TRUE(doubledIntoBlackjack);
    BlackjackTableServer doubled(std::make_shared<sim::host::MemoryStorage>(), seeded(*doubledIntoBlackjack));
    ASSERT_TRUE(playDirect(doubled, {Action::Deal, Action::Double}));
    EXPECT_EQ(doubled.state().winnings, 0);
    // Both the bet and the amount added by the double are lost.
    EXPECT_EQ(doubled.state().balance, BALANCE - 2 * BET);
}

// A table that was never played lists the id of no card for each hand and counts no card, so that
// the client shows no result (no "Push" of two empty hands) on a new player's table.
TEST(TableRulesTest, ANewTableCountsNoCards) {
    BlackjackTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(5));
    const platform::xml::Node answer = table.answer(request("Refresh"));
    const platform::xml::Node response = answer.child("Response");
    for (const auto& hand :
         {response.child("Player").child("Hand1"), response.child("Dealer").child("Hand1")}) {
        EXPECT_EQ(hand.attributeOr("cards", ""), "0");
        // Ids start at 0 for an ace, so -1 cannot be mistaken for a card. The empty fallback makes
        // a missing element or attribute fail as well.
        EXPECT_EQ(hand.child("Card").attributeOr("ids", ""), "-1");
    }
}

}  // namespace
}  // namespace blackjack_test
