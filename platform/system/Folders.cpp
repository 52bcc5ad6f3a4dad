/*
 * Holds the two folders as function-local statics that start empty and are assigned in place, so a
 * reference handed out earlier shows the new path after a set.
 */
#include "platform/system/Folders.hpp"

#include <utility>

namespace platform::system {

namespace {

std::filesystem::path& applicationFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path& userFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

const std::filesystem::path& Folders::applicationDirectory() noexcept {
    return applicationFolder();
}

const std::filesystem::path& Folders::userDirectory() noexcept {
    return userFolder();
}

void Folders::setApplicationDirectory(std::filesystem::path folder) {
    applicationFolder() = std::move(folder);
}

void Folders::setUserDirectory(std::filesystem::path folder) {
    userFolder() = std::move(folder);
}

std::filesystem::path Folders::storesDirectory() {
    // Joining onto an empty path would give the relative path "stores", placed under the working
    // directory; the empty result instead makes LocalStore::fileOf() refuse.
    return userFolder().empty() ? std::filesystem::path() : userFolder() / "stores";
}

}  // namespace platform::system
