#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/player/BlackjackDemo.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/StageFrame.hpp"
#include "support/TempFolder.hpp"
#include "TableShot.hpp"

namespace sim::player {
namespace {

using sim::blackjack::BlackjackTableServer;

using table_shot::cardsOnTable;

void expectNoFaults(PlayerHost& player) {
    EXPECT_TRUE(player.host().log().faults().empty()) << player.host().log().faults().front();
    EXPECT_TRUE(player.host().log().violations().empty());
}

// The headless player's pictures of a dealt table and of a finished round, checked against the
// nodes of the stage they show, at the reference size and at half of it. (Seed 4's first rounds
// deal no card twice, which the table cannot show yet.)
TEST(BlackjackPlayerTest, DemoShotsShowTheTableTheCardsAndTheBalanceWhereTheirNodesAre) {
    const PlayerGames games = PlayerGames::standard();
    for (const double scale : {1.0, 0.5}) {
        PlayerHost player(games.find("blackjack"), PlayerStores::inMemory(), 4);
        player.start();
        std::vector<std::string> checked;
        BlackjackDemo(player, [&](std::string_view step) {
            if (step != "deal" && step != "stand") {
                return;
            }
            StageFrame frame(scale);
            frame.render(player.stage());
            table_shot::expectTableDrawn(player.stage(), frame.picture(), {0, 0, scale}, cardsOnTable(player),
                                         std::string(step) + " at scale " + std::to_string(scale));
            checked.emplace_back(step);
        }).play(2);
        EXPECT_EQ(checked, (std::vector<std::string>{"deal", "stand", "deal", "stand"}));
        expectNoFaults(player);
        player.stop();
    }
}

// A new player starts with the balance setting's value; the balance, the tutorial having been seen
// and a hand left unfinished come back from the player's storage file after a restart, whatever
// the setting says then.
TEST(BlackjackPlayerTest, BalanceTutorialAndAnUnfinishedHandSurviveARestart) {
    const PlayerGames games = PlayerGames::standard();
    test_support::TempFolder temp;
    std::uint32_t left = 0;
    {
        PlayerHost player(games.find("blackjack"), PlayerStores::inFolder(temp.path()), 3, 5000);
        EXPECT_EQ(player.host().banking().balance(), 5000U) << "the setting's value";
        player.start();
        BlackjackDemo demo(player, {});
        ASSERT_TRUE(demo.shown(BlackjackDemo::TUTORIAL_CLOSE)) << "a new player sees the tutorial";
        demo.tap(BlackjackDemo::TUTORIAL_CLOSE, "tutorial closed");
        demo.tap(BlackjackDemo::BET_AREA, "bet");
        demo.tap(BlackjackDemo::DEAL, "deal");
        ASSERT_TRUE(demo.shown(BlackjackDemo::STAND)) << "seed 3 deals a hand to play";
        left = player.host().banking().balance();
        EXPECT_LT(left, 5000U) << "the stake is taken";
        expectNoFaults(player);
        player.stop();
    }
    PlayerHost again(games.find("blackjack"), PlayerStores::inFolder(temp.path()), 99, 123456);
    EXPECT_EQ(again.host().banking().balance(), left) << "the kept balance, not the setting";
    EXPECT_EQ(again.host().storage().loadData("blackjack-table", "state"), "")
        << "the table's secrets are out of the module's reach";
    again.start();
    BlackjackDemo demo(again, {});
    EXPECT_FALSE(demo.shown(BlackjackDemo::TUTORIAL_CLOSE)) << "the tutorial was seen";
    ASSERT_TRUE(demo.shown(BlackjackDemo::STAND)) << "the unfinished hand is offered again";
    EXPECT_FALSE(demo.shown(BlackjackDemo::DEAL));
    demo.tap(BlackjackDemo::STAND, "stand");
    EXPECT_TRUE(demo.shown(BlackjackDemo::DEAL) || demo.shown(BlackjackDemo::REBET)) << "the round ends";
    EXPECT_EQ(static_cast<std::int64_t>(again.host().banking().balance()),
              dynamic_cast<BlackjackTableServer&>(again.table()).state().balance);
    expectNoFaults(again);
    again.stop();
}

// Without --seed every new player's table shuffles afresh; a kept shoe goes on where it stopped,
// whatever seed the next start is given.
TEST(BlackjackPlayerTest, NewPlayersGetShoesOfTheirOwnAndAKeptShoeGoesOn) {
    const PlayerGames games = PlayerGames::standard();
    const auto shoeOf = [](PlayerHost& player) {
        return dynamic_cast<BlackjackTableServer&>(player.table()).state().shoe;
    };
    PlayerHost first(games.find("blackjack"), PlayerStores::inMemory(), std::nullopt);
    PlayerHost second(games.find("blackjack"), PlayerStores::inMemory(), std::nullopt);
    EXPECT_NE(shoeOf(first), shoeOf(second)) << "two new players, one shoe";
    PlayerHost seeded(games.find("blackjack"), PlayerStores::inMemory(), 4);
    PlayerHost sameSeed(games.find("blackjack"), PlayerStores::inMemory(), 4);
    EXPECT_EQ(shoeOf(seeded), shoeOf(sameSeed)) << "--seed deals one shoe";

    test_support::TempFolder temp;
    std::vector<std::int32_t> left;
    {
        PlayerHost player(games.find("blackjack"), PlayerStores::inFolder(temp.path()), std::nullopt);
        player.start();
        BlackjackDemo demo(player, {});
        demo.tap(BlackjackDemo::TUTORIAL_CLOSE, "tutorial closed");
        demo.tap(BlackjackDemo::BET_AREA, "bet");
        demo.tap(BlackjackDemo::DEAL, "deal");
        left = shoeOf(player);
        ASSERT_FALSE(left.empty());
        player.stop();
    }
    PlayerHost again(games.find("blackjack"), PlayerStores::inFolder(temp.path()), std::nullopt);
    EXPECT_EQ(shoeOf(again), left) << "the kept shoe, not a fresh one";
}

}  // namespace
}  // namespace sim::player
