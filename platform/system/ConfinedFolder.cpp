/*
 * Turns a name from outside input into the canonical path of a regular file beneath one folder, or
 * throws PathRefused. The constructor resolves the folder once; each lookup judges the name as
 * text first, then follows links on disk and compares the result with the stored path. Both paths
 * must be canonical by then, because that comparison is purely lexical.
 */
#include "platform/system/ConfinedFolder.hpp"

#include <algorithm>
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

}  // namespace platform::system
