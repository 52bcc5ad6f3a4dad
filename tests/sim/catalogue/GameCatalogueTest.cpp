#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/xml/Node.hpp"
#include "sim/catalogue/GameCatalogue.hpp"
#include "sim/host/LocalModuleInformation.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"
#include "support/ErrorText.hpp"

namespace {

using sim::catalogue::GameCatalogue;
using sim::catalogue::GameEntry;

// What a host needs of each entry: a module, a game-set record it can hand over, and, where the
// entry has a folder of its own, the configuration and ruleset that record names inside it.
TEST(GameCatalogueTest, EveryGameStartsFromWhatItsEntrySays) {
    const auto& games = GameCatalogue::standard();
    ASSERT_EQ(games.names(), (std::vector<std::string>{"blackjack", "minimal"}));
    for (const std::string& name : games.names()) {
        SCOPED_TRACE(name);
        const GameEntry& game = games.find(name);
        EXPECT_EQ(game.name, name);
        EXPECT_NE(game.module(), nullptr);
        EXPECT_GT(game.newPlayerBalance, 0U);
        const sim::host::LocalModuleInformation information(game.gameSetXml, false);
        const platform::xml::Node art = information.gameSet().child("art");
        ASSERT_TRUE(art) << "the record lists the game's art";
        if (game.gameFolder.empty()) {
            continue;
        }
        const std::filesystem::path folder = game.gameFolder / information.gameSet().attributeOr("url", "");
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / art.attributeOr("config", "")));
        if (const auto ruleset = art.attribute("ruleset")) {
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / (std::string(*ruleset) + "_ruleset.xml")));
        }
    }
}

// The blackjack's game folder is put together in the build tree, art and all, so that two builds of
// one checkout never write over the files a player of the other reads.
TEST(GameCatalogueTest, TheBlackjacksGameFolderLivesInTheBuildTree) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::weakly_canonical(GameCatalogue::standard().find("blackjack").gameFolder);
    const fs::path build = fs::weakly_canonical(PP_BINARY_DIR);
    EXPECT_EQ(folder.lexically_relative(build).begin()->string(), "assets") << folder;
    EXPECT_TRUE(fs::is_regular_file(folder / "art" / "silverdeal_cards.art.xml"));
    EXPECT_TRUE(fs::is_regular_file(folder / "silverdeal_config.xml")) << "the committed files beside it";
}

TEST(GameCatalogueTest, TheScenarioRunnerKnowsTheCataloguesGames) {
    const auto modules = sim::scenario::ModuleCatalogue::standard();
    EXPECT_EQ(modules.names(), GameCatalogue::standard().names());
    EXPECT_EQ(modules.gameFolder("blackjack"), GameCatalogue::standard().find("blackjack").gameFolder);
}

GameEntry named(std::string name, bool withModule = true) {
    GameEntry entry;
    entry.name = std::move(name);
    if (withModule) {
        entry.module = [] { return nullptr; };
    }
    return entry;
}

TEST(GameCatalogueTest, RefusesAnUnknownNameATwiceGivenOneAndAnEntryWithoutModule) {
    GameCatalogue games;
    games.add(named("one"));
    EXPECT_EQ(test_support::errorText([&] { games.add(named("one")); }),
              "game one is in the catalogue already");
    EXPECT_EQ(test_support::errorText([&] { games.add(named("two", false)); }), "game two needs a module");
    EXPECT_EQ(test_support::errorText([&] { games.find("three"); }), "no game named three");
    EXPECT_FALSE(games.contains("two"));
}

}  // namespace
