#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/art/PixelBuffer.hpp"

namespace platform::art {

// Decodes PNG data of any colour type and depth into premultiplied ARGB32, colours in sRGB.
class PngDecoder {
public:
    // The largest bitmap the display layer takes.
    static constexpr std::uint32_t maxSide = 8191;
    static constexpr std::uint32_t maxPixels = 16'777'215;

    // Refuses with an ArtError, giving the reason: data that is not PNG, a bitmap over the limits
    // (before its pixels are decoded) and corrupt data or data cut short of its last pixel. Data
    // after the pixels, the end chunk included, is not needed.
    static PixelBuffer decode(std::span<const std::uint8_t> png);

    // What the data's header says, read without decoding a pixel: the size, and whether every pixel
    // is opaque (no alpha channel and no transparent colour).
    struct Header {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        bool opaque = false;
    };
    // Refuses as decode() does data that is not PNG or a bitmap over the limits.
    static Header readHeader(std::span<const std::uint8_t> png);
    // Decodes into `pixels`, header.width x header.height words, as decode() does (and refuses what
    // it refuses); opaque pictures need no premultiplying and get none.
    static void decodeInto(std::span<const std::uint8_t> png, std::uint32_t* pixels);

    // The bytes from the start of PNG data up to its stated size: the signature and the header
    // chunk's width and height.
    static constexpr std::size_t headerBytes = 24;
    // Refuses as decode() would, from the start of the data alone, a bitmap its header states is
    // over the limits, so that a huge file need not be read to be refused. Data too short or not
    // PNG passes: decode() says what is wrong with it.
    static void checkHeader(std::span<const std::uint8_t> start);
};

}  // namespace platform::art
