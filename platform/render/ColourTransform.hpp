#pragma once

#include <cstdint>

namespace platform::render {

// Scales and shifts each channel of a picture: channel' = channel * multiplier + offset, clamped to
// 0..255, on unpremultiplied colours.
struct ColourTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;  // -255..255, as are the other offsets
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    friend bool operator==(const ColourTransform&, const ColourTransform&) = default;

    // A premultiplied ARGB32 pixel transformed. Fully transparent pixels stay so: only what was drawn
    // takes the transform.
    std::uint32_t apply(std::uint32_t premultiplied) const noexcept;
};

}  // namespace platform::render
