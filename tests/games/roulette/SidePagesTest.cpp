#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModuleStack.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "games/roulette/console/TutorialDisplay.hpp"
#include "games/roulette/display/RouletteOptionDisplayServer.hpp"
#include "games/roulette/display/RoulettePageServerCore.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Clock.hpp"
#include "support/PublicationRecorder.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::logicblocks::data::OptionsData;
using brx::corvid::games::roulette::console::TutorialDisplay;
using brx::corvid::games::roulette::display::RouletteOptionDisplayServer;
using brx::corvid::games::roulette::display::RoulettePageServerCore;
using platform::display::Point;

// The module on an 800 x 480 screen with the tutorial already seen, started to its first answer, with
// the pointer driven through the stage. The options page is page -1, to the left of the game.
class SidePagesTest : public ModuleStack {
protected:
    void start(int width = 800, int height = 480) {
        storage->saveData("roulette", "tutorialdisplayed", "true");
        make();
        host->stage()->setStageSize(width, height);
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        changes.follow(RoulettePageServerCore::PUBLISHER_NAME, {RoulettePageServerCore::SERVICE_CHANGEPAGE,
                                                                RoulettePageServerCore::SERVICE_TOUCH_END});
        startModule();
        host->pumpUntilIdle();
    }
    void TearDown() override {
        router.reset();
        ModuleStack::TearDown();
    }

    void drag(Point from, Point to) {
        platform::display::InputInjector(*router).drag(from, to, 8);
        settle();
    }
    // The slide and its completion run out.
    static void settle() { platform::time::Clock::instance().advance(1000); }

    RoulettePageServerCore& pages() const {
        return dynamic_cast<RoulettePageServerCore&>(
            *Diplomat::publisherByName(RoulettePageServerCore::PUBLISHER_NAME));
    }
    RouletteOptionDisplayServer& options() const {
        return dynamic_cast<RouletteOptionDisplayServer&>(
            *Diplomat::publisherByName(RouletteOptionDisplayServer::PUBLISHER_NAME));
    }
    std::vector<std::string> pageChanges() const {
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < changes.entries.size(); ++i) {
            const bool change = changes.entries[i].ends_with("SERVICE_CHANGEPAGE");
            seen.push_back(change ? std::to_string(*changes.payloads[i].tryAs<std::int32_t>()) : "end");
        }
        return seen;
    }

    std::unique_ptr<platform::display::InputRouter> router;
    test_support::PublicationRecorder changes;
};

TEST_F(SidePagesTest, APointerDragOnTheFeltSwipesToTheOptionsPageAndBack) {
    start();
    drag({300, 200}, {600, 210});
    EXPECT_EQ(pages().pageNumber(), -1);
    EXPECT_DOUBLE_EQ(StageReference::getLevel("FeltLayer")->x(), 800);
    // Shorter than a fifth of the width: back to where it was.
    drag({600, 200}, {480, 200});
    EXPECT_EQ(pages().pageNumber(), -1);
    drag({600, 200}, {300, 200});
    EXPECT_EQ(pages().pageNumber(), 0);
    EXPECT_EQ(pageChanges(), (std::vector<std::string>{"-1", "end", "-1", "end", "0", "end"}));
}

TEST_F(SidePagesTest, APressOnTheConsoleStartsNoDrag) {
    start();
    auto console = platform::display::Sprite::create();
    console->setName("Console");
    console->graphics().beginFill(0x000000, 1);
    console->graphics().drawRect(0, 380, 800, 100);
    console->graphics().endFill();
    StageReference::getLevel("ConsoleLayer")->addChild(console);
    drag({300, 420}, {700, 420});
    EXPECT_EQ(pages().pageNumber(), 0);
    EXPECT_TRUE(pageChanges().empty());
}

// Each start stops the paging until an end, whichever of the sources it comes from.
TEST_F(SidePagesTest, PagingStopsWhileTheWheelSpinsTheFeltIsZoomedOrTheTutorialShows) {
    start();
    const auto logic = Diplomat::publisherByName(Logic::PUBLISHER_NAME);
    const auto tutorial = Diplomat::publisherByName(TutorialDisplay::PUBLISHER_NAME);
    const struct {
        std::function<void()> start, end;
        const char* name;
    } sources[] = {
        {[&] {
             console->publish("CHIP_SELECTOR_CHANGE", std::int32_t{100});
             felt->publish("PLACE_BET", roulette::transportdata::FeltControllerData{2, 7});
             console->publish("CONSOLE_SPIN");
             host->pumpUntilIdle();
         },
         [&] {
             brx::corvid::games::framework::server::TransportLayer faded(
                 std::shared_ptr<const roulette::transportdata::ServiceResultData>{});
             logic->syndicate(*logic, Logic::SERVICE_WHEEL_FADE_OUT_COMPLETE, &faded);
         },
         "spin"},
        {[&] { felt->publish("SERVICE_ZOOM_IN_START"); }, [&] { felt->publish("SERVICE_ZOOM_OUT_COMPLETE"); },
         "zoom"},
        {[&] { tutorial->syndicate(*tutorial, TutorialDisplay::SERVICE_SHOW); },
         [&] { tutorial->syndicate(*tutorial, TutorialDisplay::SERVICE_HIDE); }, "tutorial"},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        source.start();
        changes.entries.clear();
        changes.payloads.clear();
        drag({300, 200}, {600, 200});
        EXPECT_EQ(pages().pageNumber(), 0);
        EXPECT_TRUE(pageChanges().empty());
        source.end();
        drag({300, 200}, {600, 200});
        EXPECT_EQ(pages().pageNumber(), -1);
        drag({600, 200}, {300, 200});
        EXPECT_EQ(pages().pageNumber(), 0);
    }
}

TEST_F(SidePagesTest, AZoomInOnASidePageSlidesBackToTheGameAndReportsIt) {
    start();
    drag({300, 200}, {600, 200});
    ASSERT_EQ(pages().pageNumber(), -1);
    changes.entries.clear();
    changes.payloads.clear();
    felt->publish("SERVICE_ZOOM_IN_START");
    settle();
    EXPECT_EQ(pages().pageNumber(), 0);
    EXPECT_DOUBLE_EQ(StageReference::getLevel("FeltLayer")->x(), 0);
    EXPECT_EQ(pageChanges(), std::vector<std::string>{"0"});
}

// Down on page 0, longer than a seventh of the width and more down than across: the host is asked to
// leave and nothing else happens, and no press is followed after it.
TEST_F(SidePagesTest, ADownwardDragOnTheGameLeavesItAndNothingElse) {
    start();
    drag({400, 100}, {440, 300});
    EXPECT_EQ(host->log().entriesStartingWith("status.exit").size(), 1u);
    EXPECT_TRUE(pageChanges().empty());
    drag({300, 200}, {600, 200});
    EXPECT_EQ(pages().pageNumber(), 0);
    EXPECT_TRUE(pageChanges().empty());
}

TEST_F(SidePagesTest, ADragThatIsMoreAcrossThanDownOrOnASidePageIsASwipe) {
    start();
    // 200 across, 150 down: a swipe to the options page.
    drag({300, 100}, {500, 250});
    EXPECT_EQ(pages().pageNumber(), -1);
    // On the options page only the horizontal distance counts.
    drag({400, 50}, {400, 400});
    EXPECT_EQ(pages().pageNumber(), -1);
    EXPECT_TRUE(host->log().entriesStartingWith("status.exit").empty());
}

TEST_F(SidePagesTest, TheOptionsPageIsBuiltOnlyOnTheStringTable) {
    storage->saveData("roulette", "tutorialdisplayed", "true");
    make();
    host->startModule(game);
    std::vector<bool> built;
    for (int file = 0; file < 4; ++file) {
        host->pump();
        built.push_back(options().isReady());
    }
    // config (the pages and the options section), RealMoney, Sounds, then Strings.
    EXPECT_EQ(built, (std::vector<bool>{false, false, false, true}));
    ASSERT_NE(options().page(), nullptr);
    EXPECT_NE(options().page()->getChildByName("OptionsBG"), nullptr);
    EXPECT_NE(options().checkBox("switchOffAllSounds"), nullptr);
    controllers = Controllers::registered();
    controllers.ready();
    host->pumpUntilIdle();
}

struct Screen {
    int width, height;
    double scale, y;
};

class OptionsPageScreenTest : public SidePagesTest, public ::testing::WithParamInterface<Screen> {};

// Scaled to the smaller of the two ratios to 800 x 480 and moved up by half the difference between the
// room above and below it, over the scale: the shipped page, drawn about the canvas centre, comes out
// centred.
TEST_P(OptionsPageScreenTest, ThePageIsScaledToTheScreen) {
    const Screen screen = GetParam();
    start(screen.width, screen.height);
    const auto& page = *options().page();
    EXPECT_DOUBLE_EQ(page.scaleX(), screen.scale);
    EXPECT_DOUBLE_EQ(page.scaleY(), screen.scale);
    EXPECT_NEAR(page.y(), screen.y, 1e-9);
    const auto bounds = page.getBounds(&StageReference::stage());
    EXPECT_NEAR(bounds.y, screen.height - (bounds.y + bounds.height), 1e-9);
    EXPECT_NEAR(bounds.height, 480 * screen.scale, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionsPageScreenTest,
                         ::testing::Values(Screen{800, 480, 1, 240}, Screen{1280, 800, 1.6, 400},
                                           Screen{1600, 800, 800.0 / 480, 400}));

// The player's switch for all sounds is stored, reaches the options publisher and the sound group at once.
TEST_F(SidePagesTest, TheSoundSwitchOnTheOptionsPageIsStoredAndMutesTheGroup) {
    start();
    drag({300, 200}, {600, 200});
    ASSERT_EQ(pages().pageNumber(), -1);
    const auto box = options().checkBox("switchOffAllSounds");
    const auto& data =
        dynamic_cast<const OptionsData&>(*Diplomat::publisherByName(OptionsData::PUBLISHER_NAME));
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        platform::display::InputInjector(*router).tap(box->art()->localToGlobal({10, 10}));
        EXPECT_EQ(storage->loadData("zw", "switchOffAllSounds"), on ? "true" : "false");
        EXPECT_EQ(data.switchOffAllSounds(), on);
        EXPECT_EQ(host->localSounds().group("Roulette")->mute(), on);
    }
}

// The page's buttons only call the host, which logs the call.
TEST_F(SidePagesTest, TheBankingAndRealPlayButtonsOnlyCallTheHost) {
    sim::host::LocalHostSetup setup;
    setup.userType = platform::host::UserType::PRACTICE;
    setup.showPlayForReal = true;
    storage->saveData("roulette", "tutorialdisplayed", "true");
    make(setup);
    router = std::make_unique<platform::display::InputRouter>(*host->stage());
    host->startModule(game);
    host->pump();
    // The promotion, offered too, lies over the console's balance field.
    auto console = platform::display::Sprite::create();
    console->setName("Console");
    auto balance = platform::display::Sprite::create();
    balance->setName("BalanceBackground");
    console->addChild(balance);
    StageReference::getLevel("ConsoleLayer")->addChild(console);
    controllers = Controllers::registered();
    controllers.ready();
    host->pumpUntilIdle();
    drag({300, 200}, {600, 200});
    ASSERT_EQ(pages().pageNumber(), -1);
    for (const auto& [button, logged] :
         {std::pair{"banking", "banking.launch"},
          std::pair{"realplay", "module DEVICEGAME_MODULE_PRACTICE_TO_REAL"}}) {
        SCOPED_TRACE(button);
        host->log().clearEntries();
        platform::time::Clock::instance().advance(100);
        const auto control = options().button(button);
        ASSERT_NE(control, nullptr);
        platform::display::InputInjector(*router).tap(control->target()->localToGlobal({20, 20}));
        host->pumpUntilIdle();
        EXPECT_EQ(host->log().entriesStartingWith(logged).size(), 1u);
        EXPECT_TRUE(host->log().faults().empty());
    }
}

}  // namespace
}  // namespace roulette_test
