#include "sim/launcher/bootstrap/ChosenGame.hpp"

#include <optional>
#include <utility>

#include "games/framework/ModuleTeardown.hpp"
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
    // The roulette makes its console and wheel from its own art, in the host's classes.
    setup.moduleArt = game.moduleArt;
    setup.balance = table.balance;
    setup.stage = std::move(stage);
    host_ = host::LocalHost::create(std::move(setup));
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
