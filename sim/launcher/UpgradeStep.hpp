#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sim::launcher {

// The stand-in of the upgrade system: it puts a downloaded build of the bootstrap package (signed,
// with its signature beside it) and its master index into the user directory's casino folder, and
// saves in "KeltData" the application version the download was made for. The next start finds the
// cache current when that version is the application's, and stale otherwise.
class UpgradeStep {
public:
    // Where the stand-in's downloads lie in the application directory.
    static constexpr std::string_view DOWNLOADS = "standin-downloads";
    static constexpr std::string_view PACKAGE = "bootstrap.so";

    // `downloads` holds PACKAGE, its ".sig" and the master index named by the casino id. Folders
    // are made as needed; a missing download is a std::runtime_error and changes nothing.
    static void install(const std::filesystem::path& downloads, const std::filesystem::path& userDirectory,
                        std::string_view casinoFolder, std::string_view casinoId, const std::string& madeForVersion);
};

}  // namespace sim::launcher
