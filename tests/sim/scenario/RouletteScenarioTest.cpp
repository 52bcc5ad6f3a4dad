#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/framework/Broker.hpp"
#include "sim/roulette/RouletteTableServer.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/ScenarioReader.hpp"
#include "sim/scenario/ScenarioRunner.hpp"
#include "support/TempFolder.hpp"

namespace sim::scenario::test {
namespace {

using roulette::RouletteTableServer;

// One field of a roulette state line: "balance" of "roulette: state=START balance=$1.00 ..." is
// "$1.00"; a bracketed value comes without its brackets. None when the line has no such field.
std::optional<std::string> field(const std::string& line, std::string_view name) {
    const std::string key = " " + std::string(name) + "=";
    const auto at = line.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const auto start = at + key.size();
    if (start < line.size() && line[start] == '[') {
        return line.substr(start + 1, line.find(']', start) - start - 1);
    }
    return line.substr(start, line.find(' ', start) - start);
}

// Minor units as the console shows them in the host's default currency: 99800 is "$998.00".
std::string dollars(std::int64_t minor) {
    std::string whole = std::to_string(minor / 100);
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3) {
        whole.insert(static_cast<std::size_t>(at), ",");
    }
    const std::string cents = std::to_string(minor % 100);
    return "$" + whole + "." + (cents.size() < 2 ? "0" : "") + cents;
}

// What the run showed after one step had settled, beside what the table held then.
struct Snapshot {
    std::string step;
    std::string line;
    RouletteTableServer::State table;

    std::string get(std::string_view name) const { return field(line, name).value_or("<none>"); }
    bool idle() const { return get("state") == "START" || get("state") == "REBET"; }
};

class RouletteScenarioTest : public ::testing::Test {
protected:
    // Runs the scenario, noting the state line and the table's state after the start and each step.
    ScenarioOutcome run(const std::filesystem::path& file) {
        const Scenario scenario = ScenarioReader(modules).read(file);
        const auto probe = modules.state("roulette");
        ScenarioRunner::Watch watch;
        watch.settled = [&](host::LocalHost& host, const ScenarioStep* step) {
            const auto* table = dynamic_cast<const RouletteTableServer*>(host.localServer().table().get());
            ASSERT_NE(table, nullptr);
            shots.push_back({step ? step->text : "start", probe(), table->state()});
        };
        return ScenarioRunner(modules).run(scenario, false, watch);
    }

    ScenarioOutcome runSteps(const std::string& steps) {
        return run(folder.write(
            "roulette.xml",
            "<scenario module=\"roulette\" balance=\"100000\"><gameset url=\"\" type=\"roulette\">"
            "<art id=\"zw\" mid=\"7\" cid=\"9\" config=\"zerowheel_config.xml\"/></gameset>"
            "<table kind=\"roulette\" seed=\"7\"/><steps><tap x=\"780\" y=\"40\"/>" +
                steps + "</steps></scenario>"));
    }

    // The snapshot after the `nth` step written as `text` (0 the first).
    const Snapshot& after(std::string_view text, int nth = 0) const {
        for (const Snapshot& shot : shots) {
            if (shot.step == text && nth-- == 0) {
                return shot;
            }
        }
        throw std::out_of_range("no step " + std::string(text));
    }

    ModuleCatalogue modules = ModuleCatalogue::standard();
    std::vector<Snapshot> shots;
    test_support::TempFolder folder;
};

// The session: bets placed by taps on the felt land on the spots they aim at, a long press and Clear
// empty them, two spins against the table, a rebet and a bet placed on the zoomed felt, a restart on
// the same storage and the stop. What the console shows is held to what the table keeps.
TEST_F(RouletteScenarioTest, TheSessionShowsTheTablesBalanceHistoryAndLastBetThroughARestart) {
    const ScenarioOutcome outcome = run(std::filesystem::path(PP_SCENARIOS) / "roulette" / "scenario.xml");
    ASSERT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
    ASSERT_FALSE(shots.empty());

    // Each tap lands on the rect it aims at, and a press held 800 ms clears the spot under it.
    EXPECT_EQ(after("tap x=376 y=136").get("felt"), "single_17=100");
    EXPECT_EQ(after("hold x=376 y=136 ms=800").get("felt"), "");
    EXPECT_EQ(after("hold x=376 y=136 ms=800").get("bet"), "");
    EXPECT_EQ(after("tap x=768 y=227").get("felt"),
              "redBlack_red=100 dozen_2=100 column_1=100 single_0=100 single_17=200");
    EXPECT_EQ(after("tap x=768 y=227").get("bet"), "$6.00");
    EXPECT_EQ(after("hold x=36 y=135 ms=800").get("felt"),
              "redBlack_red=100 dozen_2=100 column_1=100 single_17=200");
    EXPECT_EQ(after("hold x=36 y=135 ms=800").get("bet"), "$5.00");
    const Snapshot& cleared = after("tap x=635 y=418");
    EXPECT_EQ(cleared.get("felt"), "");
    EXPECT_EQ(cleared.get("bet"), "");
    EXPECT_EQ(cleared.get("buttons"), "");
    const std::string firstBet = "oddEven_even=100 dozen_3=100 single_17=100 single_22=100";
    EXPECT_EQ(after("tap x=628 y=296").get("felt"), firstBet);
    EXPECT_EQ(after("tap x=628 y=296").get("buttons"), "SpinButton ClearButton");

    // While the wheel shows, so does the state line, and a tap on the felt beneath it places nothing.
    EXPECT_EQ(after("wait ms=4000").get("state"), "SPIN");
    EXPECT_NE(after("wait ms=4000").line.find(" console=hidden "), std::string::npos);
    EXPECT_EQ(after("tap x=376 y=136", 4).get("state"), "SPIN");
    EXPECT_EQ(after("tap x=376 y=136", 4).get("felt"), firstBet);

    // The rebet puts the spin's bets back; on the zoomed felt a split takes the chip.
    EXPECT_EQ(after("tap x=740 y=418").get("felt"), firstBet);
    EXPECT_EQ(after("tap x=740 y=418").get("bet"), "$4.00");
    const std::string secondBet = firstBet + " split_17_18=100";
    EXPECT_EQ(after("tap x=376 y=91").get("felt"), secondBet);

    // Every spin: the table took the stakes the felt showed, and once the round is over the console
    // shows the table's balance and its number first in the history.
    int spins = 0;
    std::vector<std::string> history;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Snapshot& shot = shots[i];
        SCOPED_TRACE(shot.step + ": " + shot.line);
        if (shot.idle()) {
            EXPECT_EQ(shot.get("balance"), dollars(shot.table.balance));
        }
        if (i == 0 || shot.table.lastBet == shots[i - 1].table.lastBet) {
            continue;
        }
        ++spins;
        const std::string felt = shots[i - 1].get("felt");
        EXPECT_EQ(std::count(felt.begin(), felt.end(), '=') + 0,
                  std::count_if(shot.table.lastBet.begin(), shot.table.lastBet.end(),
                                [](auto s) { return s > 0; }));
        EXPECT_EQ(std::accumulate(shot.table.lastBet.begin(), shot.table.lastBet.end(), std::int64_t{0}),
                  100 * std::count(felt.begin(), felt.end(), '='));
        auto settled = std::find_if(shots.begin() + static_cast<std::ptrdiff_t>(i), shots.end(),
                                    [](const Snapshot& later) { return later.idle(); });
        ASSERT_NE(settled, shots.end());
        history.insert(history.begin(), std::to_string(shot.table.winPos));
        std::string shown;
        for (const std::string& number : history) {
            shown += (shown.empty() ? "" : " ") + number;
        }
        EXPECT_EQ(settled->get("history"), shown);
        EXPECT_EQ(settled->get("state"), "REBET");
        EXPECT_EQ(settled->get("win"), shot.table.winAmt > 0 ? dollars(shot.table.winAmt) : "");
    }
    EXPECT_EQ(spins, 2);
    // Spin tapped again while the wheel fades in sends nothing more.
    EXPECT_EQ(std::count_if(
                  outcome.trace.begin(), outcome.trace.end(),
                  [](const std::string& line) { return line.starts_with("server.sendPacket verb=Spin "); }),
              2);

    // Started again on the same storage: the table's balance, the last number and the last bet.
    const Snapshot& before = after("wait ms=30000", 0);
    const Snapshot& restarted = after("restart");
    EXPECT_EQ(restarted.get("balance"), before.get("balance"));
    EXPECT_EQ(restarted.get("history"), std::to_string(before.table.winPos));
    EXPECT_EQ(restarted.get("buttons"), "RebetButton");
    EXPECT_EQ(after("tap x=740 y=418", 1).get("felt"), secondBet);
    EXPECT_EQ(after("tap x=740 y=418", 1).get("bet"), "$5.00");

    EXPECT_EQ(outcome.trace.back(), "module DEVICEGAME_MODULE_CLEANEDUP");
    EXPECT_TRUE(brx::corvid::games::framework::Broker::instance().publisherMap().empty());
}

// A player who leaves while the wheel still turns comes back to the spin's outcome: the table's balance
// and number, and its bet to rebet.
TEST_F(RouletteScenarioTest, ARestartWhileTheWheelTurnsShowsTheSpinsOutcome) {
    const ScenarioOutcome outcome = runSteps(
        "<tap x=\"376\" y=\"136\"/><tap x=\"750\" y=\"418\"/><wait ms=\"3000\"/><restart/>"
        "<tap x=\"740\" y=\"418\"/><stop/>");
    ASSERT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
    EXPECT_EQ(after("wait ms=3000").get("state"), "SPIN");
    const Snapshot& back = after("restart");
    EXPECT_EQ(back.get("balance"), dollars(back.table.balance));
    EXPECT_EQ(back.table.balance, 100000 - 100 + back.table.winAmt);
    EXPECT_EQ(back.get("history"), std::to_string(back.table.winPos));
    EXPECT_EQ(back.get("buttons"), "RebetButton");
    EXPECT_EQ(after("tap x=740 y=418").get("felt"), "single_17=100");
}

// Input that means no bet: the module refuses it quietly, nothing is sent, nothing fails, and the felt
// still takes a tap afterwards.
TEST_F(RouletteScenarioTest, InputThatMissesOrComesAtTheWrongTimePlacesAndSendsNothing) {
    struct Case {
        const char* what;
        std::string steps;
    };
    const std::string tap17 = "<tap x=\"376\" y=\"136\"/>";
    const std::vector<Case> cases{
        {"a tap beside every rect", "<tap x=\"40\" y=\"300\"/><tap x=\"66\" y=\"136\"/>"},
        {"a tap off the stage", "<tap x=\"900\" y=\"600\"/><tap x=\"-5\" y=\"-5\"/>"},
        {"a press on a spot released off the stage or beside the spot",
         "<drag fromX=\"376\" fromY=\"136\" toX=\"376\" toY=\"-40\"/><drag fromX=\"376\" fromY=\"136\" "
         "toX=\"404\" toY=\"136\" moves=\"1\"/>"},
        {"a long press on an empty spot and beside the felt",
         "<hold x=\"376\" y=\"136\" ms=\"900\"/><hold x=\"40\" y=\"300\" ms=\"900\"/>"},
        {"a split, which the felt at 0.5 does not offer", "<tap x=\"376\" y=\"91\"/>"},
        {"Spin, Clear and Rebet where they do not show",
         "<tap x=\"750\" y=\"418\"/><tap x=\"635\" y=\"418\"/><tap x=\"740\" y=\"418\"/>"},
        {"zooms at the limits, twice each way",
         "<zoom factor=\"100\" x=\"376\" y=\"136\"/><wait ms=\"1000\"/><zoom factor=\"100\" x=\"376\" "
         "y=\"136\"/>"
         "<wait ms=\"1000\"/><zoom factor=\"0.01\" x=\"376\" y=\"136\"/><wait ms=\"1000\"/>"
         "<zoom factor=\"0.01\" x=\"376\" y=\"136\"/><wait ms=\"1000\"/><zoom factor=\"100\" x=\"9000\" "
         "y=\"-9000\"/>"
         "<wait ms=\"1000\"/><zoom factor=\"0.01\" x=\"0\" y=\"0\"/><wait ms=\"1000\"/>"},
        {"a tap while the felt zooms in",
         "<zoom factor=\"2\" x=\"376\" y=\"136\"/><tap x=\"376\" y=\"136\"/>"
         "<wait ms=\"1000\"/><zoom factor=\"0.5\" x=\"376\" y=\"136\"/><wait ms=\"1000\"/>"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        shots.clear();
        const ScenarioOutcome outcome = runSteps(each.steps + tap17 + "<wait ms=\"1000\"/>");
        EXPECT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
        EXPECT_EQ(std::count_if(outcome.trace.begin(), outcome.trace.end(),
                                [](const std::string& line) {
                                    return line.starts_with("server.sendPacket verb=Spin");
                                }),
                  0);
        ASSERT_GE(shots.size(), 3u);
        // Before the last tap: nothing on the felt, the round not begun.
        const Snapshot& missed = shots[shots.size() - 3];
        EXPECT_EQ(missed.get("felt"), "") << missed.line;
        EXPECT_EQ(missed.get("state"), "START") << missed.line;
        EXPECT_EQ(missed.get("balance"), "$1,000.00") << missed.line;
        EXPECT_EQ(shots.back().get("felt"), "single_17=100") << shots.back().line;
    }
}

}  // namespace
}  // namespace sim::scenario::test
