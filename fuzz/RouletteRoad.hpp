#pragma once

#include <unistd.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "MinimalRoad.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/transportdata/FeltControllerData.hpp"
#include "games/roulette/zerowheel.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/XmlError.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "support/StandInPublisher.hpp"

namespace fuzz {

// The roulette's game folder as the module is served it: its configuration and strings beside the
// test art, gathered once into a folder of the process's own.
inline const std::filesystem::path& rouletteFiles() {
    static const std::filesystem::path root = [] {
        auto folder =
            std::filesystem::temp_directory_path() / ("roulette_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "roulette");
        for (const char* from : {"assets/roulette", "tests/fixtures/roulette/art"}) {
            std::filesystem::copy(std::filesystem::path(PP_SOURCE_DIR) / from, folder / "roulette",
                                  std::filesystem::copy_options::recursive);
        }
        return folder;
    }();
    return root;
}

struct RouletteRoadInput {
    // By the name the module asks for ("roulette/zerowheel_config.xml").
    std::map<std::string, std::string, std::less<>> files;
    // The answers to "Refresh" and to one "Spin"; empty: the table says nothing.
    std::string refresh;
    std::string spin;
};

// Starts the roulette with stand-ins for the controllers it does not have yet, places a bet and
// spins once, stops it and lets go of everything. Bad input may make the module throw; crashes,
// leaks, undefined behaviour and hangs are what is sought.
inline void runRouletteRoad(RouletteRoadInput input) {
    using brx::corvid::games::framework::ModuleTeardown;
    using Logic = brx::corvid::games::roulette::logic::RouletteLogic;
    using test_support::StandInPublisher;
    ModuleTeardown::startAfresh();
    ModuleTeardown::resetTime();
    if (!platform::display::NodeDrawer::isInstalled()) {
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
    }
    {
        auto table = std::make_shared<sim::host::ScriptedTableServer>();
        try {
            for (const auto& [verb, answer] :
                 {std::pair{"Refresh", input.refresh}, std::pair{"Spin", input.spin}}) {
                if (!answer.empty()) {
                    table->add(verb, answer);
                }
            }
        } catch (const platform::xml::XmlError&) {
            // The stand-in server sends XML only.
            return;
        }
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<OverlaidFiles>(rouletteFiles(), std::move(input.files));
        setup.table = table;
        setup.gameSetXml =
            R"(<gameset url="roulette/" type="roulette"><art id="zw" mid="7" cid="9" config="zerowheel_config.xml"/></gameset>)";
        auto host = sim::host::LocalHost::create(std::move(setup));
        host->localServer().localApplicationDomain().load(
            platform::art::PackageReader::readFile(rouletteFiles() / "roulette" / "zerowheel.art.xml"));
        auto game = std::make_shared<brx::corvid::games::roulette::zerowheel>();
        try {
            host->startModule(game);
            // The module's own felt input and console step aside for stand-ins that place the road's bet
            // and spin; its chip controller draws the fuzzed pile anchors and ends the win.
            brx::corvid::games::framework::Broker::instance().unRegisterPublisher(Logic::FELT_CONTROLLER);
            brx::corvid::games::framework::Broker::instance().unRegisterPublisher(Logic::CONSOLE_CONTROLLER);
            auto felt = StandInPublisher::registered(Logic::FELT_CONTROLLER, {"READY", "PLACE_BET"});
            auto console = StandInPublisher::registered(Logic::CONSOLE_CONTROLLER, {"READY", "CONSOLE_SPIN"});
            for (auto* component : {felt.get(), console.get()}) {
                component->publish("READY");
            }
            host->pumpUntilIdle();
            felt->publish("PLACE_BET",
                          brx::corvid::games::roulette::transportdata::FeltControllerData{2, 17});
            console->publish("CONSOLE_SPIN");
            // The module's wheel spins on the clock: long enough for the longest run and its settle.
            for (int frame = 0; frame < 500; ++frame) {
                platform::time::Clock::instance().advance(50);
                host->pumpUntilIdle();
            }
        } catch (const std::exception&) {
            // Refused, as bad input should be.
        }
        try {
            host->stopModule();
            host->pumpUntilIdle();
        } catch (const std::exception&) {
        }
        ModuleTeardown::startAfresh();
        game.reset();
        host.reset();
    }
    ModuleTeardown::resetTime();
}

}  // namespace fuzz
