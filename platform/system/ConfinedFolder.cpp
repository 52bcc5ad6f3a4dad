#include "platform/system/ConfinedFolder.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/system/PathRefused.hpp"

namespace platform::system {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(std::string_view name, std::string reason) {
    throw PathRefused(std::string(name), std::move(reason));
}

// Compares whole path steps: for folder /a/b, the file /a/bc/x gives "../bc/x" and is refused,
// though a string prefix test would accept it.
bool isInside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

ConfinedFolder::ConfinedFolder(const fs::path& folder, std::string called) : called_(std::move(called)) {
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    folder_ = fs::weakly_canonical(fs::absolute(folder, error), error);
}

// Refusals that need no file system: the name alone would leave the folder.
void ConfinedFolder::checkName(std::string_view name) const {
    if (name.empty()) {
        refuse(name, "is an empty name; name a file in " + called_);
    }
    if (name.find('\\') != std::string_view::npos) {
        refuse(name, "uses a backslash; folders are separated by \"/\"");
    }
    const fs::path path(name);
    if (path.has_root_path()) {
        refuse(name, "is an absolute path; name it relative to " + called_);
    }
    // Steps are matched whole, so "a..b" passes while "a/../b" is refused.
    if (std::ranges::any_of(path, [](const fs::path& step) { return step == ".."; })) {
        refuse(name, "steps out of " + called_ + " with \"..\"");
    }
}

fs::path ConfinedFolder::resolve(std::string_view name) const {
    checkName(name);
    // No folder given is no folder at all, never the working directory.
    if (folder_.empty()) {
        refuse(name, "cannot be found: " + called_ + " is not given");
    }
    std::error_code error;
    // Resolves symbolic links and fails when the file does not exist, so isInside() judges the
    // real target.
    const fs::path file = fs::canonical(folder_ / fs::path(name), error);
    if (error) {
        refuse(name, "is not in " + called_ + " " + folder_.string());
    }
    if (!isInside(file, folder_)) {
        refuse(name, "links to a place outside " + called_);
    }
    if (!fs::is_regular_file(file, error)) {
        refuse(name, "is not a regular file");
    }
    return file;
}

std::optional<fs::path> ConfinedFolder::entry(std::string_view name) const noexcept {
    try {
        checkName(name);
        if (folder_.empty()) {
            return std::nullopt;
        }
        const fs::path lexical = (folder_ / fs::path(name)).lexically_normal();
        // A name that comes back to the folder itself names no entry in it.
        if (lexical.filename().empty() || lexical.filename() == ".") {
            return std::nullopt;
        }
        std::error_code error;
        // The entry itself may be a link; the folder that holds it must lie inside.
        const fs::path parent = fs::canonical(lexical.parent_path(), error);
        if (error || (parent != folder_ && !isInside(parent, folder_))) {
            return std::nullopt;
        }
        const fs::path found = parent / lexical.filename();
        if (!isInside(found, folder_) || !fs::exists(fs::symlink_status(found, error))) {
            return std::nullopt;
        }
        return found;
    } catch (...) {
        return std::nullopt;
    }
}

bool ConfinedFolder::holdsFile(std::string_view name) const noexcept {
    try {
        (void)resolve(name);
        return true;
    } catch (...) {
        return false;
    }
}

std::string ConfinedFolder::readAll(std::string_view name, std::size_t maxBytes) const {
    const fs::path file = resolve(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        refuse(name, "cannot be read: " + error.message());
    }
    if (size > maxBytes) {
        refuse(name, "is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // One byte more than announced shows a file that grew while it was read.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || in.peek() != EOF) {
        refuse(name, "cannot be read whole");
    }
    return bytes;
}

bool ConfinedFolder::removeEntry(std::string_view name) const {
    const std::optional<fs::path> found = entry(name);
    if (!found) {
        return false;
    }
    // remove_all deletes a link, not its target, and never follows links inside a folder.
    fs::remove_all(*found);
    return true;
}

}  // namespace platform::system
