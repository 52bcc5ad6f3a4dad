#pragma once

#include <string>

#include "platform/art/PixelBuffer.hpp"

namespace platform::art {

// A bitmap symbol, decoded when the package is read.
struct BitmapModel {
    std::string fileName;  // as the package names it; empty when the PNG is embedded
    bool smoothing = false;
    PixelBuffer pixels{};

    friend bool operator==(const BitmapModel&, const BitmapModel&) = default;
};

}  // namespace platform::art
