#pragma once

#include <filesystem>
#include <string_view>

namespace platform::art::detail {

// The folder an art package's files live in. A package names its files relative to it, and may
// reach no file outside it: packages come from outside, and a name must not read anything else.
class PackageFolder {
public:
    explicit PackageFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const noexcept { return folder_; }

    // The named file, canonical. Refused with an ArtError giving the reason: an absolute name, a
    // ".." step or a backslash in it, a missing file or one that is not a regular file, and one
    // that links to a place outside the folder.
    std::filesystem::path resolve(std::string_view fileName) const;

private:
    std::filesystem::path folder_;
};

}  // namespace platform::art::detail
