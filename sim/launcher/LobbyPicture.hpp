#pragma once

#include <filesystem>
#include <string>

#include "platform/display/BitmapData.hpp"

namespace sim::launcher {

// The lobby's side of the launcher's screenshot file: one zlib stream of width, height and the
// pixels as big-endian 0xAARRGGBB words, rows top to bottom.
class LobbyPicture {
public:
    static std::string encode(const platform::display::BitmapData& picture);
    // Writes the file whole, replacing what was there; folders are made as needed.
    static void write(const platform::display::BitmapData& picture, const std::filesystem::path& file);
};

}  // namespace sim::launcher
