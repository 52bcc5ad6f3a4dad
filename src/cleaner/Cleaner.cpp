/*
 * Judges cached upgrade files by looking at two copies of a master index, one under the user
 * directory and one under the application directory. init() builds both paths and keeps each
 * copy's upgrade section; isDirty() works from those kept results, so init() has to run first.
 * Only the presence of the two sections counts, as their texts are not compared with each other.
 */
#include "cleaner/Cleaner.hpp"

#include "cleaner/MasterIndex.hpp"
#include "platform/system/ApplicationDescriptor.hpp"
#include "platform/system/Folders.hpp"
#include "platform/system/LocalStore.hpp"

namespace brx::corvid::cleaner {

using platform::system::ConfinedFolder;
using platform::system::Folders;
using platform::system::LocalStore;

Cleaner::Cleaner()
    : userRoot_(Folders::userDirectory(), "the user directory"),
      applicationRoot_(Folders::applicationDirectory(), "the application directory") {}

bool Cleaner::init(std::string_view casinoFolder, std::string_view casinoId) {
    // No separator is added, so the folder must bring its own: "casino/" and "12" give
    // "casino/keltuppdb/12", and the packaged name adds ".fromapk_server" to that.
    userFile_ = std::string(casinoFolder) + std::string(UPGRADE_FOLDER) + std::string(casinoId);
    packagedFile_ = userFile_ + std::string(PACKAGED_SUFFIX);
    userInfo_ = getUpgradeInfo(userRoot_, userFile_);
    packagedInfo_ = getUpgradeInfo(applicationRoot_, packagedFile_);
    return packagedInfo_.has_value();
}

// Missing, unreadable, too large, a name that leaves its root: all count as no information.
std::optional<std::string> Cleaner::getUpgradeInfo(const ConfinedFolder& root, const std::string& file) {
    if (!root.holdsFile(file)) {
        return std::nullopt;
    }
    try {
        return MasterIndex::upgradeInfo(root.readAll(file, MasterIndex::MAX_BYTES));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Cleaner::isDirty() {
    bool dirty = false;
    if (!userInfo_ || !packagedInfo_) {
        dirty = true;
        userRoot_.removeEntry(userFile_);
    } else {
        const std::optional<platform::system::StoreValue> saved = LocalStore::getLocal(VERSION_STORE)->get(VERSION_KEY);
        // A version that was never saved becomes empty text, which differs from any non-empty
        // version number and so gives a stale verdict.
        const std::string savedVersion = saved ? platform::system::storeValueText(*saved) : std::string();
        dirty = platform::system::ApplicationDescriptor::current().versionNumber() != savedVersion;
    }
    const auto verdict = LocalStore::getLocal(VERDICT_STORE);
    // Stored for both outcomes, so that false replaces a true left by an earlier start.
    verdict->set(VERDICT_KEY, dirty);
    verdict->flush();
    return dirty;
}

}  // namespace brx::corvid::cleaner
