#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/Stage.hpp"
#include "platform/host/IDeviceGame.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/player/PlayerGame.hpp"
#include "sim/player/PlayerStores.hpp"

namespace sim::launcher {

// One game started from the stand-in lobby: its module in a local host on the application's stage,
// against its table server, with the stores of the player's folder. The lobby pumps it once a frame
// and lets it go when the module has left.
class ChosenGame {
public:
    ChosenGame(const player::PlayerGame& game, std::shared_ptr<platform::display::Stage> stage,
               const std::filesystem::path& storesFolder);
    ~ChosenGame();
    ChosenGame(const ChosenGame&) = delete;
    ChosenGame& operator=(const ChosenGame&) = delete;

    // Delivers what the host has queued.
    void pump();
    bool ended() const noexcept { return host_->moduleCleanedUp(); }

private:
    player::PlayerStores stores_;
    std::shared_ptr<host::TableServer> table_;
    std::shared_ptr<host::LocalHost> host_;
    std::shared_ptr<platform::host::IDeviceGame> module_;
};

}  // namespace sim::launcher
