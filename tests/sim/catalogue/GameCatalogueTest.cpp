#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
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
    ASSERT_EQ(games.names(), (std::vector<std::string>{"blackjack", "minimal", "roulette"}));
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

// Each symbol of the roulette's test art, which the module's tests run on, is in the demo art the
// build draws, of the same kind and with at least the same named children (a button's label, a
// highlight of the felt), and every sound is there.
TEST(GameCatalogueTest, TheRoulettesDemoArtHoldsEverySymbolOfItsTestArt) {
    namespace fs = std::filesystem;
    const GameEntry& roulette = GameCatalogue::standard().find("roulette");
    EXPECT_TRUE(fs::is_regular_file(roulette.moduleArt));
    const fs::path fixtures = fs::path(std::getenv("PP_FIXTURES")) / "roulette" / "art";
    for (const char* package : {"zerowheel", "winrealmoney", "tutorial-roulette", "zerowheel_sounds"}) {
        SCOPED_TRACE(package);
        const std::string file = std::string(package) + ".art.xml";
        pugi::xml_document test;
        pugi::xml_document demo;
        ASSERT_TRUE(test.load_file((fixtures / file).c_str()));
        ASSERT_TRUE(demo.load_file((roulette.gameFolder / file).c_str()));
        std::map<std::string, pugi::xml_node> drawn;
        for (const pugi::xml_node symbol : demo.document_element().children()) {
            if (const char* id = symbol.attribute("id").as_string(); *id != 0) {
                drawn[id] = symbol;
            }
        }
        for (const pugi::xml_node symbol : test.document_element().children()) {
            const std::string id = symbol.attribute("id").as_string();
            if (id.empty()) {
                continue;
            }
            SCOPED_TRACE(id);
            const auto found = drawn.find(id);
            ASSERT_NE(found, drawn.end());
            EXPECT_STREQ(found->second.name(), symbol.name());
            if (symbol.attribute("export")) {
                EXPECT_TRUE(found->second.attribute("export")) << "the module finds it by its class name";
            }
            std::set<std::string> children;
            for (const pugi::xml_node child : found->second.children()) {
                children.insert(child.attribute("name").as_string());
            }
            for (const pugi::xml_node child : symbol.children()) {
                const char* name = child.attribute("name").as_string();
                if (*name != 0 && child.name() != std::string_view("frame")) {
                    EXPECT_TRUE(children.contains(name)) << name;
                }
            }
            if (symbol.attribute("frames")) {
                EXPECT_EQ(found->second.attribute("frames").as_int(), symbol.attribute("frames").as_int());
            }
        }
    }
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
