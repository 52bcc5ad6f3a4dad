#pragma once

#include <cstdint>

namespace platform::art {

// The stroke of the outlines drawn after it; a thickness of 0 is a hairline.
struct LineStyle {
    double thickness = 0;
    std::uint32_t color = 0;
    double alpha = 1;

    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

}  // namespace platform::art
