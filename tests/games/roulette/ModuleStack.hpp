#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LogicStack.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/roulette/zerowheel.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "sim/roulette/RouletteTableServer.hpp"
#include "support/ModuleTearDown.hpp"
#include "support/TempFolder.hpp"

namespace roulette_test {

// The roulette module served from its game folder (assets/roulette with the test art) by a local host,
// its module art in the host's classes, against the roulette table. The module's felt, chip and
// console controllers step aside for stand-ins registered after its own publishers, through which
// the tests drive the round; the wheel is the module's own and runs on the clock.
class ModuleStack : public ::testing::Test {
protected:
    void SetUp() override {
        // The chip controller draws the felt art into its bitmap, as on the handset.
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
        const auto folder = files.path() / "roulette";
        std::filesystem::create_directories(folder);
        for (const char* from : {PP_ROULETTE_ASSETS, PP_ROULETTE_ART}) {
            std::filesystem::copy(from, folder, std::filesystem::copy_options::recursive);
        }
    }
    void TearDown() override {
        stopped();
        test_support::tearDownModule(host, game);
        platform::display::NodeDrawer::install(nullptr);
    }

    // The host and the module, not yet started.
    void make(sim::host::LocalHostSetup setup = {}) {
        setup.files = std::make_shared<sim::host::FolderFileSource>(files.path());
        setup.gameSetXml = GAME_SET;
        setup.storage = storage;
        sim::roulette::RouletteTableServer::Settings settings;
        settings.seed = 27;
        table = std::make_shared<sim::roulette::RouletteTableServer>(
            std::make_shared<sim::host::MemoryStorage>(), settings);
        setup.table = table;
        host = sim::host::LocalHost::create(std::move(setup));
        host->stage()->setStageSize(800, 480);
        // The module's own art comes with the module, as the runtime's module package would bring it.
        host->localServer().localApplicationDomain().load(
            platform::art::PackageReader::readFile(files.path() / "roulette" / "zerowheel.art.xml"));
        game = std::make_shared<brx::corvid::games::roulette::zerowheel>();
    }

    void startModule() {
        host->startModule(game);
        controllers = Controllers::registered();
        controllers.ready();
    }

    void stopped() {
        if (host && game && !host->moduleCleanedUp()) {
            host->stopModule();
            host->pumpUntilIdle();
        }
    }

    std::vector<std::string> loads() const {
        std::vector<std::string> ids;
        for (const std::string& line : host->log().entriesStartingWith("server.loadFile")) {
            ids.push_back(line);
        }
        return ids;
    }

    test_support::TempFolder files;
    std::shared_ptr<sim::host::MemoryStorage> storage = std::make_shared<sim::host::MemoryStorage>();
    std::shared_ptr<sim::roulette::RouletteTableServer> table;
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<brx::corvid::games::roulette::zerowheel> game;
    Controllers controllers;
    std::shared_ptr<StandInPublisher>& felt = controllers.felt;
    std::shared_ptr<StandInPublisher>& chips = controllers.chips;
    std::shared_ptr<StandInPublisher>& console = controllers.console;
};

}  // namespace roulette_test
