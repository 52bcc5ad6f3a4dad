#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/display/BitmapData.hpp"

namespace brx::corvid::application {

// The saved picture of the lobby: one zlib stream of width and height (unsigned 32-bit,
// big-endian) and then width x height big-endian 0xAARRGGBB words, rows top to bottom. The picture
// is opaque; bytes after the last pixel are ignored.
class LobbyScreenshot {
public:
    // A larger file is not read.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    // The picture, or null for a file that does not inflate, ends before its last pixel, or gives a
    // side of 0 or a size beyond the largest bitmap. Inflates in bounded steps, and no further than
    // the pixels the header announces.
    static std::shared_ptr<platform::display::BitmapData> decode(std::string_view bytes);
};

}  // namespace brx::corvid::application
