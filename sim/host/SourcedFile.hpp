#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace sim::host {

// What a file source gives for one name.
struct SourcedFile {
    std::vector<std::byte> bytes;
    // Where names inside the file are found (an art package names its PNGs relative to it);
    // empty when the source has no folder.
    std::filesystem::path folder;
};

}  // namespace sim::host
