#pragma once

#include <filesystem>

#include "platform/display/BitmapData.hpp"

namespace platform::render {

// Writes bitmaps as 8-bit RGBA PNG files.
class PngWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void write(const display::BitmapData& bitmap, const std::filesystem::path& path);
};

}  // namespace platform::render
