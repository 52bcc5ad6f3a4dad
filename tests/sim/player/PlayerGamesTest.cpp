#include <gtest/gtest.h>

#include <optional>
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
    game.table = [](std::optional<std::uint32_t>, const PlayerStores&, std::uint32_t balance) {
        return PlayerTable{std::make_shared<host::ScriptedTableServer>(), balance};
    };
    return game;
}

TEST(PlayerGamesTest, BlackjackIsTheDefaultWithItsFilesAndArt) {
    const PlayerGames standard = PlayerGames::standard();
    EXPECT_EQ(standard.defaultName(), "blackjack");
    EXPECT_TRUE(std::filesystem::is_regular_file(standard.find("blackjack").files / "silverdeal_config.xml"));
    EXPECT_TRUE(std::filesystem::is_directory(standard.find("blackjack").files / "art")) << "drawn by the build";
    EXPECT_TRUE(std::filesystem::is_directory(standard.find("minimal").files));

    PlayerGames others;
    others.add(standIn("roulette"));
    // Added after roulette, so the expected "dice" shows that the order of adding does not count.
    others.add(standIn("dice"));
    EXPECT_EQ(others.defaultName(), "dice") << "without blackjack, the first by name";
}

TEST(PlayerGamesTest, AnUnknownNameListsTheKnownOnes) {
    PlayerGames games = PlayerGames::standard();
    games.add(standIn("roulette"));
    try {
        games.find("poker");
        // Without this, a find() that returned normally would let the test pass.
        FAIL() << "found poker";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "no game named \"poker\"; the games are: blackjack, minimal, roulette");
    }
    EXPECT_THROW(games.add(standIn("roulette")), std::invalid_argument);
    PlayerGame noTable = standIn("dice");
    noTable.table = nullptr;
    EXPECT_THROW(games.add(std::move(noTable)), std::invalid_argument);
    // Neither refused add left a trace: roulette appears once and dice not at all.
    EXPECT_EQ(games.names(), (std::vector<std::string>{"blackjack", "minimal", "roulette"}));
}

}  // namespace
}  // namespace sim::player
