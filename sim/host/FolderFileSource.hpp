#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/system/ConfinedFolder.hpp"
#include "sim/host/FileSource.hpp"

namespace sim::host {

// Files under one folder on disk. Names come from modules, so none may reach outside the folder.
class FolderFileSource : public FileSource {
public:
    static constexpr std::uintmax_t DEFAULT_SIZE_CAP = 64 * 1024 * 1024;

    // A file larger than `sizeCap` bytes is not served, so a stray huge file cannot exhaust memory.
    explicit FolderFileSource(const std::filesystem::path& root, std::uintmax_t sizeCap = DEFAULT_SIZE_CAP);

    SourcedFile read(std::string_view name) const override;

private:
    platform::system::ConfinedFolder root_;
    std::uintmax_t sizeCap_;
};

}  // namespace sim::host
