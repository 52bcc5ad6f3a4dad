#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace sim::host {

// What a file source gives for one name.
struct SourcedFile {
    std::vector<std::byte> bytes;
    // Where names inside the file are found (an art package names its PNGs relative to it);
    // empty when the source has no folder.
    std::filesystem::path folder;
    // The cap the source applies to the size of its files, for the files named inside this one;
    // none when the source has no cap of its own.
    std::optional<std::uintmax_t> sizeCap{};
};

}  // namespace sim::host
