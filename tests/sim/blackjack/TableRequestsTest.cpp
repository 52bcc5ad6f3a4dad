/*
 * Sends requests straight to the table, without the client, and checks what it refuses and what it
 * then leaves untouched. Refusals go through expectRefused(), which compares the balance and the
 * saved text before and after, so several bad requests can follow one another on one table. Hands
 * with the wanted cards come from findSeed(). The last tests cover how the seed fixes the shoe and
 * what happens to a saved table that cannot be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/blackjack/TableRun.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "support/ErrorText.hpp"

namespace blackjack_test {
namespace {

// The code is what the answer's Error element must carry; the verb of the request is expected back
// beside it.
struct Bad {
    const char* name;
    platform::host::PacketRequest request;
    const char* code;
};

// The table's answer to a request it cannot take: the "Error" verb with a code naming why, and
// nothing changed, neither the balance nor the saved table.
void expectRefused(BlackjackTableServer& table, sim::host::MemoryStorage& storage, const Bad& bad) {
    // Taken before the request, so that the comparisons at the end see any change the table made
    // or saved.
    const std::string saved = storage.loadData("blackjack-table", "state");
    const std::int64_t balance = table.state().balance;
    const platform::xml::Node answer = table.answer(bad.request);
    EXPECT_EQ(verbOf(answer), "Error") << bad.name;
    const platform::xml::Node error = answer.child("Response").child("Error");
    EXPECT_EQ(error.attributeOr("code", ""), bad.code) << bad.name;
    EXPECT_EQ(error.attributeOr("request", ""), bad.request.verb) << bad.name;
    EXPECT_FALSE(error.attributeOr("message", "").empty()) << bad.name;
    // A refusal still tells the client its balance.
    EXPECT_EQ(answer.child("Response").child("Financial").attributeOr("balance", ""),
              std::to_string(balance));
    EXPECT_EQ(table.state().balance, balance) << bad.name;
    EXPECT_EQ(storage.loadData("blackjack-table", "state"), saved) << bad.name;
}

// Takes the bet as text, to send values such as -500 or 5x0 that request(), with its unsigned
// number, cannot write.
platform::host::PacketRequest startWith(std::string chipSize) {
    platform::host::PacketRequest sent = request("Start");
    platform::xml::ElementBuilder body("Request");
    body.appendChild("Financial").setAttribute("chipSize", chipSize);
    sent.body = body.node();
    return sent;
}

TEST(TableRequestsTest, BadRequestsWithoutARound) {
    auto storage = std::make_shared<sim::host::MemoryStorage>();
    auto settings = seeded(3);
    // Small enough that a bet of 1025 is over it by 25. The bet of 50025 is over it too but is
    // answered with the table maximum, so that limit is tested before the funds.
    settings.startingBalance = 1000;
    BlackjackTableServer table(storage, settings);
    const Bad cases[] = {
        {"unknown verb", request("Surrender"), "UNKNOWN_VERB"},
        {"bet of 0", request("Start", 0), "BET_BELOW_MINIMUM"},
        {"bet below the minimum", request("Start", 75), "BET_BELOW_MINIMUM"},
        {"negative bet", startWith("-500"), "BAD_BET"},
        {"bet that is no number", startWith("5x0"), "BAD_BET"},
        {"bet in another notation", startWith("5e2"), "BAD_BET"},
        {"no bet at all", request("Start"), "BAD_BET"},
        {"bet over the table maximum", request("Start", 50025), "BET_ABOVE_MAXIMUM"},
        {"bet off the table's step", request("Start", 510), "BET_NOT_A_STEP"},
        {"bet over the balance", request("Start", 1025), "INSUFFICIENT_FUNDS"},
        {"hit without a round", request("Hit"), "NO_ROUND"},
        {"stand without a round", request("Stay"), "NO_ROUND"},
        {"double without a round", request("Double"), "NO_ROUND"},
        {"split without a round", request("Split"), "NO_ROUND"},
        {"insurance without a round", request("Insurance"), "NO_ROUND"},
    };
    for (const auto& bad : cases) {
        expectRefused(table, *storage, bad);
    }
    // Comes last because it opens a round, and the cases above need a table without one.
    EXPECT_EQ(verbOf(table.answer(request("Start", 1000))), "Start") << "the whole balance may be bet";
    EXPECT_EQ(table.state().balance, 0);

    // A table without a minimum still takes no bet of nothing.
    auto open = std::make_shared<sim::host::MemoryStorage>();
    // The second table gets a storage of its own, since on the first one it would pick up the
    // round just started.
    settings.minBet = 0;
    BlackjackTableServer noMinimum(open, settings);
    expectRefused(noMinimum, *open, {"bet of 0 without a minimum", request("Start", 0), "BET_BELOW_MINIMUM"});
}

TEST(TableRequestsTest, ActionsTheHandDoesNotAllow) {
    // A hand that neither doubles nor splits, against no ace.
    const auto plain = findSeed({Action::Deal}, {"Start"}, [](const TableState& t) {
        // A hard total has the code total - 1, so codes 8 to 10 are hard 9 to 11, the hands that
        // may double. Codes below 20 leave hard totals up to 20 and keep out every 21 and every
        // soft hand. Ids equal modulo 13 are the same face and would make a pair.
        const auto& h = t.hands[0].cards;
        const std::int32_t code = HandTotals::code(h, true);
        return h[0] % 13 != h[1] % 13 && (code < 8 || code > 10) && HandTotals::pointsOf(t.dealer[0]) != 1 &&
               code < 20;
    });
    ASSERT_TRUE(plain);
    auto storage = std::make_shared<sim::host::MemoryStorage>();
    BlackjackTableServer table(storage, seeded(*plain));
    // The cases below need this round open, and each refusal must leave it open for the next.
    table.answer(request("Start", BET));
    const Bad cases[] = {
        {"a second deal", request("Start", BET), "ROUND_IN_PROGRESS"},
        {"double off 9 to 11", request("Double"), "ACTION_NOT_ALLOWED"},
        {"split of no pair", request("Split"), "ACTION_NOT_ALLOWED"},
        {"insurance without an ace", request("Insurance"), "ACTION_NOT_ALLOWED"},
    };
    for (const auto& bad : cases) {
        expectRefused(table, *storage, bad);
    }
}

TEST(TableRequestsTest, ADoubleOverTheBalanceIsRefused) {
    const auto doubling =
        findSeed({Action::Deal, Action::Double}, {"Start", "Double"}, [](const TableState&) { return true; });
    ASSERT_TRUE(doubling);
    auto storage = std::make_shared<sim::host::MemoryStorage>();
    auto settings = seeded(*doubling);
    // The deal takes 500 and leaves 300, too little for the second 500. The hand itself may double
    // with this seed, so only the funds stand in the way.
    settings.startingBalance = 800;
    BlackjackTableServer table(storage, settings);
    table.answer(request("Start", BET));
    expectRefused(table, *storage, {"double over the balance", request("Double"), "INSUFFICIENT_FUNDS"});
    EXPECT_EQ(verbOf(table.answer(request("Stay"))), "Stay") << "the round goes on after a refusal";
}

TEST(TableRequestsTest, OneSeedDealsOneShoe) {
    // Each call starts on a new storage, so the two answers can differ only through the seed.
    auto deal = [](std::uint64_t seed) {
        BlackjackTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(seed));
        return table.answer(request("Start", BET)).toString();
    };
    EXPECT_EQ(deal(11), deal(11));
    EXPECT_NE(deal(11), deal(12));
    // No seed is set here, so only the verb is checked and not the cards.
    BlackjackTableServer unseeded(std::make_shared<sim::host::MemoryStorage>(),
                                  BlackjackTableServer::Settings{});
    EXPECT_EQ(verbOf(unseeded.answer(request("Start", BET))), "Start");
}

TEST(TableRequestsTest, ASavedTableThatCannotBeReadIsRefusedAndKept) {
    auto storage = std::make_shared<sim::host::MemoryStorage>();
    for (
        const char* saved :
        {"not xml", R"(<table version="9"/>)",
         R"(<table version="1" balance="x" chipSize="0" insBet="0" playing="0" everPlayed="0" currentHand="0" insured="0" winnings="0"/>)"}) {
        // Stored before the table is built, because the constructor is what reads it and fails.
        storage->saveData("blackjack-table", "state", saved);
        const std::string error =
            test_support::errorText([&] { BlackjackTableServer table(storage, seeded(1)); });
        EXPECT_NE(error.find("the saved blackjack table in blackjack-table/state cannot be read"),
                  std::string::npos)
            << error;
        // The unreadable text must survive the failed start and not be replaced by a new table.
        EXPECT_EQ(storage->loadData("blackjack-table", "state"), saved);
    }
}

}  // namespace
}  // namespace blackjack_test
