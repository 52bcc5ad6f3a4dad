/*
 * Runs a whole module with the tutorial agent in a local host, from start-up to teardown, and
 * checks what appears on the layers and in the host's log. start() builds a new host for a game
 * type and starts the game in it; stop() takes both down. The storage file belongs to the test
 * rather than to a run, so what one run saves is there for the next. Taps go through an input
 * router on the current host's stage.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/TutorialAgent.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "sim/host/SqliteStorage.hpp"
#include "sim/modules/MinimalGame.hpp"
#include "support/ModuleTearDown.hpp"
#include "support/TempFolder.hpp"

namespace ui_road_test {
namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::logicblocks::agents::TutorialAgent;

// PP_FIXTURES overrides the default, which is relative to the working directory. The gameset's
// "uikit/" url is resolved below this folder.
std::filesystem::path fixtures() {
    const char* folder = std::getenv("PP_FIXTURES");
    return std::filesystem::path(folder ? folder : "tests/fixtures");
}

// The minimal game with the tutorial registered after the framework's publishers, as a game does.
class TutorialKickStart : public sim::modules::MinimalKickStart {
public:
    void registerPublishers() override {
        // The base call comes first, so the framework's publishers are registered before the
        // tutorial agent.
        MinimalKickStart::registerPublishers();
        Broker::instance().registerPublisher(std::make_shared<TutorialAgent>());
    }
};

class TutorialGame : public sim::modules::MinimalGame {
protected:
    // Replaces the kick-start step so that the one created is the version that also registers the
    // tutorial. It is kept in _kickstart as well, so it lives on after this method returns.
    void kickstart() override {
        auto start = std::make_shared<TutorialKickStart>();
        _kickstart = start;
        start->setup(_api, _dOC);
    }
};

// Module runs of the UI kit's fixture game, each in a host of its own, all keeping the host's storage
// in one SQLite file.
class UiKitRoadTest : public ::testing::Test {
protected:
    // Ends the last run, so a test needs stop() only between two runs.
    ~UiKitRoadTest() override { stop(); }

    // The game type ends up in the gameset and serves as the storage bucket of the tutorial.
    // Global module state is reset first because the runs of one test share a process.
    void start(const std::string& gameType, bool playForReal) {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
        auto table = std::make_shared<sim::host::ScriptedTableServer>();
        table->addFile("Refresh", std::filesystem::path(PP_SCENARIOS) / "minimal/answers/refresh.xml");
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<sim::host::FolderFileSource>(fixtures());
        setup.table = table;
        // The path is the same in each run of a test while the SqliteStorage object is new, so a
        // remembered tutorial can only come from the file.
        setup.storage = std::make_shared<sim::host::SqliteStorage>(folder.path() / "storage.sqlite");
        setup.gameSetXml = "<gameset type=\"" + gameType +
                           "\" url=\"uikit/\"><art id=\"u1\" mid=\"5\" cid=\"6\" "
                           "config=\"config.xml\"/></gameset>";
        setup.showPlayForReal = playForReal;
        host = sim::host::LocalHost::create(std::move(setup));
        game = std::make_shared<TutorialGame>();
        // Made anew for each run, since it is bound to the stage of the host just created.
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        host->startModule(game);
        host->pumpUntilIdle();
        // Start-up must have reported itself initialized exactly once by the time the host is
        // idle.
        ASSERT_EQ(host->log().entriesStartingWith("status.setInitialized"),
                  std::vector<std::string>{"status.setInitialized value=true"});
    }

    void stop() {
        // Nothing was started, so there is nothing to take down.
        if (!host) {
            return;
        }
        // The router goes before the host whose stage it uses. The pump after stopModule() lets
        // the host work off what stopping has queued before the module is torn down.
        router.reset();
        host->stopModule();
        host->pumpUntilIdle();
        test_support::tearDownModule(host, game);
    }

    static int onLayer(std::string_view name) { return StageReference::getLevel(name)->numChildren(); }

    void tapTopChildOf(std::string_view layerName) {
        // On the tutorial layer, with two children, the tap goes to index 1, the close button; on
        // "RealPlayLayer" it goes to index 0.
        const auto layer = StageReference::getLevel(layerName);
        // The promotion's mask lies on top of its button.
        const auto& node = layer->getChildAt(layerName == "RealPlayLayer" ? 0 : layer->numChildren() - 1);
        platform::display::InputInjector(*router).tap(node->localToGlobal({10, 10}));
    }

    test_support::TempFolder folder;
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<TutorialGame> game;
    std::unique_ptr<platform::display::InputRouter> router;
};

TEST_F(UiKitRoadTest, TheTutorialShowsOncePerKindOfGameAcrossRunsSharingOneStorage) {
    start("blackjack", false);
    EXPECT_EQ(onLayer("TutorialLayer"), 2);
    tapTopChildOf("TutorialLayer");
    EXPECT_EQ(onLayer("TutorialLayer"), 0);
    // Exactly one save, under the game type, is what the second run relies on.
    EXPECT_EQ(host->log().entriesStartingWith("storage.saveData"),
              std::vector<std::string>{"storage.saveData bucket=blackjack key=tutorialdisplayed text=true"});
    stop();

    start("blackjack", false);
    EXPECT_EQ(onLayer("TutorialLayer"), 0) << "remembered from the first run";
    stop();

    // The file still holds the "blackjack" entry, but the "roulette" bucket is empty, so the
    // tutorial appears. The destructor ends this run.
    start("roulette", false);
    EXPECT_EQ(onLayer("TutorialLayer"), 2) << "another kind of game shows its own";
}

TEST_F(UiKitRoadTest, ThePromotionCyclesAndATapSwitchesToRealPlayThroughTheHostOnlyWhenItOffersRealPlay) {
    start("blackjack", true);
    ASSERT_EQ(onLayer("RealPlayLayer"), 2) << "the button and its mask";
    platform::time::Clock::instance().advance(500);
    // Cleared just before the tap, so the entry found below can only come from it.
    host->log().clearEntries();
    tapTopChildOf("RealPlayLayer");
    host->pumpUntilIdle();
    EXPECT_EQ(host->log().entriesStartingWith("module DEVICEGAME_MODULE_PRACTICE_TO_REAL"),
              std::vector<std::string>{"module DEVICEGAME_MODULE_PRACTICE_TO_REAL"});
    // The module is still up after the switch, so whatever is due on the clock runs before the
    // stop.
    platform::time::Clock::instance().advance(20000);
    stop();

    // The same game without the host's offer of real play leaves the layer empty: neither button
    // nor mask is created there.
    start("blackjack", false);
    EXPECT_EQ(onLayer("RealPlayLayer"), 0);
}

}  // namespace
}  // namespace ui_road_test
