/*
 * Plays blackjack rounds through the client and the table together and compares what both hold
 * afterwards. The first test takes a list of round kinds, searches for a seed whose cards produce
 * each one, and replays that seed on a new table with empty storage. The second plays up to 200
 * rounds on a single table, choosing each action from what the client's model permits. In both,
 * the verbs of the table's answers show which path a round took, and the first test also settles
 * the host's balance against stake and winnings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/blackjack/TableRun.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "tablegames/silverdeal/utility/CardUtility.hpp"

namespace blackjack_test {
namespace {

using A = Action;
using brx::corvid::tablegames::silverdeal::utility::CardUtility;
using Verbs = std::vector<std::string>;

// Looks at the first two cards only, so the answer still concerns the deal after the hand has
// drawn more.
bool natural(const TableState& t) {
    return HandTotals::isBlackjack({t.hands[0].cards[0], t.hands[0].cards[1]}, true);
}
// Takes the dealer's whole hand, so a 21 made with three or more cards does not count.
bool dealerNatural(const TableState& t) {
    return HandTotals::isBlackjack(t.dealer, true);
}
// The dealer's first card is the one shown at the deal, and pointsOf counts an ace as 1. An ace
// brings the insurance offer, so rounds that are not about insurance exclude it.
bool aceUp(const TableState& t) {
    return HandTotals::pointsOf(t.dealer[0]) == 1;
}

// One kind of round: the actions to play, the verbs the table must answer with, and a condition on
// the final table state that the seed must meet. The verbs leave out the opening "Refresh", which
// the test adds itself.
struct Round {
    const char* name;
    std::vector<Action> actions;
    Verbs verbs;
    std::function<bool(const TableState&)> wanted;
    // What the round paid back, and what it cost in all.
    std::int64_t winnings;
    // The bet plus whatever a double, a split or insurance adds: 500 alone, 1000 when doubled or
    // split, 750 with insurance.
    std::int64_t staked;
};

// Seeded rounds, each found by playing the table alone, then played again through the client: after
// every answer the client's totals and permissions agree with the table and the host's balance with
// the table's, and each round pays what its kind pays.
TEST(RoundsTest, EachKindOfRoundPlayedThroughClientAndTable) {
    // Winnings include the returned stake, so a won bet of 500 gives 1000 and a blackjack 500 +
    // 750 = 1250. Insurance of 250 gives 750 when the dealer has blackjack, which equals the 750
    // staked. A value of -1 marks a round whose result depends on the other split hand and is left
    // open.
    const std::vector<Round> rounds = {
        {"stand and win",
         {A::Deal, A::Stand},
         {"Start", "Stay"},
         [](const TableState& t) { return !natural(t) && !aceUp(t) && t.winnings == 1000; },
         1000,
         500},
        {"stand and lose",
         {A::Deal, A::Stand},
         {"Start", "Stay"},
         [](const TableState& t) { return !natural(t) && !aceUp(t) && !dealerNatural(t) && t.winnings == 0; },
         0,
         500},
        {"push",
         {A::Deal, A::Stand},
         {"Start", "Stay"},
         [](const TableState& t) { return !natural(t) && !aceUp(t) && t.winnings == 500; },
         500,
         500},
        {"blackjack pays 3 to 2",
         {A::Deal, A::Stand},
         {"Start", "Stay"},
         [](const TableState& t) { return natural(t) && !aceUp(t) && !dealerNatural(t); },
         1250,
         500},
        {"bust",
         {A::Deal, A::Hit},
         {"Start", "HitStay"},
         [](const TableState& t) { return !aceUp(t); },
         0,
         500},
        {"hit, hit and stand",
         {A::Deal, A::Hit, A::Hit, A::Stand},
         {"Start", "Hit", "Hit", "Stay"},
         [](const TableState& t) { return !aceUp(t) && t.winnings == 1000; },
         1000,
         500},
        {"double and win",
         {A::Deal, A::Double},
         {"Start", "Double"},
         [](const TableState& t) { return !aceUp(t) && t.winnings == 2000; },
         2000,
         1000},
        {"double and lose",
         {A::Deal, A::Double},
         {"Start", "Double"},
         [](const TableState& t) { return !aceUp(t) && t.winnings == 0; },
         0,
         1000},
        {"split, stand on both",
         {A::Deal, A::Split, A::Stand, A::Stand},
         {"Start", "Split", "StaySplit", "Stay"},
         [](const TableState& t) { return !aceUp(t) && t.winnings == 2000; },
         2000,
         1000},
        {"split, hand 1 busts, hand 2 hits and stands",
         {A::Deal, A::Split, A::Hit, A::Hit, A::Stand},
         {"Start", "Split", "HitStaySplit", "Hit", "Stay"},
         [](const TableState& t) { return !aceUp(t); },
         -1,
         1000},
        {"split, hand 2 busts",
         {A::Deal, A::Split, A::Stand, A::Hit},
         {"Start", "Split", "StaySplit", "HitStay"},
         [](const TableState& t) { return !aceUp(t); },
         -1,
         1000},
        {"insurance taken, dealer blackjack",
         {A::Deal, A::Insure, A::Stand},
         {"Start", "Insurance", "Stay"},
         [](const TableState& t) { return !natural(t) && dealerNatural(t); },
         750,
         750},
        {"insurance taken, no dealer blackjack",
         {A::Deal, A::Insure, A::Stand},
         {"Start", "Insurance", "Stay"},
         [](const TableState& t) { return !natural(t) && !dealerNatural(t) && t.winnings == 0; },
         0,
         750},
        {"insurance refused",
         {A::Deal, A::Decline, A::Stand},
         {"Start", "Stay"},
         [](const TableState& t) {
             // Declining sends nothing to the table, so the verbs are the same as for a plain
             // stand; the ace has to be demanded here for an offer to exist at all.
             return aceUp(t) && !natural(t) && !dealerNatural(t) && t.winnings == 1000;
         },
         1000,
         500},
        {"dealer blackjack beats a doubled hand",
         {A::Deal, A::Double},
         {"Start", "Double"},
         [](const TableState& t) { return dealerNatural(t) && !aceUp(t); },
         0,
         1000},
        {"blackjack against dealer blackjack pushes",
         {A::Deal, A::Decline, A::Stand},
         {"Start", "Stay"},
         [](const TableState& t) { return natural(t) && aceUp(t) && dealerNatural(t); },
         500,
         500},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.name);
        const auto seed = findSeed(round.actions, round.verbs, round.wanted);
        // The seed is dereferenced below, so a failed search must end the test here.
        ASSERT_TRUE(seed) << "no seed gives " << round.name;
        TableRun run(std::make_shared<sim::host::MemoryStorage>(), seeded(*seed));
        run.refresh();
        run.playAll(round.actions);
        Verbs expected{"Refresh"};
        expected.insert(expected.end(), round.verbs.begin(), round.verbs.end());
        EXPECT_EQ(run.verbs(), expected);
        // Winnings left open at -1 are not compared, but the balance check below still covers
        // those rounds.
        if (round.winnings >= 0) {
            EXPECT_EQ(run.table().winnings, round.winnings);
        }
        // For the blackjack round this is BALANCE - 500 + 1250, a gain of 750.
        EXPECT_EQ(run.hostBalance(), BALANCE - round.staked + run.table().winnings);
    }
}

// A long session: whatever the client offers, the table takes, and the two never drift apart.
TEST(RoundsTest, ManyRoundsOnOneShoeStayInStep) {
    // The fixed seed makes the whole session repeatable, which the check for every verb at the end
    // relies on.
    TableRun run(std::make_shared<sim::host::MemoryStorage>(), seeded(7));
    run.refresh();
    // Both loops also stop at the first recorded failure; otherwise a client that never came back
    // to dealing could keep the inner one running.
    for (int round = 0; round < 200 && !::testing::Test::HasFailure(); ++round) {
        run.play(A::Deal);
        while (!run.model().canDeal() && !::testing::Test::HasFailure()) {
            const PacketDetails& m = run.model();
            // After a split the hand in play may be the second one, and the decision must follow
            // that hand's score.
            const std::int32_t total = m.splitHand() ? m.currentPlayerH2Score() : m.currentPlayerH1Score();
            // The insurance question is settled before any other move. Odd rounds take it and even
            // rounds decline it, so both answers occur.
            if (m.canInsureH1()) {
                run.play(round % 2 ? A::Insure : A::Decline);
            } else if (m.canSplit()) {
                run.play(A::Split);
            } else if (m.canDouble()) {
                // Splits and doubles are taken whenever offered, whatever the odds, so that these
                // rarer paths come up often enough.
                run.play(A::Double);
            } else if (m.canHit() && CardUtility::getCardsActualScore(total) < 16) {
                // The model's score is converted before the comparison because total codes are not
                // points: code 28, for example, is soft 17. Hitting up to 15 leads both to hands
                // that go on and to hands that bust.
                run.play(A::Hit);
            } else {
                run.play(A::Stand);
            }
        }
    }
    std::map<std::string, int> answers;
    for (const auto& verb : run.verbs()) {
        ++answers[verb];
    }
    EXPECT_EQ(answers.count(std::string(BlackjackTableServer::ERROR_VERB)), 0u);
    // The session went down every road.
    for (const char* verb :
         {"Start", "Hit", "HitStay", "Stay", "Double", "Split", "StaySplit", "HitStaySplit", "Insurance"}) {
        // A verb that never came up is inserted here with a count of 0, so it fails the check by
        // name.
        EXPECT_GT(answers[verb], 0) << verb;
    }
}

}  // namespace
}  // namespace blackjack_test
