#include "platform/display/Turn.hpp"

#include <cmath>
#include <numbers>

namespace platform::display {

Turn Turn::of(double degrees) {
    const double quarters = degrees / 90;
    if (std::isfinite(quarters) && quarters == std::round(quarters)) {
        constexpr Turn quarterTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        // fmod keeps the value small before it becomes an integer.
        return quarterTurns[static_cast<int>(std::fmod(quarters, 4) + 4) % 4];
    }
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace platform::display
