#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::art {

// A sound a package brings, for the host to play later: the file is not decoded here.
struct SoundEntry {
    std::string id;         // the symbol's id, as the load information lists it
    std::string className;  // the class name it is exported by; empty when it is not
    std::filesystem::path path;
    std::uint32_t durationMs = 0;

    friend bool operator==(const SoundEntry&, const SoundEntry&) = default;
};

}  // namespace platform::art
