/*
 * Copies three downloaded files into the user directory and then records the version they were
 * made for. All sources are checked before the first target is touched, and the version is saved
 * last, so a copy that throws leaves the stored version as it was.
 */
#include "sim/launcher/UpgradeStep.hpp"

#include <stdexcept>
#include <vector>

#include "platform/system/LocalStore.hpp"

namespace sim::launcher {

namespace fs = std::filesystem;

void UpgradeStep::install(const fs::path& downloads, const fs::path& userDirectory, std::string_view casinoFolder,
                          std::string_view casinoId, const std::string& madeForVersion) {
    const std::string package(PACKAGE);
    const std::vector<std::pair<fs::path, fs::path>> copies{
        {downloads / package, fs::path(casinoFolder) / package},
        {downloads / (package + ".sig"), fs::path(casinoFolder) / (package + ".sig")},
        {downloads / std::string(casinoId), fs::path(casinoFolder) / "keltuppdb" / std::string(casinoId)},
    };
    for (const auto& [from, to] : copies) {
        if (!fs::is_regular_file(from)) {
            throw std::runtime_error("the upgrade download " + from.string() + " is missing");
        }
    }
    for (const auto& [from, to] : copies) {
        const fs::path target = userDirectory / to;
        fs::create_directories(target.parent_path());
        // A link where the file goes is replaced, never written through.
        fs::remove(target);
        // Without an overwrite option copy_file fails on an existing target, so a repeated install
        // also depends on the removal above.
        fs::copy_file(from, target);
    }
    platform::system::LocalStore store(userDirectory / "stores", "KeltData");
    store.set("apkVersion", madeForVersion);
    store.flush();
}

}  // namespace sim::launcher
