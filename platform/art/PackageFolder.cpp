#include "platform/art/PackageFolder.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/art/ArtError.hpp"

namespace platform::art::detail {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(std::string_view fileName, std::string_view why) {
    throw ArtError("file \"" + std::string(fileName) + "\" " + std::string(why));
}

// Refusals that need no file system: the name alone would leave the folder.
void checkName(std::string_view fileName) {
    if (fileName.find('\\') != std::string_view::npos) {
        refuse(fileName, "uses a backslash; folders are separated by \"/\"");
    }
    const fs::path name(fileName);
    if (name.has_root_path()) {
        refuse(fileName, "is an absolute path; name it relative to the package's folder");
    }
    if (std::ranges::any_of(name, [](const fs::path& step) { return step == ".."; })) {
        refuse(fileName, "steps out of the package's folder with \"..\"");
    }
}

bool isInside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

PackageFolder::PackageFolder(const fs::path& folder) {
    std::error_code error;
    folder_ = fs::weakly_canonical(fs::absolute(folder.empty() ? fs::path(".") : folder, error), error);
}

fs::path PackageFolder::resolve(std::string_view fileName) const {
    checkName(fileName);
    std::error_code error;
    const fs::path file = fs::canonical(folder_ / fs::path(fileName), error);
    if (error) {
        refuse(fileName, "is not in the package's folder " + folder_.string());
    }
    if (!isInside(file, folder_)) {
        refuse(fileName, "links to a place outside the package's folder");
    }
    if (!fs::is_regular_file(file, error)) {
        refuse(fileName, "is not a regular file");
    }
    return file;
}

}  // namespace platform::art::detail
