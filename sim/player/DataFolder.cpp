#include "sim/player/DataFolder.hpp"

#include <cstdlib>
#include <stdexcept>

namespace sim::player {

namespace {

// Relative values are ignored, as the base directory rules say: they would depend on where the
// player was started.
bool usable(const char* value) {
    return value != nullptr && std::filesystem::path(value).is_absolute();
}

}  // namespace

std::filesystem::path DataFolder::folder(const char* xdgDataHome, const char* home) {
    if (usable(xdgDataHome)) {
        return std::filesystem::path(xdgDataHome) / FOLDER;
    }
    if (usable(home)) {
        return std::filesystem::path(home) / ".local" / "share" / FOLDER;
    }
    throw std::runtime_error("no data folder: set XDG_DATA_HOME or HOME to an absolute path");
}

std::filesystem::path DataFolder::folder() {
    return folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace sim::player
