#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/blackjack/TableRun.hpp"
#include "support/FailingStorage.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "sim/host/SqliteStorage.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace blackjack_test {
namespace {

constexpr const char* BUCKET = "blackjack-table";
constexpr const char* KEY = "state";

std::vector<std::int32_t> sorted(std::vector<std::int32_t> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::string codeOf(const platform::xml::Node& answer) {
    return std::string(answer.child("Response").child("Error").attributeOr("code", ""));
}

// A table kept in the host's storage, as tables were before they had a store of their own, moves
// into its own store on its first start: balance and round as they were, the cards left shuffled
// again (the module could read their order), and the host's copy emptied. A copy that turns up in
// the host's storage later is emptied and ignored.
TEST(TableStoreTest, ATableKeptInTheHostsStorageMovesIntoItsOwnStore) {
    const auto inPlay = findSeed({Action::Deal}, {"Start"}, [](const TableState& t) {
        return HandTotals::best(t.hands[0].cards) < 21;
    });
    ASSERT_TRUE(inPlay);
    auto host = std::make_shared<sim::host::MemoryStorage>();
    TableState before;
    {
        BlackjackTableServer old(host, seeded(*inPlay));
        ASSERT_TRUE(playDirect(old, {Action::Deal}));
        before = old.state();
    }
    const std::string former = host->loadData(BUCKET, KEY);
    auto own = std::make_shared<sim::host::MemoryStorage>();
    BlackjackTableServer moved(own, seeded(*inPlay), host);
    EXPECT_EQ(host->loadData(BUCKET, KEY), "");
    EXPECT_EQ(own->loadData(BUCKET, KEY), moved.state().toText());
    EXPECT_EQ(moved.state().balance, before.balance);
    EXPECT_EQ(moved.state().hands[0].cards, before.hands[0].cards);
    EXPECT_EQ(moved.state().dealer, before.dealer);
    EXPECT_EQ(sorted(moved.state().shoe), sorted(before.shoe));
    EXPECT_NE(moved.state().shoe, before.shoe);
    EXPECT_NE(moved.state().engine, before.engine);
    EXPECT_EQ(verbOf(moved.answer(request("Stay"))), "Stay") << "the round goes on";

    // A module writing the host's bucket changes nothing at the table.
    host->saveData(BUCKET, KEY, former);
    const std::string kept = own->loadData(BUCKET, KEY);
    BlackjackTableServer again(own, seeded(1), host);
    EXPECT_EQ(again.state().toText(), kept);
    EXPECT_EQ(host->loadData(BUCKET, KEY), "");

    // A former copy that cannot be read stops the start, and both stores stay as they are.
    host->saveData(BUCKET, KEY, "<table version=\"1\"/>");
    auto empty = std::make_shared<sim::host::MemoryStorage>();
    const std::string error = test_support::errorText([&] { BlackjackTableServer table(empty, seeded(1), host); });
    EXPECT_NE(error.find("the saved blackjack table in the host's storage, blackjack-table/state cannot be read"),
              std::string::npos)
        << error;
    EXPECT_EQ(host->loadData(BUCKET, KEY), "<table version=\"1\"/>");
    EXPECT_EQ(empty->loadData(BUCKET, KEY), "");

    EXPECT_EQ(test_support::errorText([&] { BlackjackTableServer table(host, seeded(1), host); }),
              "the blackjack table's store must not be the host's storage");
}

// Two tables on one store: the one that saves second finds a table it did not read and refuses
// the request, taking nothing, instead of overwriting what the other saved.
TEST(TableStoreTest, ATableNeverOverwritesASaveItDidNotRead) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "table.sqlite";
    BlackjackTableServer first(std::make_shared<sim::host::SqliteStorage>(file), seeded(5));
    BlackjackTableServer second(std::make_shared<sim::host::SqliteStorage>(file), seeded(5));
    ASSERT_EQ(verbOf(first.answer(request("Start", BET))), "Start");
    const std::string saved = sim::host::SqliteStorage(file).loadData(BUCKET, KEY);

    const platform::xml::Node refused = second.answer(request("Start", BET));
    EXPECT_EQ(verbOf(refused), "Error");
    EXPECT_EQ(codeOf(refused), "NOT_SAVED");
    EXPECT_EQ(refused.child("Response").child("Financial").attributeOr("balance", ""), std::to_string(BALANCE));
    EXPECT_EQ(second.state().balance, BALANCE);
    EXPECT_FALSE(second.state().playing);
    EXPECT_EQ(sim::host::SqliteStorage(file).loadData(BUCKET, KEY), saved);
}

// A store that fails on a save (a full disc, a file made read-only) gets the request refused with
// nothing taken, and the table takes requests again once the store works.
TEST(TableStoreTest, ARequestThatCannotBeSavedIsRefusedAndTakesNothing) {
    auto store = std::make_shared<test_support::FailingStorage>();
    BlackjackTableServer table(store, seeded(8));
    const std::string saved = store->loadData(BUCKET, KEY);
    store->failing = true;
    const platform::xml::Node refused = table.answer(request("Start", BET));
    EXPECT_EQ(codeOf(refused), "NOT_SAVED");
    EXPECT_NE(std::string(refused.child("Response").child("Error").attributeOr("message", ""))
                  .find("attempt to write a readonly database"),
              std::string::npos);
    EXPECT_EQ(refused.child("Response").child("Financial").attributeOr("balance", ""), std::to_string(BALANCE));
    EXPECT_EQ(table.state().balance, BALANCE);
    EXPECT_EQ(store->loadData(BUCKET, KEY), saved);
    EXPECT_EQ(verbOf(table.answer(request("Refresh"))), "Refresh") << "a request that saves nothing is answered";

    store->failing = false;
    EXPECT_EQ(verbOf(table.answer(request("Start", BET))), "Start");
    EXPECT_EQ(table.state().balance, BALANCE - BET);
}

}  // namespace
}  // namespace blackjack_test
