/*
 * Plays two rounds of the roulette demo without a window, at two scales, and checks a fresh
 * picture of the stage at the steps the demo reports. The callback given to the demo renders the
 * frame and picks the check by the step's name. It shares state across steps: the first picture is
 * the baseline for the later chip checks, and the balances collected so far tell which round is
 * running. Afterwards the recorded steps are compared with the full expected sequence, so a step
 * that never came cannot go unnoticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RouletteShot.hpp"
#include "games/utils/StringFormatting.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/RouletteDemo.hpp"
#include "sim/player/StageFrame.hpp"
#include "sim/roulette/RouletteTableServer.hpp"

namespace sim::player {
namespace {

using brx::corvid::games::roulette::wheel::WheelPockets;
using brx::corvid::games::utils::StringFormatting;

// The headless demo's pictures of the felt with its bets, of the spinning wheel and of settled
// rounds, checked against the nodes of the stage they show, at the reference size and at half of it;
// after each spin the console shows the balance the table holds. Seed 5 draws 3, then 17: the first
// round's one chip on 17 is lost, the second round's rebet of it wins beside the chip on red.
TEST(RouletteDemoTest, ShotsShowTheBetsTheSpinningWheelAndTheSettledRoundWhereTheirNodesAre) {
    const PlayerGames games = PlayerGames::standard();
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        // A new host with the same seed for each scale, so both passes draw the same numbers and
        // share the expected balances below.
        PlayerHost player(games.find("roulette"), PlayerStores::inMemory(), 5);
        player.start();
        const roulette_shot::Placement at{0, 0, scale};
        // Empty until "tutorial closed" fills it. The chip checks dereference it, so that step
        // must come before any bet.
        std::optional<StageFrame> bare;
        std::vector<std::string> steps;
        std::vector<std::int64_t> balances;
        std::vector<std::string_view> spotsBet;
        RouletteDemo(player, [&](std::string_view step) {
            steps.emplace_back(step);
            SCOPED_TRACE(std::string(step) + " of round " + std::to_string(balances.size() + 1));
            StageFrame frame(scale);
            frame.render(player.stage());
            const auto& table = dynamic_cast<roulette::RouletteTableServer&>(player.table()).state();
            // The number of settled rounds is the index: 0 up to the first settling, 1 from the
            // rebet that follows it.
            const std::string_view spot = RouletteDemo::SPOTS[balances.size()];
            if (step == "tutorial closed") {
                bare = std::move(frame);
            } else if (step == "bet" || step == "bet again") {
                roulette_shot::expectChipOn(bare->picture(), frame.picture(), at, spot);
            } else if (step == "clear") {
                roulette_shot::expectBare(bare->picture(), frame.picture(), at, spot);
            } else if (step == "spin") {
                EXPECT_GT(roulette_shot::expectWheelAndBall(player.stage(), frame.picture(), at),
                          WheelPockets::POCKET_OUTER_RADIUS)
                    << "the ball still runs round its waiting circle";
            } else if (step == "ball landed") {
                roulette_shot::expectWheelAndBall(player.stage(), frame.picture(), at);
                roulette_shot::expectBallIn(table.winPos);
                roulette_shot::expectDauberOn(player.stage(), frame.picture(), at, table.winPos);
            } else if (step == "settled") {
                roulette_shot::expectSettled(
                    player.stage(), frame.picture(), at, table.winPos,
                    StringFormatting::formatAsCredits(static_cast<double>(table.balance)));
                // This moves the round count on, so it waits until the settled picture has been
                // checked.
                balances.push_back(table.balance);
                spotsBet.push_back(spot);
            } else if (step == "rebet") {
                // A rebet brings back the chips of the rounds so far: after the first round one
                // spot, after the second both.
                for (const std::string_view each : spotsBet) {
                    roulette_shot::expectChipOn(bare->picture(), frame.picture(), at, each);
                }
            }
        }).play(2);
        const std::vector<std::string> round = {"bet",         "clear",   "bet again", "spin",
                                                "ball landed", "settled", "rebet"};
        std::vector<std::string> expected = {"tutorial closed"};
        expected.insert(expected.end(), round.begin(), round.end());
        expected.insert(expected.end(), round.begin(), round.end());
        EXPECT_EQ(steps, expected);
        // The second round stakes two chips of 100 and gets 3600 back, 36 times the chip on 17;
        // red adds nothing, as 17 is black. That makes 103300.
        EXPECT_EQ(balances, (std::vector<std::int64_t>{99900, 99900 - 200 + 3600}));
        // The streamed front() is evaluated only when the check fails, which is when the list has
        // an entry.
        EXPECT_TRUE(player.host().log().faults().empty()) << player.host().log().faults().front();
        EXPECT_TRUE(player.host().log().violations().empty());
        player.stop();
    }
}

}  // namespace
}  // namespace sim::player
