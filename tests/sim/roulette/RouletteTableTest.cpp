/*
 * Checks a simulated roulette table through the packets it answers and the static payout function
 * behind them. A bet is a vector of 157 stakes, turned into comma-separated text, wrapped in a
 * Spin request and handed to the table. The answer is then held against the payout function and a
 * running balance. Some tests share one in-memory store between two table objects, or edit the
 * text saved in it, to see what a table resumes from and what it refuses. A refused request must
 * leave the table's balance as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "games/roulette/config/BetConfig.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "sim/roulette/Board.hpp"
#include "sim/roulette/RouletteTableServer.hpp"
#include "support/ErrorText.hpp"

namespace {

using ::testing::HasSubstr;
using sim::roulette::Board;
using sim::roulette::RouletteTableServer;
using Stakes = std::vector<std::int64_t>;

// Joins the stakes with commas, so {0, 500, 0} becomes "0,500,0". The emptiness test finds the
// first stake reliably because a number never prints as an empty string.
std::string wire(const Stakes& stakes) {
    std::string text;
    for (const std::int64_t stake : stakes) {
        text += (text.empty() ? "" : ",") + std::to_string(stake);
    }
    return text;
}

// Pastes betArea into the XML unescaped, so the refusal test can send malformed lists such as
// "x,0,0". It must not hold a quote, which would end the attribute early.
platform::host::PacketRequest spinRequest(const std::string& betArea) {
    return {"Spin", "Spin",
            platform::xml::Document::parse("<Request><Spin betArea=\"" + betArea + "\"/></Request>").root(), "7", "9"};
}

// The position counts from 0 and must stay under 157, since operator[] checks no bounds. only(29,
// 100) puts 100 straight up on 17 and nothing elsewhere.
Stakes only(std::size_t position, std::int64_t stake) {
    Stakes stakes(157, 0);
    stakes[position] = stake;
    return stakes;
}

// Sets just the seed and the balance, so the bet limits stay at the defaults of Settings. The
// Refresh and refusal tests below count on those being 100 and 1000.
RouletteTableServer::Settings seeded(std::uint64_t seed, std::int64_t balance = 100000) {
    RouletteTableServer::Settings settings;
    settings.seed = seed;
    settings.startingBalance = balance;
    return settings;
}

// The table's board and the client's bet tables are written apart; they must name the same pockets.
TEST(RouletteTableTest, TheTablesBoardIsTheClientsBetTable) {
    using brx::corvid::games::roulette::config::BetConfig;
    // The flat index over the nested groups is the index into a stake vector, so the order of the
    // client's groups matters as much as their contents.
    std::size_t position = 0;
    for (const auto& group : BetConfig::ALL_NUMBERS) {
        for (const auto& numbers : group) {
            EXPECT_EQ(Board::standard().spot(position), numbers) << "position " << position;
            ++position;
        }
    }
    // Catches a client table that ends early, which the loop alone would pass.
    EXPECT_EQ(position, 157u);
    for (std::int32_t n = 0; n <= 36; ++n) {
        EXPECT_EQ(Board::isRed(n), BetConfig::COLOR_LAYOUT[static_cast<std::size_t>(n)] == BetConfig::RED) << n;
    }
}

// Every spot against every pocket: 36 / (pockets covered) times the stake when covered, nothing
// otherwise; over the 37 pockets each spot returns 36 stakes for 37 staked, so the house keeps exactly
// one stake in 37 on every bet (100 minor units of 3700 per spin).
TEST(RouletteTableTest, EverySpotPaysItsOddsAndTheHouseKeepsOneIn37) {
    constexpr std::int64_t stake = 3700;
    for (std::size_t position = 0; position < 157; ++position) {
        const auto& covered = Board::standard().spot(position);
        std::int64_t returned = 0;
        for (std::int32_t pocket = 0; pocket < 37; ++pocket) {
            const Stakes paid = RouletteTableServer::returns(only(position, stake), pocket);
            const bool wins = std::find(covered.begin(), covered.end(), pocket) != covered.end();
            // Multiplying before dividing avoids a truncated share: 3700 on 18 pockets returns
            // 3700 * 36 / 18 = 7400.
            const std::int64_t expected = wins ? stake * 36 / static_cast<std::int64_t>(covered.size()) : 0;
            EXPECT_EQ(paid[position], expected) << "position " << position << " pocket " << pocket;
            // The sum must equal the one win, so a payout on a position without a stake fails
            // here.
            EXPECT_EQ(std::accumulate(paid.begin(), paid.end(), std::int64_t{0}), expected);
            returned += expected;
        }
        // With 18 pockets covered, 18 wins of 7400 return 133200 of the 136900 staked, which
        // leaves 3700.
        EXPECT_EQ(37 * stake - returned, stake) << "position " << position;
    }
    // Straight up 35 to 1, even money 1 to 1; the zero loses every outside bet.
    EXPECT_EQ(RouletteTableServer::returns(only(29, 100), 17)[29], 3600);
    // The return includes the stake itself, so even money hands back 200 for 100.
    EXPECT_EQ(RouletteTableServer::returns(only(4, 100), 1)[4], 200);
    for (std::size_t outside = 0; outside < 12; ++outside) {
        EXPECT_EQ(RouletteTableServer::returns(only(outside, 100), 0)[outside], 0);
    }
}

TEST(RouletteTableTest, ASpinTakesTheStakesAndGivesBackTheWin) {
    // The store outlives the first table's turn: the resumed table below reads its balance from
    // here.
    auto store = std::make_shared<sim::host::MemoryStorage>();
    RouletteTableServer table(store, seeded(11));
    std::int64_t balance = 100000;
    // 157 spins at 500 cost 78500 at most, so even without a win the balance of 100000 cannot run
    // out and no spin is refused for lack of funds.
    for (std::size_t position = 0; position < 157; ++position) {
        const auto answer = table.answer(spinRequest(wire(only(position, 500))));
        const auto response = answer.child("Response");
        // A missing attribute comes back as "", on which std::stoll throws, so the test fails
        // instead of going on with a zero.
        const std::int64_t winAmt = std::stoll(std::string(response.child("Financial").attributeOr("winAmt", "")));
        const std::int32_t winPos = std::stoi(std::string(response.child("Spin").attributeOr("winPos", "")));
        // These are assertions that stop the test, because winPos is passed to the payout function
        // next.
        ASSERT_GE(winPos, 0);
        ASSERT_LE(winPos, 36);
        EXPECT_EQ(winAmt, RouletteTableServer::returns(only(position, 500), winPos)[position]);
        // The stake leaves the balance even on a win: 500 straight up pays 18000 and lifts it by
        // 17500.
        balance += winAmt - 500;
        EXPECT_EQ(response.child("Financial").attributeOr("balance", ""), std::to_string(balance));
        EXPECT_EQ(response.child("Spin").attributeOr("winBetArea", ""),
                  wire(RouletteTableServer::returns(only(position, 500), winPos)));
    }
    // One seed, one run of pockets; the table goes on from its store whatever the seed.
    RouletteTableServer resumed(store, seeded(99));
    // Settings ask for a start of 100000 here, but the stored balance takes precedence.
    EXPECT_EQ(resumed.state().balance, balance);
    const auto next = resumed.answer(spinRequest(wire(only(12, 100))));
    const std::int64_t won = std::stoll(std::string(next.child("Response").child("Financial").attributeOr("winAmt", "")));
    EXPECT_EQ(resumed.state().balance, balance - 100 + won);
    std::vector<std::int32_t> first, second;
    // Separate stores keep the two tables from resuming each other's game, so the seed alone links
    // their pockets.
    RouletteTableServer a(std::make_shared<sim::host::MemoryStorage>(), seeded(5));
    RouletteTableServer b(std::make_shared<sim::host::MemoryStorage>(), seeded(5));
    for (int i = 0; i < 20; ++i) {
        a.answer(spinRequest(wire(only(0, 100))));
        b.answer(spinRequest(wire(only(0, 100))));
        first.push_back(a.state().winPos);
        second.push_back(b.state().winPos);
    }
    EXPECT_EQ(first, second);
}

TEST(RouletteTableTest, TheRefreshAnswerCarriesTheLimitsAndTheLastSpin) {
    RouletteTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(3, 5000));
    table.answer(spinRequest(wire(only(6, 200))));
    const auto answer = table.answer({"Refresh", "Refresh", platform::xml::Document::parse("<Request/>").root(), "", ""});
    EXPECT_EQ(answer.child("Id").attributeOr("verb", ""), "Refresh");
    const auto response = answer.child("Response");
    // The settings never mention limits, so these are the defaults. The first group factor, 18,
    // times maxBet gives the 18000 that position 0 is limited to in the next test.
    EXPECT_EQ(response.child("GameConfig").attributeOr("minBet", ""), "100");
    EXPECT_EQ(response.child("GameConfig").attributeOr("maxBet", ""), "1000");
    EXPECT_EQ(response.child("GameConfig").attributeOr("maxBetGroup", ""), "18,12,1,2,3,4,4,6,3");
    EXPECT_EQ(response.child("Financial").attributeOr("lastBet", ""), wire(only(6, 200)));
    // Compared with the table's own state, since the balance after the spin depends on the pocket
    // drawn.
    EXPECT_EQ(response.child("Financial").attributeOr("balance", ""), std::to_string(table.state().balance));
    EXPECT_EQ(response.child("Spin").attributeOr("winPos", ""), std::to_string(table.state().winPos));
}

TEST(RouletteTableTest, RequestsItCannotTakeAreRefusedAndChangeNothing) {
    auto store = std::make_shared<sim::host::MemoryStorage>();
    RouletteTableServer::Settings settings = seeded(1, 4000);
    RouletteTableServer table(store, settings);
    // Taken before the first request, as the yardstick for the stored text after each refusal.
    const std::string before = store->loadData(settings.bucket, settings.key);
    const Stakes zeros(157, 0);
    struct Case {
        std::string betArea;
        std::string reason;
    };
    // substr(2) drops "0," and leaves 156 stakes; substr(1) drops just the first 0, so the text
    // put in front becomes the first stake. Messages count positions from 1, hence 30 for index
    // 29. The stake 18001 is above the balance too, yet the limit is what gets reported, so limits
    // are checked first.
    const std::vector<Case> cases = {
        {wire(zeros).substr(2), "holds 156 stakes, not 157"},
        {wire(zeros) + ",0", "holds 158 stakes"},
        {"x" + wire(zeros).substr(1), "\"x\", which is no stake"},
        {"-100" + wire(zeros).substr(1), "\"-100\", which is no stake"},
        {"1e2" + wire(zeros).substr(1), "\"1e2\""},
        {"2147483648" + wire(zeros).substr(1), "\"2147483648\""},
        {"," + wire(zeros).substr(1), "\"\", which is no stake"},
        {wire(only(29, 99)), "the stake 99 at betArea position 30 lies outside 100 to 1000"},
        {wire(only(29, 1001)), "the stake 1001 at betArea position 30 lies outside 100 to 1000"},
        {wire(only(0, 18001)), "lies outside 100 to 18000"},
        {wire(zeros), "a Spin without a stake"},
        {wire(only(0, 4100)), "the stakes 4100 are above the balance 4000"},
    };
    // One table serves the whole list, so a change left behind by one refusal would also show in
    // the cases after it.
    for (const Case& c : cases) {
        EXPECT_THAT(test_support::errorText([&] { table.answer(spinRequest(c.betArea)); }), HasSubstr(c.reason));
        EXPECT_EQ(store->loadData(settings.bucket, settings.key), before);
        EXPECT_EQ(table.state().balance, 4000);
    }
    EXPECT_THAT(test_support::errorText([&] {
                    table.answer({"Surrender", "Surrender", platform::xml::Document::parse("<Request/>").root(), "", ""});
                }),
                HasSubstr("knows no verb \"Surrender\""));
    EXPECT_THAT(test_support::errorText([&] {
                    table.answer({"Spin", "Spin", platform::xml::Document::parse("<Request/>").root(), "", ""});
                }),
                HasSubstr("a Spin needs"));
}

TEST(RouletteTableTest, NoSpinTakesTheBalancePastWhatTheAnswersCarry) {
    RouletteTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(1, 4294967295 - 34000));
    // 1000 straight up could return 36000: 2000 more than the room.
    EXPECT_THAT(test_support::errorText([&] { table.answer(spinRequest(wire(only(29, 1000)))); }),
                HasSubstr("would take the balance past 4294967295"));
    // 900 straight up could return 32400, which fits in the room of 34000.
    EXPECT_NO_THROW(table.answer(spinRequest(wire(only(29, 900)))));
    EXPECT_LE(table.state().balance, 4294967295);
}

TEST(RouletteTableTest, ASavedTableThatDoesNotHoldTogetherIsRefusedAndKept) {
    auto store = std::make_shared<sim::host::MemoryStorage>();
    const RouletteTableServer::Settings settings = seeded(2);
    {
        RouletteTableServer table(store, settings);
        // A spin first, so that the saved text holds a real bet and result to damage.
        table.answer(spinRequest(wire(only(29, 500))));
    }
    const std::string good = store->loadData(settings.bucket, settings.key);
    // Edits the first match in a copy of the good text. If the field is absent, the expectation
    // names it and replace then throws on npos.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Most edits slip characters in front of a value. A 4 before a pocket from 0 to 36 gives at
    // least 40, which is off the wheel, and a 1 before the win makes it disagree with the bet and
    // the pocket.
    const std::vector<std::string> broken = {
        "not a table",
        replaced("balance ", "balance -"),
        replaced("balance ", "balance 99999999999"),
        replaced("winAmt ", "winAmt 1"),
        replaced("lastBet 0,", "lastBet 7,"),
        replaced("engine ", "engine x"),
        replaced("winPos ", "winPos 4"),
    };
    for (const std::string& text : broken) {
        store->saveData(settings.bucket, settings.key, text);
        EXPECT_THROW(RouletteTableServer(store, settings), std::runtime_error) << text.substr(0, 60);
        // The unreadable text must stay in the store, not be replaced by a new table.
        EXPECT_EQ(store->loadData(settings.bucket, settings.key), text);
    }
    // The untouched text still loads, so the refusals above come from the edits.
    store->saveData(settings.bucket, settings.key, good);
    EXPECT_NO_THROW(RouletteTableServer(store, settings));
}

TEST(RouletteTableTest, ItNeverSavesOverATableItDidNotRead) {
    auto store = std::make_shared<sim::host::MemoryStorage>();
    const RouletteTableServer::Settings settings = seeded(2);
    RouletteTableServer first(store, settings);
    RouletteTableServer second(store, settings);
    // This saves a new state, so the store no longer matches what the first table knows.
    second.answer(spinRequest(wire(only(29, 500))));
    EXPECT_THAT(test_support::errorText([&] { first.answer(spinRequest(wire(only(29, 500)))); }),
                HasSubstr("store holds another table"));
    EXPECT_EQ(first.state().balance, 100000);
}

TEST(RouletteTableTest, SettingsThatDoNotHoldTogetherAreRefused) {
    auto store = std::make_shared<sim::host::MemoryStorage>();
    RouletteTableServer::Settings settings;
    // Above the default maxBet of 1000. The settings are reset between cases so that one fault is
    // tried at a time.
    settings.minBet = 2000;
    EXPECT_THROW(RouletteTableServer(store, settings), std::invalid_argument);
    settings = {};
    settings.maxBetGroup[3] = 0;
    EXPECT_THROW(RouletteTableServer(store, settings), std::invalid_argument);
    settings = {};
    settings.maxBet = 2000000000;
    EXPECT_THROW(RouletteTableServer(store, settings), std::invalid_argument);
    settings = {};
    // One more than 4294967295, the highest balance the answers carry.
    settings.startingBalance = 4294967296;
    EXPECT_THROW(RouletteTableServer(store, settings), std::invalid_argument);
}

}  // namespace
