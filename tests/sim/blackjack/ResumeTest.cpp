#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/blackjack/TableRun.hpp"
#include "sim/host/SqliteStorage.hpp"
#include "support/TempFolder.hpp"

namespace blackjack_test {
namespace {

using Verbs = std::vector<std::string>;

struct Resumed {
    const char* name;
    std::vector<Action> before;
    Verbs verbsBefore;
    std::function<bool(const TableState&)> wanted;
    // The rules the client derives from the "Refresh" after the restart, and what is played then.
    const char* rules;
    std::vector<Action> after;
};

// A round left unfinished is kept in the host's storage: after a restart (a new host, a new table
// and a new client on the same SQLite file) "Refresh" offers it again, and it plays to its end with
// the balance in step.
TEST(ResumeTest, AnUnfinishedHandIsOfferedAgainAfterARestart) {
    const Resumed cases[] = {
        {"split with hand 2 in play",
         {Action::Deal, Action::Split, Action::Stand},
         {"Start", "Split", "StaySplit"},
         [](const TableState& t) { return HandTotals::best(t.hands[1].cards) < 21; },
         "hand=1 hit stand splitHand hasSplit",
         {Action::Stand}},
        {"an open insurance offer",
         {Action::Deal},
         {"Start"},
         [](const TableState& t) {
             const auto& h = t.hands[0].cards;
             const std::int32_t code = HandTotals::code(h, true);
             return HandTotals::pointsOf(t.dealer[0]) == 1 && HandTotals::best(h) < 21 &&
                    h[0] % 13 != h[1] % 13 && (code < 8 || code > 10);
         },
         "hand=0 hit stand insure insure2",
         {Action::Insure, Action::Stand}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempFolder folder;
        const auto file = folder.path() / "host.sqlite";
        const auto seed = findSeed(c.before, c.verbsBefore, c.wanted);
        ASSERT_TRUE(seed);
        TableState left;
        {
            TableRun run(std::make_shared<sim::host::SqliteStorage>(file), seeded(*seed));
            run.refresh();
            run.playAll(c.before);
            left = run.table();
        }
        // The seed no longer matters: the saved shoe goes on.
        TableRun run(std::make_shared<sim::host::SqliteStorage>(file), seeded(*seed + 1000));
        EXPECT_EQ(run.table().toText(), left.toText());
        run.refresh();
        EXPECT_EQ(silverdeal_test::rulesText(run.model()), c.rules);
        EXPECT_EQ(run.model().player_H1_cards(), left.hands[0].cards);
        EXPECT_EQ(run.hostBalance(), left.balance);
        run.playAll(c.after);
        EXPECT_FALSE(run.table().playing);
        EXPECT_TRUE(run.model().canDeal());
    }
}

}  // namespace
}  // namespace blackjack_test
