/*
 * Drives a module through its whole life on a simulated host: start, file loading, host notices,
 * exit and clean-up. The fixture creates the host and the game, and starting the module fills the
 * static holders and registers publishers with the shared broker. Results are seen in two ways:
 * the host's log shows what the module asked of the host, and the publication recorder shows what
 * went through the broker. File deliveries wait until the host is pumped, whereas host notices
 * take effect at once. Since broker and holders outlive a single test, each module has to be torn
 * down before the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestGame.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/GameInfoReference.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/CorvidSystemAgent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/host/ApiStatusEvent.hpp"
#include "platform/host/PlayerEvent.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryFileSource.hpp"
#include "support/ErrorText.hpp"
#include "support/ModuleTearDown.hpp"

namespace module_test {
namespace {

using brx::corvid::games::framework::BaseDeviceGame;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::GameInfoReference;
using brx::corvid::games::framework::ModuleReference;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::logicblocks::agents::CorvidSystemAgent;
using platform::display::Shape;
using platform::display::Sprite;
using sim::host::LocalHost;

constexpr const char* GAME_SET =
    R"(<gameset type="table" url="games/test/"><art id="t1" config="config.xml"/></gameset>)";
// The ruleset attribute adds one file to the chain: "vegas" is requested as vegas_ruleset.xml,
// between the default ruleset and the configuration.
constexpr const char* GAME_SET_WITH_RULESET =
    R"(<gameset type="table" url="games/test/"><art id="t1" config="config.xml" ruleset="vegas"/></gameset>)";

// Fixture for tests that need a running module. Host and game start out null, so a test can first
// set up its recorder and then call startGame, or build a host of its own as the last fixture
// tests do.
class ModuleSpineTest : public ::testing::Test {
protected:
    // Clears the static state and the time that earlier tests in this process may have left, so
    // that each test starts from unset holders.
    void SetUp() override {
        game.reset();
        host.reset();
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }

    // Some tests already tear down inside their loops, so this may run a second time on a host and
    // game that were dealt with before.
    void TearDown() override { test_support::tearDownModule(host, game); }

    // Returns with the first file requested but not yet delivered. Tests that need the loading
    // finished must call pumpUntilIdle afterwards; those that look at the start alone leave it
    // out. All three files are always served, so the game set alone decides which of them are
    // asked for.
    void startGame(const char* gameSet = GAME_SET) {
        auto files = std::make_shared<sim::host::MemoryFileSource>();
        files->put("games/test/ruleset.xml", "<data/>");
        files->put("games/test/vegas_ruleset.xml", "<data/>");
        files->put("games/test/config.xml", "<config/>");
        sim::host::LocalHostSetup setup;
        setup.files = files;
        setup.gameSetXml = gameSet;
        host = LocalHost::create(std::move(setup));
        game = std::make_shared<TestGame>();
        host->startModule(game);
    }

    std::vector<std::string> hostLog(std::string_view prefix) const {
        return host->log().entriesStartingWith(prefix);
    }

    std::shared_ptr<LocalHost> host;
    std::shared_ptr<TestGame> game;
    PublicationRecorder publications;
};

TEST_F(ModuleSpineTest, StartFillsTheHoldersAndAsksForTheFrameworkRulesetOnly) {
    startGame();
    EXPECT_EQ(&CorvidReference::corvid(), host.get());
    EXPECT_EQ(ModuleReference::moduleInfo().url(), "games/test/");
    // The module draws on the host's game stage, while the alignment, scale and input settings
    // checked next are made on the host's outer stage.
    EXPECT_EQ(&StageReference::stage(), host->gameStage().get());
    EXPECT_EQ(host->stage()->align(), platform::display::StageAlign::topLeft);
    EXPECT_EQ(host->stage()->scaleMode(), platform::display::StageScaleMode::noScale);
    EXPECT_EQ(host->stage()->inputMode(), platform::display::InputMode::touchPoint);
    // Nothing has been pumped yet, so the list shows what the start itself requests; the
    // configuration is not asked for until the ruleset has arrived.
    EXPECT_EQ(
        hostLog("server.loadFile"),
        std::vector<std::string>{"server.loadFile id=defaultRuleset url=games/test/ruleset.xml content=xml"});
}

TEST_F(ModuleSpineTest, EngineRegisteredIsAnnouncedOnceAfterEveryPublisherAndTheExitSubscription) {
    std::size_t publishersAtAnnouncement = 0;
    std::size_t publishersOfTheGame = 0;
    // Runs when the followed publication is seen, and so takes the size of the broker's map at the
    // moment of the announcement.
    publications.then = [&](TransportLayer&) {
        publishersAtAnnouncement = Broker::instance().publisherMap().size();
    };
    publications.follow("AGENT_ENGINE_REGISTERED", "ENGINE_REGISTERED");
    startGame();
    // The announcing publisher is itself in the map, so it is taken off here and added back in the
    // comparison. With thirteen publishers this stores 12 and expects 13 at the announcement; a
    // publisher registered later would make the two numbers differ.
    publishersOfTheGame = Broker::instance().publisherMap().size() - 1;
    EXPECT_EQ(publications.entries, std::vector<std::string>{"AGENT_ENGINE_REGISTERED/ENGINE_REGISTERED"});
    EXPECT_EQ(publishersAtAnnouncement, publishersOfTheGame + 1) << "itself and every other publisher";
}

TEST_F(ModuleSpineTest, TheTwelveCorePublishersAreRegisteredInTheirOrder) {
    startGame();
    // Publishers draw their ids at construction, one after the other, so the ids give the order.
    std::vector<std::pair<int, std::string>> byId;
    for (const auto& [name, publisher] : Broker::instance().publisherMap()) {
        byId.emplace_back(publisher->internalID(), std::string(name));
    }
    // Pairs sort by their first member, so the ids decide. The map's own order says nothing about
    // which publisher was created first.
    std::sort(byId.begin(), byId.end());
    std::vector<std::string> names;
    for (const auto& [id, name] : byId) {
        names.push_back(name);
    }
    // Twelve core publishers and, last, the one that announces the engine. Only the relative order
    // is fixed; the id values themselves are not checked.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "PUBLISHER_ON_RESPONSE", "PUBLISHER_NEOLOADER", "PUBLISHER_VIEW_CHANGE", "AGENT_CONFIG",
                  "AGENT_LAYERS", "AGENT_CORVID_SYSTEM", "AGENT_CONDUCTOR", "DATA_RESPONSE", "DATA_SETTINGS",
                  "DATA_OPTIONS", "DATA_RULESET", "PUBLISHER_REAL_PLAYER_PROMO", "AGENT_ENGINE_REGISTERED"}));
}

TEST_F(ModuleSpineTest, TheFileChainAsksForOneFileAtATimeInOrder) {
    struct Case {
        const char* gameSet;
        std::vector<std::string> requests;
        std::vector<std::string> published;
    };
    const Case cases[] = {
        {GAME_SET,
         {"server.loadFile id=defaultRuleset url=games/test/ruleset.xml content=xml",
          "server.loadFile id=config url=games/test/config.xml content=xml"},
         {"PUBLISHER_NEOLOADER/RULESET_RECEIVED", "PUBLISHER_NEOLOADER/CONFIG_RECEIVED"}},
        {GAME_SET_WITH_RULESET,
         {"server.loadFile id=defaultRuleset url=games/test/ruleset.xml content=xml",
          "server.loadFile id=ruleset url=games/test/vegas_ruleset.xml content=xml",
          "server.loadFile id=config url=games/test/config.xml content=xml"},
         {"PUBLISHER_NEOLOADER/RULESET_RECEIVED", "PUBLISHER_NEOLOADER/RULESET_RECEIVED",
          "PUBLISHER_NEOLOADER/CONFIG_RECEIVED"}},
    };
    for (const Case& c : cases) {
        // A recorder for each case, so that the publications of one game set do not run into the
        // list of the next.
        PublicationRecorder seen;
        seen.follow("PUBLISHER_NEOLOADER", "RULESET_RECEIVED");
        seen.follow("PUBLISHER_NEOLOADER", "CONFIG_RECEIVED");
        // GOT_IT is followed to show that it stays away: rulesets and the configuration have
        // services of their own, and the expected lists hold no GOT_IT.
        seen.follow("PUBLISHER_NEOLOADER", "GOT_IT");
        startGame(c.gameSet);
        // Each pump delivers one file, and that delivery triggers the next request. For the plain
        // game set, turn 1 finds the ruleset request, its pump leads to the configuration request
        // that turn 2 finds, and the second pump leaves the host idle.
        for (std::size_t turn = 1; turn <= c.requests.size(); ++turn) {
            EXPECT_EQ(hostLog("server.loadFile").size(), turn) << "one file outstanding at a time";
            EXPECT_EQ(host->pump(), 1U);
        }
        EXPECT_TRUE(host->idle()) << "the chain ends with the configuration";
        EXPECT_EQ(hostLog("server.loadFile"), c.requests);
        EXPECT_EQ(seen.entries, c.published);
        // The next case starts a new host and game, which needs the old module out of the broker
        // and the holders first.
        test_support::tearDownModule(host, game);
    }
}

TEST_F(ModuleSpineTest, AnyOtherFileGoesToTheLoaderAsGotIt) {
    startGame();
    // Finishes the normal chain first, so that the single pump below has only the extra file to
    // deliver.
    host->pumpUntilIdle();
    // The early priority is needed because the loader throws: a follower placed after it would
    // never be reached and the list would stay empty.
    publications.follow("PUBLISHER_NEOLOADER", "GOT_IT", 1);  // ahead of the loader itself
    // The address is that of the configuration, yet the file is not treated as one: the id
    // "Strings" decides the route, and the url has no say in it.
    CorvidReference::corvid().server().loadFile(
        {"Strings", "games/test/config.xml", platform::host::FileRequest::XML_CONTENT});
    // The loader refuses a file that its load information never declared.
    EXPECT_EQ(test_support::errorText([&] { host->pump(); }),
              "No ResourceMap by name [Strings] registered. - "
              "[brx.corvid.games.components.loader.TheMostIntelligentLoader]");
    EXPECT_EQ(publications.entries, std::vector<std::string>{"PUBLISHER_NEOLOADER/GOT_IT"});
}

TEST_F(ModuleSpineTest, HostNoticesBecomeSystemAgentPublications) {
    startGame();
    for (const char* service : {"SYSTEM_READY", "ERROR", "BANK_BALANCE"}) {
        publications.follow("AGENT_CORVID_SYSTEM", service);
    }
    // No pump is needed: each notice is published before the call returns, even though the first
    // ruleset is still outstanding.
    host->systemReady();
    host->systemError();
    host->moduleBalanceUpdate(1250);
    EXPECT_EQ(publications.entries,
              (std::vector<std::string>{"AGENT_CORVID_SYSTEM/SYSTEM_READY", "AGENT_CORVID_SYSTEM/ERROR",
                                        "AGENT_CORVID_SYSTEM/BANK_BALANCE"}));
    // The amount must arrive on both sides, in the agent that publishes it and in the host's own
    // banking.
    const auto agent = Diplomat::publisherByName<CorvidSystemAgent>("AGENT_CORVID_SYSTEM");
    EXPECT_EQ(agent->balance(), 1250);
    EXPECT_TRUE(agent->errorAnnounced());
    EXPECT_EQ(host->banking().balance(), 1250U);
}

TEST_F(ModuleSpineTest, HostNoticesAreRelayedToTheHostAsModuleEvents) {
    startGame();
    // Drops the entries of the start, so that the list below holds only what the notices caused.
    host->log().clearEntries();
    host->changeBalance(700);
    host->bankLaunched();
    host->bankInsufficientFunds();
    host->preloader().setVisible(true);
    platform::host::PlayerEvent practice(platform::host::PlayerEvent::PRACTICE_TO_REAL);
    host->session().dispatchEvent(practice);
    host->status().setInitialized(true);
    // The repeated call is deliberate: the expected list has a single INITIALIZED entry, so the
    // module relays the first notice and no longer listens for the second.
    host->status().setInitialized(true);
    EXPECT_EQ(hostLog("module "), (std::vector<std::string>{
                                      "module DEVICEGAME_MODULE_BALANCE_UPDATE balance=700",
                                      "module DEVICEGAME_MODULE_BANK",
                                      "module DEVICEGAME_MODULE_INSUFFICIENT_CREDITS",
                                      "module DEVICEGAME_MODULE_PRELOADER_SHOW visible=true",
                                      "module DEVICEGAME_MODULE_PRACTICE_TO_REAL",
                                      "module DEVICEGAME_MODULE_INITIALIZED",
                                  }));
}

// The listener is used up by the first notice, whatever its value. Here that is false, which is
// not relayed, and the true that follows finds nobody listening. The relay test above shows the
// opposite case, where the first value is true.
TEST_F(ModuleSpineTest, AFirstInitialisedNoticeWhileNotInitialisedEndsTheListeningForGood) {
    startGame();
    host->status().setInitialized(false);
    host->status().setInitialized(true);
    EXPECT_EQ(hostLog("module DEVICEGAME_MODULE_INITIALIZED"), std::vector<std::string>{});
}

TEST_F(ModuleSpineTest, TheBackgroundMutesTheSoundsAndTheForegroundRestoresThem) {
    struct Case {
        bool mutedBefore;
        std::string notices;  // B background, F foreground
        bool mutedAfter;
    };
    // "BBF" is the mended case: a second background notice used to save the muted state.
    for (const Case& c : {Case{false, "BF", false}, Case{true, "BF", true}, Case{false, "BBF", false},
                          Case{true, "BBF", true}, Case{false, "B", true}, Case{true, "F", false},
                          Case{false, "BFBF", false}}) {
        // A new module for each row, so that no saved mute state carries over from the row before.
        startGame();
        host->sounds().setMute(c.mutedBefore);
        for (char notice : c.notices) {
            notice == 'B' ? host->background() : host->foreground();
        }
        EXPECT_EQ(host->sounds().mute(), c.mutedAfter) << c.mutedBefore << " " << c.notices;
        test_support::tearDownModule(host, game);
    }
}

TEST_F(ModuleSpineTest, StopDisposesEverythingInOrderAndReportsTheCleanUpLast) {
    startGame();
    host->pumpUntilIdle();
    // Builds a layer with a nested container and a shape inside it, so that the clean-up has to
    // reach below the layer's direct children.
    auto layer = std::make_shared<Sprite>();
    layer->setName("Table");
    auto inner = std::make_shared<Sprite>();
    layer->addChild(inner);
    auto leaf = inner->addChild(std::make_shared<Shape>());
    StageReference::addChild(layer);
    std::vector<std::string> exitRoad;
    // Notes for each followed publication whether the clean-up was already reported and how often
    // cancelExit had been logged by then. The expected "1 cancel" at REQUEST_EXIT means the host's
    // exit is held back before the module begins to leave, and no entry may carry the clean-up
    // suffix.
    publications.then = [&](TransportLayer& record) {
        const std::string pair = PublicationRecorder::pair(record);
        exitRoad.push_back(pair + (host->status().cleanedUp() ? " after clean-up" : ""));
        exitRoad.push_back(std::to_string(hostLog("status.cancelExit").size()) + " cancel");
    };
    publications.follow("AGENT_CORVID_SYSTEM", "REQUEST_EXIT", 1);  // before the agent answers
    publications.follow("AGENT_CORVID_SYSTEM", "EXIT", 20000);      // before the disposal
    // The positions compared below must come from the stop alone, not from entries of the start.
    host->log().clearEntries();

    host->stopModule();

    EXPECT_EQ(exitRoad, (std::vector<std::string>{"AGENT_CORVID_SYSTEM/REQUEST_EXIT", "1 cancel",
                                                  "AGENT_CORVID_SYSTEM/EXIT", "1 cancel"}));
    const auto& entries = host->log().entries();
    // Gives an entry's position, or the length of the log if it is absent. A missing entry
    // therefore fails as the left side of a comparison, and the last one of the chain has no such
    // turn, so entries.back() covers it.
    const auto at = [&](std::string_view entry) {
        return std::find(entries.begin(), entries.end(), entry) - entries.begin();
    };
    EXPECT_LT(at("status.cancelExit"), at("preloader.setBackgroundAlpha alpha=1"));
    EXPECT_LT(at("preloader.setBackgroundAlpha alpha=1"), at("status.setCleanedUp value=true"));
    EXPECT_LT(at("status.setCleanedUp value=true"), at("module DEVICEGAME_MODULE_CLEANEDUP"));
    EXPECT_EQ(entries.back(), "module DEVICEGAME_MODULE_CLEANEDUP");
    EXPECT_TRUE(host->moduleCleanedUp());

    EXPECT_TRUE(Broker::instance().publisherMap().empty());
    EXPECT_EQ(host->gameStage()->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0) << "no leaf stays inside a removed layer";
    // The leaf is held by this test and outlives its removal; a null parent shows that it was
    // really detached.
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_TRUE(StageReference::layers().empty());
    EXPECT_EQ(test_support::errorText([] { ModuleReference::moduleInfo(); }),
              "Cannot get ModuleInfo before it has been set.");
    EXPECT_EQ(&CorvidReference::corvid(), host.get()) << "the host interface stays set";
    EXPECT_EQ(game->dOC(), nullptr);
}

// Every host object a module may listen on, named here rather than taken from the module's code.
std::vector<platform::events::EventDispatcher*> hostDispatchers(LocalHost& host) {
    return {&host.status(),  &host.server(),    &host.banking(),          &host.sounds(),
            &host.session(), &host.preloader(), &host.hostNotifications()};
}

TEST_F(ModuleSpineTest, AfterTheCleanUpNoHostObjectHoldsAListenerOfTheModuleOrItsStartUpObject) {
    startGame();
    host->pumpUntilIdle();
    // Counts host objects, not listeners: an owner with several listeners on one object counts
    // once. It takes any pointer type, so the game and its start-up object go through the same
    // check.
    const auto holdsAny = [&](const auto* owner) {
        const auto dispatchers = hostDispatchers(*host);
        return std::count_if(dispatchers.begin(), dispatchers.end(), [owner](const auto* dispatcher) {
            return dispatcher->hasEventListenersOf(owner);
        });
    };
    // The counts before the stop are asserted, because zero afterwards means something only if
    // listeners had been there.
    ASSERT_EQ(holdsAny(game.get()), 5) << "status, banking, session, preloader and host notifications";
    ASSERT_EQ(holdsAny(game->kickStart.get()), 3) << "status, server and banking";
    // An own reference keeps the start-up object alive through the stop, so that its address still
    // identifies it in the last check.
    const std::shared_ptr<TestKickStart> kickStart = game->kickStart;

    host->stopModule();

    EXPECT_EQ(holdsAny(game.get()), 0);
    EXPECT_EQ(holdsAny(kickStart.get()), 0);
}

TEST_F(ModuleSpineTest, HostNoticesAfterTheExitHaveNoEffect) {
    startGame();
    host->pumpUntilIdle();
    host->stopModule();
    host->log().clearEntries();

    host->systemReady();
    host->systemError();
    host->background();
    host->bankLaunched();
    host->changeBalance(10);
    host->status().setInitialized(true);
    host->preloader().setVisible(true);

    EXPECT_EQ(hostLog("module "), std::vector<std::string>{});
    // In a running module, background() would have muted the sounds, so an unmuted state shows
    // that the notice had no effect.
    EXPECT_FALSE(host->sounds().mute());
    EXPECT_TRUE(Broker::instance().publisherMap().empty());
    // TearDown checks that none of these reached a listener the module left behind.
}

TEST_F(ModuleSpineTest, TheHostsExitNoticeIsRelayedAndTheHostThenStopsTheModule) {
    startGame();
    host->pumpUntilIdle();
    // stopModule is not called in this test, so the CLEANEDUP entry can only come from a stop that
    // the exit notice brought about.
    host->status().exit();
    host->pumpUntilIdle();
    EXPECT_EQ(hostLog("module "), (std::vector<std::string>{"module DEVICEGAME_MODULE_EXIT",
                                                            "module DEVICEGAME_MODULE_CLEANEDUP"}));
}

TEST_F(ModuleSpineTest, RequestStopRaisesTheRequestAndNothingElse) {
    startGame();
    host->pumpUntilIdle();
    int requests = 0;
    host->status().addEventListener(platform::host::ApiStatusEvent::MODULE_REQUEST_EXIT,
                                    [&](platform::events::Event&) { ++requests; });
    host->log().clearEntries();
    host->requestModuleStop();
    EXPECT_EQ(requests, 1);
    // The entire log is compared, without a prefix, so any further step towards stopping that
    // leaves an entry would fail here.
    EXPECT_EQ(host->log().entries(), std::vector<std::string>{"call module.requestStop"});
}

TEST_F(ModuleSpineTest, SystemErrorGoesToTheHostsFatalError) {
    startGame();
    host->moduleSystemError("table closed");
    EXPECT_EQ(hostLog("status.fatalError"),
              std::vector<std::string>{"status.fatalError message=table closed"});
}

TEST_F(ModuleSpineTest, AModuleWithoutAStartUpObjectFailsToStartAndAnnouncesNothing) {
    // Adds nothing to the base game, so there is no start-up object for the host to use.
    class NoGame : public BaseDeviceGame {};
    host = LocalHost::create();
    int inits = 0;
    // Listens before the start is tried, so that an announcement made ahead of the failure would
    // be counted too.
    host->status().addEventListener(platform::host::ApiStatusEvent::MODULE_INIT,
                                    [&](platform::events::Event&) { ++inits; });
    auto module = std::make_shared<NoGame>();
    EXPECT_EQ(test_support::errorText([&] { host->startModule(module); }), "Kickstart not provided");
    EXPECT_EQ(inits, 0);
}

TEST_F(ModuleSpineTest, ANoticeBeforeThePublishersExistFailsWithTheBrokersText) {
    host = LocalHost::create();
    // Sets up the start-up object by hand, without a module. Its listeners are then on the host
    // while the broker is still empty, and the notice runs into the failed publisher lookup, whose
    // error comes back through systemReady to the caller.
    TestKickStart kickStart;
    kickStart.setup(host, host->gameStage());
    EXPECT_EQ(test_support::errorText([&] { host->systemReady(); }),
              "ERROR: No Publisher named [AGENT_CORVID_SYSTEM]");
}

// Uses no host and no broker, hence a plain test without the fixture. The root holds shape,
// container, shape; the inner container holds another container and two shapes side by side, and
// the deepest one a single shape.
TEST(CleanDisplayObjectTest, RemovesEveryLeafAtEveryDepthAndKeepsTheContainers) {
    auto root = std::make_shared<Sprite>();
    auto first = root->addChild(std::make_shared<Shape>());
    auto middle = root->addChild(std::make_shared<Sprite>());
    auto second = root->addChild(std::make_shared<Shape>());
    auto deep = middle->addChild(std::make_shared<Sprite>());
    middle->addChild(std::make_shared<Shape>());
    middle->addChild(std::make_shared<Shape>());
    deep->addChild(std::make_shared<Shape>());

    BaseDeviceGame::cleanDisplayObject(*root);

    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), middle);
    // The two shapes are neighbours because removing a child moves the next one into its place: a
    // loop that then stepped on would skip it and leave 2 children here instead of 1.
    EXPECT_EQ(middle->numChildren(), 1) << "two neighbouring leaves are both removed";
    EXPECT_EQ(deep->numChildren(), 0);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
}

}  // namespace
}  // namespace module_test
