#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/host/ScriptedTableServer.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/UsageError.hpp"

namespace sim::player {
namespace {

PlayerGame standIn(std::string name) {
    PlayerGame game;
    game.name = std::move(name);
    game.module = [] { return std::shared_ptr<platform::host::IDeviceGame>(); };
    game.table = [](std::uint32_t) { return std::make_shared<host::ScriptedTableServer>(); };
    return game;
}

TEST(PlayerGamesTest, TheMinimalGameIsTheDefaultUntilBlackjackIsRegistered) {
    PlayerGames games = PlayerGames::standard();
    EXPECT_EQ(games.defaultName(), "minimal");
    EXPECT_TRUE(std::filesystem::is_directory(games.find("minimal").files));
    games.add(standIn("blackjack"));
    games.add(standIn("roulette"));
    EXPECT_EQ(games.defaultName(), "blackjack");
}

TEST(PlayerGamesTest, AnUnknownNameListsTheKnownOnes) {
    PlayerGames games = PlayerGames::standard();
    games.add(standIn("roulette"));
    try {
        games.find("poker");
        FAIL() << "found poker";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "no game named \"poker\"; the games are: minimal, roulette");
    }
    EXPECT_THROW(games.add(standIn("roulette")), std::invalid_argument);
    PlayerGame noTable = standIn("dice");
    noTable.table = nullptr;
    EXPECT_THROW(games.add(std::move(noTable)), std::invalid_argument);
    EXPECT_EQ(games.names(), (std::vector<std::string>{"minimal", "roulette"}));
}

}  // namespace
}  // namespace sim::player
