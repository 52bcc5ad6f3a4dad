#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::system {

// A folder whose files are named by outside input (a package, a module). A name may reach no file
// outside the folder, so such input can never read anything else on the machine.
class ConfinedFolder {
public:
    // `called` is how refusals speak of the folder, e.g. "the package's folder". An empty folder
    // holds nothing: every name is refused.
    ConfinedFolder(const std::filesystem::path& folder, std::string called);

    const std::filesystem::path& path() const noexcept { return folder_; }

    // The named file, canonical. Refused with a PathRefused giving the reason: an empty or absolute
    // name, a ".." step or a backslash in it, a missing file or one that is not a regular file, and
    // one that links to a place outside the folder.
    std::filesystem::path resolve(std::string_view name) const;

private:
    void checkName(std::string_view name) const;

    std::filesystem::path folder_;
    std::string called_;
};

}  // namespace platform::system
