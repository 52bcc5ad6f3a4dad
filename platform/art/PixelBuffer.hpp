#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::art {

// A decoded bitmap in the layout the display layer draws from: rows from the top, each pixel one
// native-endian word of premultiplied ARGB32 (alpha in the top byte, then red, green and blue, each
// already scaled by alpha).
struct PixelBuffer {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels{};

    std::uint32_t at(std::uint32_t x, std::uint32_t y) const { return pixels[std::size_t{y} * width + x]; }

    friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;
};

}  // namespace platform::art
