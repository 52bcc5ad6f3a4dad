#pragma once

#include <filesystem>
#include <memory>

#include "sim/host/Storage.hpp"

namespace sim::player {

// The player's two stores: the host's storage, which the module reads and writes, and the table's
// own beside it, which the module cannot reach. Stores in a folder serve one player at a time.
struct PlayerStores {
    static constexpr const char* HOST_FILE = "storage.sqlite";
    static constexpr const char* TABLE_FILE = "table.sqlite";

    std::shared_ptr<host::Storage> host;
    std::shared_ptr<host::Storage> table;
    // Held while the stores are in use; released when the last copy goes.
    std::shared_ptr<const void> lock;

    // Both in memory, gone with the run.
    static PlayerStores inMemory();
    // Both as SQLite files in `folder` (made when missing). A folder whose stores another player is
    // using is a std::runtime_error saying so.
    static PlayerStores inFolder(const std::filesystem::path& folder);
};

}  // namespace sim::player
