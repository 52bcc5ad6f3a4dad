/*
 * Checks what the table accepts from storage and how large its balance may grow. Real saved states
 * are made by playing a table, then damaged by text replacement and put in a new store, where
 * constructing a table must throw and leave the stored text alone. The undamaged states are loaded
 * as well, to show that the damage is what causes each refusal. The second test drives the balance
 * exactly to its upper limit and checks that both a further bet and a larger starting balance are
 * refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/blackjack/TableRun.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "support/ErrorText.hpp"

namespace blackjack_test {
namespace {

// These must match the names the table itself saves under; they appear in its error text as
// blackjack-table/state.
constexpr const char* BUCKET = "blackjack-table";
constexpr const char* KEY = "state";

// What a table of that seed saves after playing the actions.
std::string savedAfter(std::uint64_t seed, const std::vector<Action>& actions) {
    auto store = std::make_shared<sim::host::MemoryStorage>();
    BlackjackTableServer table(store, seeded(seed));
    // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and cannot be
    // used in a function that returns one. An empty action list still leaves a saved state, that
    // of a table never dealt on.
    EXPECT_TRUE(playDirect(table, actions));
    return store->loadData(BUCKET, KEY);
}

// Changes the first match only. The replacement may use $1 for a captured group, as the case with
// the dealer's second card does.
std::string replaced(const std::string& text, const std::string& pattern, const std::string& with) {
    const std::string changed = std::regex_replace(text, std::regex(pattern), with,
                                                   std::regex_constants::format_first_only);
    // A pattern that matched nothing would leave a sound state, and the case would no longer test
    // any damage.
    EXPECT_NE(changed, text) << pattern;
    return changed;
}

// The first card id of the shoe, so that a test can make the shoe's first seven cards copies of it.
std::string firstShoeCard(const std::string& saved) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(saved, found, std::regex("<shoe cards=\"([0-9]+),")));
    return found[1];
}

// Overwrites the first seven shoe entries with the first card's id, so the shoe keeps its length.
// With card 12 it begins 12,12,12,12,12,12,12, one copy more than six decks contain.
std::string withSevenOf(const std::string& saved) {
    const std::string card = firstShoeCard(saved);
    std::string seven;
    for (int copy = 0; copy < 7; ++copy) {
        seven += card + ",";
    }
    return replaced(saved, "<shoe cards=\"([0-9]+,){7}", "<shoe cards=\"" + seven);
}

// The field why holds a piece of the expected error text, enough to tell this refusal from the
// others.
struct Broken {
    const char* name;
    std::string saved;
    const char* why;
};

// A saved table that does not hold together is refused at the start, naming what is wrong, and
// stays in the store as it was; the table never answers from it.
TEST(SavedTableTest, ATableThatDoesNotHoldTogetherIsRefusedAndKept) {
    // Below 21 the hand is still open after the deal, so the same seed can give a round in play
    // and, after a stand, a finished one.
    const auto inPlay = findSeed({Action::Deal}, {"Start"}, [](const TableState& t) {
        return HandTotals::best(t.hands[0].cards) < 21;
    });
    ASSERT_TRUE(inPlay);
    const std::string playing = savedAfter(*inPlay, {Action::Deal});
    const std::string finished = savedAfter(*inPlay, {Action::Deal, Action::Stand});
    const std::string fresh = savedAfter(*inPlay, {});
    // Each case breaks one rule. The insurance case needs two replacements, since the flag must be
    // set for a stake of 300 to be judged; half of the 500 bet would be 250. The huge stake is the
    // largest signed 64-bit number, so paying it back twice would overflow. 4294967296 is one more
    // than an unsigned 32-bit number can hold.
    const Broken cases[] = {
        {"a finished round with no hand", std::regex_replace(finished, std::regex("<hand [^>]*/>"), ""),
         "a round without a hand"},
        {"a hand in play without cards", replaced(playing, "<hand cards=\"[0-9,]+\"", "<hand cards=\"\""),
         "hand 1 holds 0 cards"},
        {"a hand in play that is bust", replaced(playing, "<hand cards=\"[0-9,]+\"", "<hand cards=\"9,10,11\""),
         "the hand in play is bust"},
        {"a stake other than the bet", replaced(playing, "stake=\"500\"", "stake=\"499\""),
         "hand 1 stakes 499 on a bet of 500"},
        {"a stake that overflows when paid", replaced(finished, "stake=\"500\"", "stake=\"9223372036854775807\""),
         "hand 1 stakes 9223372036854775807"},
        {"a double that is not twice the bet", replaced(playing, "doubled=\"0\"", "doubled=\"1\""),
         "hand 1 stakes 500 on a bet of 500"},
        {"insurance other than half the bet",
         replaced(replaced(playing, "insured=\"0\"", "insured=\"1\""), "insBet=\"0\"", "insBet=\"300\""),
         "an insurance stake of 300 on a bet of 500"},
        {"a seventh copy of a card", withSevenOf(playing), "is there more than 6 times"},
        {"a negative balance", replaced(finished, "balance=\"[0-9]+\"", "balance=\"-12\""),
         "the balance -12 is outside 0 to 4294967295"},
        {"a balance beyond what an answer carries", replaced(fresh, "balance=\"[0-9]+\"", "balance=\"4294967296\""),
         "the balance 4294967296 is outside"},
        {"winnings beyond what an answer carries",
         replaced(finished, "winnings=\"[0-9]+\"", "winnings=\"99999999999\""), "the winnings 99999999999"},
        {"cards on a table that never dealt", replaced(fresh, "<dealer cards=\"\"", "<dealer cards=\"4\""),
         "cards on a table where no round was dealt"},
        {"a dealer with a second card in play", replaced(playing, "<dealer cards=\"([0-9]+)\"", "<dealer cards=\"$1,3\""),
         "the dealer holds 2 cards"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<sim::host::MemoryStorage>();
        // The damaged text has to be in the store before the table is built, because the
        // constructor reads it.
        store->saveData(BUCKET, KEY, c.saved);
        const std::string error = test_support::errorText([&] { BlackjackTableServer table(store, seeded(1)); });
        EXPECT_NE(error.find("the saved blackjack table in blackjack-table/state cannot be read: the saved table "
                             "does not hold together"),
                  std::string::npos)
            << error;
        // The general message above would fit any refusal; this ties it to the rule that was
        // broken.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // The refusal must not overwrite the saved state with a new table.
        EXPECT_EQ(store->loadData(BUCKET, KEY), c.saved);
    }
    // The states the cases start from are sound.
    for (const std::string& sound : {playing, finished, fresh}) {
        auto store = std::make_shared<sim::host::MemoryStorage>();
        store->saveData(BUCKET, KEY, sound);
        EXPECT_NO_THROW(BlackjackTableServer(store, seeded(1)));
    }
}

// No balance leaves what an answer carries: a bet whose largest win would take the balance past
// 4,294,967,295 is refused, and the largest balance a new player may start with leaves room for the
// largest win at the table's maximum.
TEST(SavedTableTest, TheBalanceStaysWithinWhatAnAnswerCarries) {
    // Winning a doubled hand pays back twice the stake of 2 * BET, so winnings of 4 * BET mean a
    // net gain of 2 * BET.
    const auto doubledWin = findSeed({Action::Deal, Action::Double}, {"Start", "Double"},
                                     [](const TableState& t) { return t.winnings == 4 * BET; });
    ASSERT_TRUE(doubledWin);
    auto settings = seeded(*doubledWin);
    // The limit is set first because the largest starting balance is worked out from these
    // settings.
    settings.maxBet = BET;
    settings.startingBalance = BlackjackTableServer::largestStartingBalance(settings);
    EXPECT_EQ(settings.startingBalance, 4294967295 - 2 * BET);

    auto store = std::make_shared<sim::host::MemoryStorage>();
    BlackjackTableServer table(store, settings);
    ASSERT_TRUE(playDirect(table, {Action::Deal, Action::Double}));
    // The deal and the double take 2 * BET and the win returns 4 * BET, which lands exactly on the
    // limit.
    EXPECT_EQ(table.state().balance, 4294967295);
    const platform::xml::Node refused = table.answer(request("Start", BET));
    EXPECT_EQ(verbOf(refused), "Error");
    EXPECT_EQ(refused.child("Response").child("Error").attributeOr("code", ""), "BALANCE_LIMIT");
    // The refused bet must not have taken its stake either.
    EXPECT_EQ(table.state().balance, 4294967295);

    settings.startingBalance = 4294967296;
    // The new, empty store makes the starting balance count, not the state saved above.
    EXPECT_EQ(test_support::errorText([&] { BlackjackTableServer beyond(std::make_shared<sim::host::MemoryStorage>(),
                                                                        settings); }),
              "a starting balance of 4294967296 is outside what an answer carries");
}

}  // namespace
}  // namespace blackjack_test
