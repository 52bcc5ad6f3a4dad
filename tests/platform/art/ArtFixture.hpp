#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/PackageReader.hpp"

namespace art_test {

// The fixture table package's folder: an XML file, a 4x4 PNG and a short WAV.
inline std::filesystem::path tableFolder() {
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "table";
}

// The ArtError that reading `text` beside the fixture's files gives, or "" when it reads.
inline std::string readError(std::string_view text) {
    try {
        platform::art::PackageReader::readText(text, tableFolder());
    } catch (const platform::art::ArtError& error) {
        return error.what();
    }
    return "";
}

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace art_test
