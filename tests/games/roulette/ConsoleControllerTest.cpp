#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/components/ui/DisplayObjectHelper.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/console/ConsoleController.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace {

namespace roulette = brx::corvid::games::roulette;
using brx::corvid::games::dataTypes::Money;
using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::StageReference;
using roulette::config::BetConfig;
using roulette::console::ConsoleController;
using roulette::logic::GameState;
using roulette::logic::RouletteLogic;

// The console on a local host at 1280 x 800 with the module's test art, its console and felt layers,
// the table's limits set, the round logic played by a stand-in; its own services logged.
class ConsoleControllerTest : public ::testing::Test {
protected:
    // The order counts: art, limits and both layers are in place before the controller is
    // registered, and the recorder follows the controller before LAYERS goes out, or the READY
    // that this brings would be missed.
    void SetUp() override {
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        // The drawer is a global, taken out again in the teardown.
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        host = sim::host::LocalHost::create(sim::host::LocalHostSetup{});
        host->stage()->setStageSize(1280, 800);
        const auto art = std::filesystem::path(PP_ROULETTE_ART);
        host->localServer().localApplicationDomain().load(
            platform::art::PackageReader::readFile(art / "zerowheel.art.xml"));
        const auto sounds = host->localServer().localApplicationDomain().load(
            platform::art::PackageReader::readFile(art / "zerowheel_sounds.art.xml"));
        // The click test finds its sounds in the log by this id and group.
        host->sounds().add(sounds.package, {"snd_button"}, "Roulette");
        CorvidReference::setCorvid(host);
        StageReference::setStage(host->gameStage());
        roulette::assets::AssetManager::instance().init();
        // The limits decide the rebet tests: a last stake of 100 lies under the 500 given here and
        // is refused, while 1000 lies between 500 and 100000 and passes.
        BetConfig::init(500, 100000, {18, 12, 1, 2, 3, 4, 4, 6, 3});
        for (const char* name : {"FeltLayer", "ConsoleLayer"}) {
            auto layer = std::make_shared<platform::display::Sprite>();
            layer->setName(name);
            StageReference::addChild(layer);
        }
        logic = test_support::StandInPublisher::registered(
            RouletteLogic::PUBLISHER_NAME,
            {"LAYERS", "REFRESH_PACKET_RECEIVED", "CHANGE_STATE", "WHEEL_FADE_OUT_COMPLETE", "UPDATE_BALANCE",
             "UPDATE_BET", "CLEAR_FELT", "UPDATE_WIN", "START_WIN_ANIMATION", "COMPONENTS_READY"});
        auto made = std::make_shared<ConsoleController>();
        // Owned by the Broker; the pointer must not be used after the Broker is disposed of.
        console = made.get();
        Broker::instance().registerPublisher(made);
        // Adds the value to entries that carry a 32-bit integer, such as
        // "CHIP_SIZES_VALIDATED=500"; other entries are the bare service name, such as "READY".
        recorder.describe = [](const test_support::PublicationRecorder::TransportLayer& record) {
            std::string text(record.service());
            if (const auto* value = record.data().tryAs<std::int32_t>()) {
                text += "=" + std::to_string(*value);
            }
            return text;
        };
        recorder.follow(ConsoleController::PUBLISHER_NAME,
                        {ConsoleController::SERVICE_READY, ConsoleController::SERVICE_CONSOLE_CLEAR,
                         ConsoleController::SERVICE_CONSOLE_SPIN, ConsoleController::SERVICE_CONSOLE_REBET,
                         ConsoleController::SERVICE_CHIP_SELECTOR_CHANGE,
                         ConsoleController::SERVICE_CHIP_SIZES_VALIDATED});
        logic->publish("LAYERS");
    }

    void TearDown() override {
        // Checked after every test, so a fault that the host logged fails a test whose own
        // expectations all held.
        EXPECT_EQ(host->log().faults(), std::vector<std::string>{});
        ModuleTeardown::startAfresh();
        roulette::assets::AssetManager::dispose();
        BetConfig::dispose();
        host.reset();
        ModuleTeardown::resetTime();
        platform::display::NodeDrawer::install(nullptr);
    }

    void state(std::int32_t value) { logic->publish("CHANGE_STATE", value); }

    // Plays the packet that opens a session. The stake goes into group 2 at the index of the
    // winning number, so refresh(false, 1000, 32) means 1000 on entry 32 of that group and a last
    // result of 32. With the default stake of 0 there is no last bet at all.
    void refresh(bool newUser, std::int32_t lastStake = 0, std::uint32_t winPos = 17) {
        auto record = std::make_shared<roulette::transportdata::ServiceRefreshData>();
        record->balance = 50000;
        record->winAmount = 0;
        record->winPos = winPos;
        record->newUser = newUser;
        record->lastBet[2][winPos] = lastStake;
        logic->publish("REFRESH_PACKET_RECEIVED",
                       platform::lang::Any(roulette::service::ResponseServer::RefreshRecord(record)));
    }

    // Dispatches straight to the button, with no hit test, so a click reaches its listeners
    // wherever the button hangs. The disposal test relies on this.
    static void click(const std::shared_ptr<platform::display::SimpleButton>& button) {
        platform::display::MouseEvent event(platform::display::MouseEvent::CLICK, true);
        button->dispatchEvent(event);
    }

    // Which of Spin, Clear and Rebet the console shows.
    std::string buttons() const {
        // A button counts as shown when its parent is the console's container. The names always
        // come in the order Spin, Clear, Rebet, each with a trailing space, so the expected
        // strings must keep that space.
        std::string shown;
        for (const auto& [name, button] :
             {std::pair{"Spin ", console->spinButton()}, std::pair{"Clear ", console->clearButton()},
              std::pair{"Rebet ", console->rebetButton()}}) {
            shown += button->parent() == console->container() ? name : "";
        }
        return shown;
    }

    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<test_support::StandInPublisher> logic;
    ConsoleController* console = nullptr;
    test_support::PublicationRecorder recorder;
};

// Walks one console through a whole round. The steps build on each other, above all on whether
// REBET_STATE has been passed, so they can't be reordered.
TEST_F(ConsoleControllerTest, SpinClearAndRebetShowAsTheRoundsStateAllows) {
    // READY is the only entry that LAYERS causes; the chip sizes are validated only once the
    // refresh packet has come.
    EXPECT_EQ(recorder.entries, std::vector<std::string>{"READY"});
    EXPECT_EQ(buttons(), "Spin Clear ");
    refresh(true);
    EXPECT_EQ(recorder.entries.back(), "CHIP_SIZES_VALIDATED=500");
    ASSERT_NE(console->selector(), nullptr);
    EXPECT_EQ(console->selector()->parent(), console->container());
    state(GameState::START_STATE);
    EXPECT_EQ(buttons(), "");
    state(GameState::SPIN_READY_STATE);
    EXPECT_EQ(buttons(), "Spin Clear ");
    // A new player has no rebet on offer: Clear brings none.
    click(console->clearButton());
    EXPECT_EQ(buttons(), "Spin Clear ");
    state(GameState::SPIN_STATE);
    // While the wheel spins the container itself is taken off its layer, not just the buttons.
    EXPECT_EQ(console->container()->parent(), nullptr);
    state(GameState::WIN_STATE);
    EXPECT_EQ(buttons(), "");
    state(GameState::REBET_STATE);
    EXPECT_EQ(buttons(), "Rebet ");
    state(GameState::SPIN_READY_STATE);
    EXPECT_EQ(buttons(), "Spin Clear ");
    // With the rebet on offer since REBET_STATE, a Clear brings the Rebet button back.
    click(console->clearButton());
    EXPECT_EQ(buttons(), "Spin Clear Rebet ");
    click(console->spinButton());
    click(console->rebetButton());
    // The four clicks in order: Clear before and after the rebet was on offer, then Spin and
    // Rebet. Nothing else was published between them.
    EXPECT_EQ(std::vector<std::string>(recorder.entries.end() - 4, recorder.entries.end()),
              (std::vector<std::string>{"CONSOLE_CLEAR", "CONSOLE_CLEAR", "CONSOLE_SPIN", "CONSOLE_REBET"}));
    // One sound for each of the four clicks.
    EXPECT_EQ(host->log().entriesStartingWith("sounds.play id=snd_button group=Roulette").size(), 4u);
}

// The stake of 1000 is within the limits, so the rebet is offered directly from the packet, with
// no state change. The packet's winning number also becomes the first history entry.
TEST_F(ConsoleControllerTest, AReturningPlayersValidLastBetOffersTheRebetAndAStakeBelowTheMinimumDoesNot) {
    refresh(false, 1000, 32);
    EXPECT_TRUE(console->hasRebetState());
    EXPECT_EQ(console->rebetButton()->parent(), console->container());
    ASSERT_EQ(console->history()->labels().size(), 1u);
    EXPECT_EQ(console->history()->labels().front()->text(), "32");
}

TEST_F(ConsoleControllerTest, ALastBetBreakingTheLimitsWithholdsTheRebet) {
    refresh(false, 100);
    EXPECT_FALSE(console->hasRebetState());
    EXPECT_EQ(console->rebetButton()->parent(), nullptr);
}

// Eight results go into a history of seven. The newest stands in front, so 8 leads, 2 is last and
// 1 has dropped out.
TEST_F(ConsoleControllerTest, TheHistoryKeepsTheLastSevenNumbersAndTheAmountsShowWhatCameLast) {
    for (std::uint32_t number : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        auto result = std::make_shared<roulette::transportdata::ServiceResultData>();
        result->winPos = number;
        logic->publish(
            "WHEEL_FADE_OUT_COMPLETE",
            platform::lang::Any(std::shared_ptr<const roulette::transportdata::ServiceResultData>(result)));
    }
    ASSERT_EQ(console->history()->labels().size(), 7u);
    EXPECT_EQ(console->history()->labels().front()->text(), "8");
    EXPECT_EQ(console->history()->labels().back()->text(), "2");
    logic->publish("UPDATE_BET", Money::minor(500));
    // A bet shows in the same field as a win, and clearing the felt empties it.
    EXPECT_FALSE(console->winText()->text().empty());
    logic->publish("CLEAR_FELT", true);
    EXPECT_EQ(console->winText()->text(), "");
    logic->publish("UPDATE_BALANCE", Money::minor(0));
    // A zero balance is still written out as an amount, not left blank.
    EXPECT_FALSE(console->balanceText()->text().empty());
}

// The fit lowers the font size step by step from 20. The cases are a narrow field, a text too long
// for any size, and a field whose width follows its text.
TEST_F(ConsoleControllerTest, ALabelFitEndsAtTheSmallestSizeAtAnyScale) {
    constexpr double smallest = brx::corvid::games::components::ui::DisplayObjectHelper::MIN_FONT_SIZE;
    struct Case {
        const char* text;
        double width;
        platform::display::TextFieldAutoSize autoSize;
    };
    for (const Case& c :
         {Case{"Clear Bets", 60, platform::display::TextFieldAutoSize::none},
          Case{"A text no field of this width can hold", 10, platform::display::TextFieldAutoSize::none},
          Case{"Balance", 100, platform::display::TextFieldAutoSize::left}}) {
        platform::display::TextField field;
        platform::display::TextFormat format;
        format.size = 20;
        field.setDefaultTextFormat(format);
        field.setWidth(c.width);
        field.setAutoSize(c.autoSize);
        field.setText(c.text);
        ConsoleController::resizeLabel(field);
        const double size = *field.getTextFormat().size;
        EXPECT_GE(size, smallest) << c.text;
        // Either the text fits with a pixel to spare, or one more step would go under the smallest
        // size. Together with the check before it, this pins where the loop may stop.
        EXPECT_TRUE(field.width() - 1 >= field.textWidth() || size - 1 < smallest) << c.text;
        // At least one step down is expected in every case, even for a short text in a wide field.
        EXPECT_LE(size, 19) << c.text;
    }
}

TEST_F(ConsoleControllerTest, DisposalRemovesAllThreeClickListeners) {
    EXPECT_EQ(console->clickListeners(), 3u);
    // Shared pointers taken beforehand keep the buttons alive, because the console itself goes
    // with the Broker.
    const auto spin = console->spinButton();
    const auto clear = console->clearButton();
    const auto rebet = console->rebetButton();
    Broker::instance().dispose();
    // Compared as a whole afterwards, so that a click still heard after disposal shows as an extra
    // entry.
    const auto published = recorder.entries;
    for (const auto& button : {spin, clear, rebet}) {
        click(button);
    }
    EXPECT_EQ(recorder.entries, published);
    // No click came before the disposal, so the log must hold no button sound at all.
    EXPECT_TRUE(host->log().entriesStartingWith("sounds.play id=snd_button").empty());
}

}  // namespace
