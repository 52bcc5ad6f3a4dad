#pragma once

#include <cstdint>
#include <vector>

namespace platform::art {

// The fill of the figures drawn after it: one colour, or a gradient of one or more stops.
struct FillStyle {
    enum class Type { solid, linear, radial };

    Type type = Type::solid;
    // Solid fills. Colours are 0xRRGGBB, alphas 0 to 1.
    std::uint32_t color = 0;
    double alpha = 1;
    // Gradients: one colour, alpha and ratio per stop, ratios rising from 0 (the start of the box)
    // to 255 (its end).
    std::vector<std::uint32_t> colors{};
    std::vector<double> alphas{};
    std::vector<std::uint32_t> ratios{};
    // The box the gradient spans, in the shape's space, turned about its centre by boxRotation
    // degrees; a linear gradient runs along its width, a radial one from its centre outward.
    double boxX = 0;
    double boxY = 0;
    double boxWidth = 0;
    double boxHeight = 0;
    double boxRotation = 0;

    friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

}  // namespace platform::art
