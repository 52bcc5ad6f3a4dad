#pragma once

#include <filesystem>
#include <string_view>

#include "platform/system/ConfinedFolder.hpp"

namespace platform::art::detail {

// The folder an art package's files live in. A package names its files relative to it, and may
// reach no file outside it: packages come from outside, and a name must not read anything else.
class PackageFolder {
public:
    explicit PackageFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const noexcept { return folder_.path(); }

    // The named file, canonical. Refused with an ArtError giving the reason (see ConfinedFolder).
    std::filesystem::path resolve(std::string_view fileName) const;

private:
    system::ConfinedFolder folder_;
};

}  // namespace platform::art::detail
