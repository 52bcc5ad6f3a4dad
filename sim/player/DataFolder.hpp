#pragma once

#include <filesystem>
#include <string_view>

namespace sim::player {

// Where the player keeps what outlives a run: the user's data folder ($XDG_DATA_HOME, or
// ~/.local/share when that is unset, empty or relative) with a folder of the player's own in it.
class DataFolder {
public:
    static constexpr std::string_view FOLDER = "pocket-parlour";

    // From the values of XDG_DATA_HOME and HOME (null when unset). std::runtime_error when neither
    // gives an absolute folder.
    static std::filesystem::path folder(const char* xdgDataHome, const char* home);
    // From the process's environment.
    static std::filesystem::path folder();
};

}  // namespace sim::player
