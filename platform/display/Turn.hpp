#pragma once

namespace platform::display {

// The cosine and sine of a rotation in degrees, exact for quarter turns, where cos(pi / 2) would leave
// a trace of 6e-17 and pixel-aligned art would drift off its pixels.
struct Turn {
    double cos;
    double sin;

    static Turn of(double degrees);
};

}  // namespace platform::display
