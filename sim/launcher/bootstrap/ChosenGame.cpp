#include "sim/launcher/bootstrap/ChosenGame.hpp"

#include <optional>
#include <utility>

#include "games/framework/ModuleTeardown.hpp"
#include "platform/art/PackageReader.hpp"
#include "sim/host/FolderFileSource.hpp"

namespace sim::launcher {

using brx::corvid::games::framework::ModuleTeardown;

ChosenGame::ChosenGame(const player::PlayerGame& game, std::shared_ptr<platform::display::Stage> stage,
                       const std::filesystem::path& storesFolder)
    : stores_(player::PlayerStores::inFolder(storesFolder)) {
    // The framework's process state starts afresh for each game; the clock is the application's.
    ModuleTeardown::startAfresh();
    const player::PlayerTable table = game.table(std::nullopt, stores_, game.balance);
    table_ = table.server;
    host::LocalHostSetup setup;
    setup.files = std::make_shared<host::FolderFileSource>(game.files);
    setup.table = table.server;
    setup.storage = stores_.host;
    setup.gameSetXml = game.gameSetXml;
    setup.balance = table.balance;
    setup.stage = std::move(stage);
    host_ = host::LocalHost::create(std::move(setup));
    // A module that makes its own symbols finds them in the host's classes, as the player loads them.
    if (!game.moduleArt.empty()) {
        host_->localServer().localApplicationDomain().load(platform::art::PackageReader::readFile(game.moduleArt));
    }
    module_ = game.module();
    host_->startModule(module_);
    pump();
}

ChosenGame::~ChosenGame() {
    if (!host_->moduleCleanedUp()) {
        host_->stopModule();
        host_->pumpUntilIdle();
    }
    module_.reset();
    host_.reset();
    table_.reset();
    ModuleTeardown::startAfresh();
}

void ChosenGame::pump() {
    host_->pumpUntilIdle();
}

}  // namespace sim::launcher
