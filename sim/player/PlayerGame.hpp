#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/IDeviceGame.hpp"
#include "sim/host/TableServer.hpp"

namespace sim::player {

// What the player needs to run one game: the module, the folder its files are served from, the
// game-set record it is told about, the table server it plays against, and the balance a new player
// starts with.
struct PlayerGame {
    std::string name;
    std::function<std::shared_ptr<platform::host::IDeviceGame>()> module;
    std::filesystem::path files;
    std::string gameSetXml;
    // Made with the player's seed.
    std::function<std::shared_ptr<host::TableServer>(std::uint32_t seed)> table;
    // Minor units.
    std::uint32_t balance = 0;
};

}  // namespace sim::player
