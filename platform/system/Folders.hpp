#pragma once

#include <filesystem>

namespace platform::system {

// The application's two folders: the application directory, which holds what the package ships and
// is only read, and the user directory, the application's own storage. The program sets both at
// start; until then each is empty, which holds nothing.
class Folders {
public:
    static const std::filesystem::path& applicationDirectory() noexcept;
    static const std::filesystem::path& userDirectory() noexcept;
    static void setApplicationDirectory(std::filesystem::path folder);
    static void setUserDirectory(std::filesystem::path folder);
    // Where the local stores are kept: "stores" in the user directory.
    static std::filesystem::path storesDirectory();
};

}  // namespace platform::system
