#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::art {

// A sound symbol: a file beside the package that the host plays; it is not decoded here.
struct SoundModel {
    std::string fileName;          // as the package names it
    std::filesystem::path path{};  // the file itself, checked to be inside the package's folder
    std::uint32_t durationMs = 0;

    friend bool operator==(const SoundModel&, const SoundModel&) = default;
};

}  // namespace platform::art
