/*
 * Transforms a single premultiplied pixel: the new alpha comes first, then the colours are
 * unpremultiplied, changed, clamped and multiplied by that new alpha.
 */
#include "platform/render/ColourTransform.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

std::uint32_t clamped(double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

std::uint32_t ColourTransform::apply(std::uint32_t premultiplied) const noexcept {
    const std::uint32_t alpha = premultiplied >> 24;
    // Also keeps the division by alpha below from dividing by zero.
    if (alpha == 0) {
        return 0;
    }
    const std::uint32_t newAlpha = clamped(alpha * alphaMultiplier + alphaOffset);
    const auto channel = [&](int shift, double multiplier, double offset) {
        // Alpha 128 and stored 64 give 127.5.
        const double straight = ((premultiplied >> shift) & 0xFF) * 255.0 / alpha;
        return clamped(clamped(straight * multiplier + offset) * newAlpha / 255.0) << shift;
    };
    return newAlpha << 24 | channel(16, redMultiplier, redOffset) | channel(8, greenMultiplier, greenOffset) |
           channel(0, blueMultiplier, blueOffset);
}

}  // namespace platform::render
