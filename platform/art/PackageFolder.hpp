#pragma once

#include <filesystem>
#include <string_view>

#include "platform/system/ConfinedFile.hpp"
#include "platform/system/OpenFolder.hpp"

namespace platform::art::detail {

// The folder an art package's files live in, held open while the package is read. A package names
// its files relative to it, and may reach no file outside it: packages come from outside, and a
// name must not read anything else.
class PackageFolder {
public:
    explicit PackageFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const noexcept { return folder_.folder().path(); }

    // The named file, canonical. Refused with an ArtError giving the reason (see ConfinedFolder).
    std::filesystem::path resolve(std::string_view fileName) const;
    // The named file opened for reading, refused as by resolve().
    system::ConfinedFile open(std::string_view fileName) const;

private:
    system::OpenFolder folder_;
};

}  // namespace platform::art::detail
