/*
 * Builds the table, host, input router and module for one game and runs them on the stage's
 * virtual clock. The constructor only makes the module; start() hands it to the host. Starting,
 * each frame and an effective stop end by pumping the host until it is idle, so the caller finds
 * the work they set off done.
 */
#include "sim/player/PlayerHost.hpp"

#include <utility>

#include "games/framework/ModuleTeardown.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/FolderFileSource.hpp"

namespace sim::player {

using brx::corvid::games::framework::ModuleTeardown;

namespace {

host::LocalHostSetup setupFor(const PlayerGame& game, const PlayerTable& table, std::shared_ptr<host::Storage> storage) {
    host::LocalHostSetup setup;
    setup.files = std::make_shared<host::FolderFileSource>(game.files);
    setup.table = table.server;
    setup.storage = std::move(storage);
    setup.gameSetXml = game.gameSetXml;
    setup.moduleArt = game.moduleArt;
    setup.balance = table.balance;
    return setup;
}

}  // namespace

PlayerHost::PlayerHost(const PlayerGame& game, PlayerStores stores, std::optional<std::uint32_t> seed,
                       std::optional<std::uint32_t> startingBalance)
    : stores_(std::move(stores)) {
    ModuleTeardown::startAfresh();
    ModuleTeardown::resetTime();
    // Uses stores_, as the parameter has been moved from. The table comes before the host, whose
    // setup takes its server and the balance it reports.
    PlayerTable table = game.table(seed, stores_, startingBalance.value_or(game.balance));
    table_ = table.server;
    host_ = host::LocalHost::create(setupFor(game, table, stores_.host));
    host_->stage()->setStageSize(STAGE_WIDTH, STAGE_HEIGHT);
    host_->stage()->setFullScreenSize(STAGE_WIDTH, STAGE_HEIGHT);
    router_ = std::make_unique<platform::display::InputRouter>(*host_->stage());
    module_ = game.module();
}

// The module goes before the host it holds, and the clock is reset once nothing bound to it lives.
PlayerHost::~PlayerHost() {
    ModuleTeardown::startAfresh();
    // The router was built on the host's stage, so it goes first.
    router_.reset();
    module_.reset();
    host_.reset();
    table_.reset();
    ModuleTeardown::resetTime();
}

void PlayerHost::start() {
    host_->startModule(module_);
    settle();
}

void PlayerHost::frame() {
    platform::time::Clock& clock = host_->stage()->clock();
    // One frame in milliseconds at the current rate: 40 at 25 frames a second.
    clock.advance(1000.0 / clock.frameRate());
    settle();
}

void PlayerHost::settle() {
    host_->pumpUntilIdle();
}

void PlayerHost::stop() {
    if (stopped_ || ended()) {
        return;
    }
    // Set before the call, so a stop() reached from inside it returns at once.
    stopped_ = true;
    host_->stopModule();
    settle();
}

}  // namespace sim::player
