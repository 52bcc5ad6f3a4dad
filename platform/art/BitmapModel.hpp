#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/PixelBuffer.hpp"
#include "platform/art/PngDecoder.hpp"

namespace platform::art {

// A bitmap symbol. The package reader checks its PNG's header; the pixels are decoded only when
// asked for, so that a package's pictures cost their compressed size until they are drawn.
struct BitmapModel {
    std::string fileName;  // as the package names it; empty when the PNG is embedded
    bool smoothing = false;
    PngDecoder::Header header{};
    std::shared_ptr<const std::vector<std::uint8_t>> png =
        std::make_shared<const std::vector<std::uint8_t>>();

    // The pixels, decoded now; an ArtError for data that cannot be decoded.
    PixelBuffer pixels() const { return PngDecoder::decode(*png); }

    friend bool operator==(const BitmapModel& a, const BitmapModel& b) {
        return a.fileName == b.fileName && a.smoothing == b.smoothing && a.header.width == b.header.width &&
               a.header.height == b.header.height && *a.png == *b.png;
    }
};

}  // namespace platform::art
