#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/IDeviceGame.hpp"
#include "sim/host/TableServer.hpp"
#include "sim/player/PlayerStores.hpp"

namespace sim::player {

class PlayerHost;

// The table a game plays against, and the balance the host starts with: the table's own where it
// keeps one.
struct PlayerTable {
    std::shared_ptr<host::TableServer> server;
    // Minor units.
    std::uint32_t balance = 0;
};

// What the player needs to run one game: the module, the folder its files are served from, the
// game-set record it is told about, the table server it plays against, and the balance a new player
// starts with.
struct PlayerGame {
    std::string name;
    std::function<std::shared_ptr<platform::host::IDeviceGame>()> module;
    std::filesystem::path files;
    // The module's own art package, loaded into the host's classes before the start; empty for none.
    std::filesystem::path moduleArt;
    std::string gameSetXml;
    // Made with the player's seed (none: a new table draws its own) on the player's stores;
    // `startingBalance` is a new player's.
    std::function<PlayerTable(std::optional<std::uint32_t> seed, const PlayerStores& stores,
                              std::uint32_t startingBalance)>
        table;
    // Minor units: a new player's balance unless the player is told another.
    std::uint32_t balance = 0;
    // Plays `rounds` rounds of the game's demo (see StageDemo), `step` told after each step and
    // `frame` after each frame; empty for a game that has none.
    std::function<void(PlayerHost& player, const std::function<void(std::string_view step)>& step,
                       const std::function<void()>& frame, int rounds)>
        demo;
};

}  // namespace sim::player
