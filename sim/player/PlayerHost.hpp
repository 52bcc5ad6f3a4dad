#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/display/InputRouter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/IDeviceGame.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/player/PlayerGame.hpp"
#include "sim/player/PlayerStores.hpp"
#include "sim/player/RenderLayer.hpp"

namespace sim::player {

// The host's side of the player: one game module in a local host on the reference stage, driven
// frame by frame, with the render layer installed. It starts and leaves the process's framework
// state and clock fresh, so one player may follow another.
class PlayerHost {
public:
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 800;

    // `startingBalance` is a new player's, the game's own when none is given.
    PlayerHost(const PlayerGame& game, PlayerStores stores, std::optional<std::uint32_t> seed,
               std::optional<std::uint32_t> startingBalance = std::nullopt);
    ~PlayerHost();
    PlayerHost(const PlayerHost&) = delete;
    PlayerHost& operator=(const PlayerHost&) = delete;

    // Starts the module and lets the loop settle.
    void start();
    // One frame of the virtual clock, then the loop settles.
    void frame();
    // Lets the loop settle after input.
    void settle();
    // Stops the module (once) and lets the loop settle.
    void stop();
    // The module has cleaned up (it left, or was stopped).
    bool ended() const noexcept { return host_->moduleCleanedUp(); }

    host::LocalHost& host() noexcept { return *host_; }
    host::TableServer& table() noexcept { return *table_; }
    platform::display::Stage& stage() noexcept { return *host_->stage(); }
    platform::display::InputRouter& input() noexcept { return *router_; }

private:
    RenderLayer renderLayer_;
    PlayerStores stores_;
    std::shared_ptr<host::TableServer> table_;
    std::shared_ptr<host::LocalHost> host_;
    std::shared_ptr<platform::host::IDeviceGame> module_;
    std::unique_ptr<platform::display::InputRouter> router_;
    bool stopped_ = false;
};

}  // namespace sim::player
