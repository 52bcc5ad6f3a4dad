#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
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

    // The entry of that name (a file, a folder or a link, not followed) when the name stays inside
    // the folder by the same rules and the entry exists; none otherwise, never an error. Empty
    // steps ("a//b") are ignored.
    std::optional<std::filesystem::path> entry(std::string_view name) const noexcept;
    // Whether resolve() would give a file.
    bool holdsFile(std::string_view name) const noexcept;
    // The whole named file, resolved as by resolve(); one larger than `maxBytes` is refused with a
    // PathRefused, and so is one that cannot be read.
    std::string readAll(std::string_view name, std::size_t maxBytes) const;
    // Deletes the entry of that name: a folder with all it holds, a file, or a link itself (never
    // what it links to). False when there was no such entry inside the folder.
    bool removeEntry(std::string_view name) const;

    // Refuses, with a PathRefused, a name whose text alone would leave the folder (the first rules
    // of resolve(); the file system is not asked).
    void checkName(std::string_view name) const;

    // How refusals speak of the folder.
    const std::string& called() const noexcept { return called_; }

private:
    std::filesystem::path folder_;
    std::string called_;
};

}  // namespace platform::system
