#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Sprite.hpp"
#include "platform/system/ConfinedFolder.hpp"

namespace brx::corvid::cleaner {

// Decides once per application start whether the upgrade files cached in the user directory's
// casino folder are stale: they are when either master index lacks usable upgrade information, or
// when the application version differs from the one "KeltData" saved for them. The verdict is
// stored as "DIRTY" in the local store "casino". It is a display container only by descent; it
// shows nothing.
//
// A local store that cannot be opened (damaged, read-only, of another program) is a StorageError
// out of isDirty(), with the file left untouched.
class Cleaner : public platform::display::Sprite {
public:
    static constexpr std::string_view UPGRADE_FOLDER = "keltuppdb/";
    static constexpr std::string_view PACKAGED_SUFFIX = ".fromapk_server";
    static constexpr std::string_view VERDICT_STORE = "casino";
    static constexpr std::string_view VERDICT_KEY = "DIRTY";
    static constexpr std::string_view VERSION_STORE = "KeltData";
    static constexpr std::string_view VERSION_KEY = "apkVersion";

    Cleaner();

    // Locates both master index copies and reads their upgrade information; true when the
    // packaged copy's is present.
    bool init(std::string_view casinoFolder, std::string_view casinoId);
    // True = stale. Deletes the user copy of the master index when either copy's information is
    // missing, and stores the verdict.
    bool isDirty();

private:
    static std::optional<std::string> getUpgradeInfo(const platform::system::ConfinedFolder& root,
                                                     const std::string& file);

    platform::system::ConfinedFolder userRoot_;
    platform::system::ConfinedFolder applicationRoot_;
    std::string userFile_;
    std::string packagedFile_;
    std::optional<std::string> userInfo_;
    std::optional<std::string> packagedInfo_;
};

}  // namespace brx::corvid::cleaner
