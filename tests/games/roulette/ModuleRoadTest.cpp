#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ModuleStack.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/ZeroWheelPublishers.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/host/ApiPacketEvent.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/host/PacketResponse.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::StageReference;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ModuleRoadTest = ModuleStack;

// The prefix is 19 characters long, and the id runs from there to the next space. In
// "server.loadFile id=config url=..." that space is at 25, so 25 - 19 = 6 characters give
// "config".
std::vector<std::string> requestedIds(sim::host::LocalHost& host) {
    std::vector<std::string> ids;
    for (const std::string& line : host.log().entriesStartingWith("server.loadFile id=")) {
        ids.push_back(line.substr(std::string("server.loadFile id=").size(), line.find(' ', 19) - 19));
    }
    return ids;
}

// From the game folder to the first "Refresh": the publishers in their order, the files one after
// another, the sounds and the strings with the host before their notices, and the table set.
TEST_F(ModuleRoadTest, TheModuleStartsFromItsGameFolderToTheFirstRefresh) {
    make();
    std::vector<std::string> notices;
    test_support::PublicationRecorder files;
    // Followed before the start, so that no arrival is missed. The local recorder hides the
    // fixture's folder of the same name.
    files.follow(Logic::PUBLISHER_NAME, Logic::SERVICE_FILE_RECIEVED);
    // Runs during each notice and notes what the host holds at that moment. A check after the pump
    // could not tell whether the sounds came before or after their notice.
    files.then = [&](auto& record) {
        const auto& response = record.template dataAs<std::shared_ptr<const platform::host::FileResponse>>();
        const std::string id = response->request.id;
        const bool sounds = host->localSounds().group("Roulette") != nullptr;
        const bool strings = host->localized().getStringFromId("BUTTON_SPIN") == "Spin";
        notices.push_back(id + (sounds ? " sounds" : "") + (strings ? " strings" : ""));
    };
    // Started on the host directly, because the fixture's startModule would at once replace three
    // of the controllers whose registration is checked below.
    host->startModule(game);
    // All seventeen registered in order, inside the host's start, before the first file: their internal
    // ids, drawn at construction, follow the order of registration.
    std::vector<std::pair<int, std::string>> byId;
    // The table is used only as a list of names. The order comes from sorting by internal id, so
    // the check does not depend on how the table is arranged.
    for (const auto& entry : brx::corvid::games::roulette::ZeroWheelPublishers::table()) {
        byId.emplace_back(Diplomat::publisherByName(entry.name)->internalID(), std::string(entry.name));
    }
    std::sort(byId.begin(), byId.end());
    std::vector<std::string> order;
    for (const auto& [id, name] : byId) {
        order.push_back(name);
    }
    EXPECT_THAT(
        order,
        ElementsAre("AGENT_CONFIG", "AGENT_CORVID_SYSTEM", "AGENT_LAYERS", "PUBLISHER_ROULETTE_LOGIC",
                    "PUBLISHER_REQUEST", "PUBLISHER_RESPONSE", "PUBLISHER_DEVICE_PAGE", "DATA_OPTIONS",
                    "PUBLISHER_ON_ZWSOUNDAGENT", "DEVICE_OPTION_SERVER", "PUBLISHER_FELT_CONTROLLER",
                    "PUBLISHER_BET_AUTOMATION", "PUBLISHER_CHIP_CONTROLLER", "PUBLISHER_CONSOLE_CONTROLLER",
                    "PUBLISHER_WHEEL_CONTROLLER", "REAL_PLAYER_PROMO_AGENT", "TUTORIAL_DISPLAY"));
    // Starting asks for the configuration alone; nothing is delivered until the host is pumped,
    // yet the chip sizes are already set.
    EXPECT_THAT(requestedIds(*host), ElementsAre("config"));
    EXPECT_EQ(brx::corvid::games::roulette::config::BetConfig::CHIP_SIZES().size(), 14u);

    // One turn delivers one file, and its arrival triggers the request for the next.
    host->pump();
    // The configuration drew the six layers, the felt layer of its own type.
    std::vector<std::string> layers;
    for (const auto& layer : StageReference::layers()) {
        layers.push_back(layer.name);
    }
    EXPECT_THAT(layers,
                ElementsAre("Pages", "EventLayer", "FeltLayer", "ConsoleLayer", "WheelLayer", "Information"));
    EXPECT_NE(std::dynamic_pointer_cast<brx::corvid::games::roulette::multitouch::GestureSprite>(
                  StageReference::getLevel("FeltLayer")),
              nullptr);
    EXPECT_THAT(requestedIds(*host), ElementsAre("config", "RealMoney"));
    // Three turns deliver RealMoney, Sounds and Tutorial. Strings is then requested but still on
    // its way, so the Refresh must not have been sent.
    for (int turn = 0; turn < 3; ++turn) {
        host->pump();
    }
    EXPECT_THAT(requestedIds(*host), ElementsAre("config", "RealMoney", "Sounds", "Tutorial", "Strings"));
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket verb=Refresh").size(), 0u);

    // The controllers report ready before the last file arrives.
    controllers = Controllers::registered();
    // The wheel slot is empty here because the module's own wheel is still registered, so this
    // call speaks for the other three only.
    controllers.ready();
    // Delivers Strings, the last thing the gate was waiting for.
    host->pump();
    // The configuration gives no such notice, so the list begins with RealMoney. The suffixes show
    // the sound group in place from the Sounds notice on, and the strings only at their own.
    EXPECT_THAT(notices,
                ElementsAre("RealMoney", "Sounds sounds", "Tutorial sounds", "Strings sounds strings"));
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket verb=Refresh").size(), 1u);
    // The Refresh is out but its answer has not been handled, and the module counts as initialized
    // only after that.
    EXPECT_FALSE(host->moduleInitialized());
    host->pumpUntilIdle();
    EXPECT_TRUE(host->moduleInitialized());
    EXPECT_EQ(brx::corvid::games::roulette::config::BetConfig::ALL_LIMITS()[0], 18000);
    EXPECT_EQ(host->log().entriesStartingWith("sounds.play id=snd_background group=Roulette").size(), 1u);
}

// The whole module under the sanitizers: every spin is sent as "Spin", settled by the table and shown
// with the table's balance.
TEST_F(ModuleRoadTest, ASessionSettlesSpinsAgainstTheTable) {
    make();
    startModule();
    host->pumpUntilIdle();
    test_support::PublicationRecorder balances;
    balances.follow(Logic::PUBLISHER_NAME, Logic::SERVICE_UPDATE_BALANCE);
    test_support::PublicationRecorder fadedOut;
    fadedOut.follow(Logic::PUBLISHER_NAME, Logic::SERVICE_WHEEL_FADE_OUT_COMPLETE);
    for (int round = 0; round < 12; ++round) {
        // The chip value cycles through 100, 200, 300, 400 and 500; round 7 uses 100 * (1 + 2) =
        // 300.
        console->publish("CHIP_SELECTOR_CHANGE", std::int32_t{100 * (1 + round % 5)});
        // The first bet visits groups 0 to 8 at spot 0 and the second stays in group 2 at the
        // round's own spot. When the first is also in group 2, in rounds 2 and 11, the spots still
        // differ.
        felt->publish("PLACE_BET", roulette::transportdata::FeltControllerData{round % 9, 0});
        felt->publish("PLACE_BET", roulette::transportdata::FeltControllerData{2, round});
        console->publish("CONSOLE_SPIN");
        // The module's wheel spins, lands on the table's number and fades out on the clock.
        const std::size_t before = fadedOut.entries.size();
        // Ends as soon as the fade-out is published. The limit of 1000 steps of 50 keeps a wheel
        // that never finishes from hanging the test.
        for (int frame = 0; frame < 1000 && fadedOut.entries.size() == before; ++frame) {
            platform::time::Clock::instance().advance(50);
            host->pumpUntilIdle();
        }
        // A fatal check, since a further round on top of an unfinished one would only produce
        // misleading failures. It also requires exactly one fade-out for each spin.
        ASSERT_EQ(fadedOut.entries.size(), before + 1) << round;
        EXPECT_EQ(balances.lastPayload().as<brx::corvid::games::dataTypes::Money>("balance").minorUnits(),
                  table->state().balance)
            << round;
        chips->publish("WIN_ANIMATION_COMPLETE");
    }
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket verb=Spin").size(), 12u);
    // Rests on the fixed seed in ModuleStack: with another seed the wins and losses could cancel
    // out.
    EXPECT_NE(table->state().balance, 100000);
}

// Every answer goes to the parser, whatever its verb; one it does not know changes nothing.
TEST_F(ModuleRoadTest, EveryAnswerReachesTheParser) {
    make();
    startModule();
    host->pumpUntilIdle();
    test_support::PublicationRecorder answers;
    answers.describe = [](const auto& record) {
        return std::string(record.template dataAs<platform::xml::Node>().child("Id").attributeOr("verb", ""));
    };
    // Followed only once the module is idle, so the answer to the first Refresh is not in the
    // list.
    answers.follow("PUBLISHER_RESPONSE", "ON_DATA");
    test_support::PublicationRecorder round;
    round.follow(Logic::PUBLISHER_NAME, Logic::SERVICE_CHANGE_STATE);
    for (const char* verb : {"Surrender", "Error"}) {
        auto response = std::make_shared<platform::host::PacketResponse>();
        response->packet =
            platform::xml::Document::parse(std::string("<Packet><Id verb=\"") + verb + "\"/></Packet>")
                .root();
        // Dispatched on the server object as if a packet had arrived, with no request before it.
        platform::host::ApiPacketEvent event(platform::host::ApiPacketEvent::RECEIVED, response);
        host->server().dispatchEvent(event);
    }
    EXPECT_THAT(answers.entries, ElementsAre("Surrender", "Error"));
    EXPECT_TRUE(round.entries.empty());
}

// Each file by its id, address and kind, and the sounds given to the host by their ids in order.
TEST_F(ModuleRoadTest, TheFilesAndSoundsAreAskedForByTheirNames) {
    make();
    startModule();
    host->pumpUntilIdle();
    // Whole log lines are compared, so a change of address or content kind fails here even when
    // the ids stay the same.
    EXPECT_THAT(
        loads(),
        ElementsAre("server.loadFile id=config url=roulette/zerowheel_config.xml content=xml",
                    "server.loadFile id=RealMoney url=roulette/winrealmoney.art.xml content=package",
                    "server.loadFile id=Sounds url=roulette/zerowheel_sounds.art.xml content=package",
                    "server.loadFile id=Tutorial url=roulette/tutorial-roulette.art.xml content=package",
                    "server.loadFile id=Strings url=roulette/strings.xml content=xml"));
    // The 37 number sounds come first and 13 named ones follow. The host gets all 50 in a single
    // call, hence the one log entry expected below.
    std::string sounds;
    for (int n = 0; n <= 36; ++n) {
        sounds += "snd_" + std::to_string(n) + ",";
    }
    sounds +=
        "snd_betsplease,snd_black,snd_red,snd_background,snd_bounce1,snd_bounce2,snd_bounce3,snd_chip1,snd_"
        "chip2,"
        "snd_roll,snd_land,snd_playerwins,snd_button";
    const auto added = host->log().entriesStartingWith("sounds.add ");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_THAT(added.front(), ::testing::EndsWith(" group=Roulette ids=" + sounds));
}

// The game runs at 30 frames a second on its own background, which the clean-up takes away again.
TEST_F(ModuleRoadTest, TheGameFillsItsBackgroundAtThirtyFrames) {
    make();
    // A rate other than 30 is set first, so that the 30 read later can only come from the module's
    // start.
    host->stage()->setFrameRate(24);
    startModule();
    EXPECT_EQ(host->stage()->frameRate(), 30);
    auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(host->gameStage());
    ASSERT_NE(sprite, nullptr);
    const auto& drawn = sprite->graphics().commands();
    ASSERT_FALSE(drawn.empty());
    const auto* fill = std::get_if<platform::display::command::BeginFill>(&drawn.front());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fill, platform::display::FillStyle(platform::display::SolidFill{0x355460, 1}));
    // The largest line end in each direction gives the right and bottom edges, which must match
    // the 800 by 480 stage set in make.
    double right = 0;
    double bottom = 0;
    for (const auto& command : drawn) {
        if (const auto* line = std::get_if<platform::display::command::LineTo>(&command)) {
            right = std::max(right, line->to.x);
            bottom = std::max(bottom, line->to.y);
        }
    }
    EXPECT_EQ(right, 800);
    EXPECT_EQ(bottom, 480);
    host->pumpUntilIdle();
    host->stopModule();
    host->pumpUntilIdle();
    // The shared pointer held here keeps the sprite available after the stop, so its emptied
    // drawing can still be inspected.
    EXPECT_TRUE(sprite->graphics().commands().empty());
}

// With the stored mark set to "true", the chain goes from Sounds directly to Strings, and the
// start still completes without the tutorial file.
TEST_F(ModuleRoadTest, AShownTutorialIsNotFetched) {
    storage->saveData("roulette", "tutorialdisplayed", "true");
    make();
    startModule();
    host->pumpUntilIdle();
    EXPECT_THAT(requestedIds(*host), ElementsAre("config", "RealMoney", "Sounds", "Strings"));
    EXPECT_TRUE(host->moduleInitialized());
}

TEST_F(ModuleRoadTest, TheStopCleansUpInOrder) {
    make();
    startModule();
    host->pumpUntilIdle();
    // Drops the entries of the start, so every position found below belongs to the stop.
    host->log().clearEntries();
    host->stopModule();
    host->pumpUntilIdle();
    EXPECT_TRUE(host->moduleCleanedUp());
    const auto& log = host->log().entries();
    // Gives the index of the first entry that begins with the text, or the size of the log when
    // there is none. A missing step on the left of a comparison therefore fails it.
    const auto at = [&](const std::string& start) {
        return std::find_if(log.begin(), log.end(),
                            [&](const std::string& line) { return line.rfind(start, 0) == 0; }) -
               log.begin();
    };
    EXPECT_LT(at("sounds.stopVolumeOverTime id=snd_roll"), at("sounds.stopAll group=Roulette"));
    EXPECT_LT(at("sounds.stopAll group=Roulette"), at("sounds.removeAll group=Roulette"));
    EXPECT_LT(at("sounds.removeAll group=Roulette"), at("status.setCleanedUp"));
    // The art manager and the bet tables go after the host is told.
    EXPECT_TRUE(brx::corvid::games::roulette::config::BetConfig::CHIP_SIZES().empty());
    EXPECT_FALSE(brx::corvid::games::roulette::config::BetConfig::hasLimits());
}

TEST_F(ModuleRoadTest, AFileTheHostCannotGiveStopsTheChainNamingIt) {
    // Removes the file from the test's own temporary copy of the game folder; the assets
    // themselves are not touched.
    std::filesystem::remove(files.path() / "roulette" / "zerowheel_sounds.art.xml");
    make();
    startModule();
    // The first two turns deliver the configuration and RealMoney, after which Sounds is
    // requested. The error is raised in the third, inside errorText.
    host->pump();
    host->pump();
    EXPECT_THAT(test_support::errorText([&] { host->pump(); }), HasSubstr("The file [Sounds]"));
    EXPECT_THAT(requestedIds(*host), ElementsAre("config", "RealMoney", "Sounds"));
    EXPECT_FALSE(host->moduleInitialized());
    EXPECT_THAT(host->log().faults(), ElementsAre(HasSubstr("server.loadFile id=Sounds")));
    // The host saw the fault this test made; the module goes without the usual checks.
    stopped();
    // With game and host released here, the fixture's TearDown finds no host, so its stopped does
    // nothing.
    brx::corvid::games::framework::ModuleTeardown::startAfresh();
    game.reset();
    host.reset();
}

}  // namespace
}  // namespace roulette_test
