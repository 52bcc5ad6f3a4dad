#include "platform/art/PackageFolder.hpp"

#include "platform/art/ArtError.hpp"
#include "platform/system/PathRefused.hpp"

namespace platform::art::detail {

PackageFolder::PackageFolder(const std::filesystem::path& folder)
    : folder_(system::ConfinedFolder(folder, "the package's folder")) {}

std::filesystem::path PackageFolder::resolve(std::string_view fileName) const {
    try {
        return folder_.folder().resolve(fileName);
    } catch (const system::PathRefused& refused) {
        throw ArtError(refused.what());
    }
}

system::ConfinedFile PackageFolder::open(std::string_view fileName) const {
    try {
        return folder_.open(fileName);
    } catch (const system::PathRefused& refused) {
        throw ArtError(refused.what());
    }
}

}  // namespace platform::art::detail
