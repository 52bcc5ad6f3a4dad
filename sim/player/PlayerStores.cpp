/*
 * Builds the pair of stores a player runs on, either in memory or as two SQLite files in one
 * folder. The folder variant first takes an exclusive lock on a file beside the databases and
 * hands it out with them, so a second player is turned away before it opens either one.
 */
#include "sim/player/PlayerStores.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "sim/host/MemoryStorage.hpp"
#include "sim/host/SqliteStorage.hpp"

namespace sim::player {

namespace {

constexpr const char* LOCK_FILE = "stores.lock";

// An exclusive lock on a file in the folder, which the system lets go of when the process ends,
// however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        const std::string file = (folder / LOCK_FILE).string();
        // The file's content is never used, only its descriptor. O_CLOEXEC keeps a program started
        // from this process from inheriting the descriptor and holding the lock on.
        descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor_ < 0) {
            throw std::runtime_error("the stores in " + folder.string() + " cannot be locked: " +
                                     std::strerror(errno));
        }
        // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for the
        // other player to quit.
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            // Saved first because close() may overwrite errno. The close is done by hand since a
            // constructor that throws gets no destructor call.
            const int error = errno;
            ::close(descriptor_);
            throw std::runtime_error(error == EWOULDBLOCK
                                         ? "the stores in " + folder.string() + " are in use by another player"
                                         : "the stores in " + folder.string() + " cannot be locked: " +
                                               std::strerror(error));
        }
    }
    ~FolderLock() { ::close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace

PlayerStores PlayerStores::inMemory() {
    // No folder is shared, so there is nothing to lock.
    return {std::make_shared<host::MemoryStorage>(), std::make_shared<host::MemoryStorage>(), nullptr};
}

PlayerStores PlayerStores::inFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto lock = std::make_shared<const FolderLock>(folder);
    return {std::make_shared<host::SqliteStorage>(folder / HOST_FILE),
            std::make_shared<host::SqliteStorage>(folder / TABLE_FILE), std::move(lock)};
}

}  // namespace sim::player
