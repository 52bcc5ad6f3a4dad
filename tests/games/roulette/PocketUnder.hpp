#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "games/roulette/wheel/WheelPockets.hpp"

namespace roulette_test {

// The number whose pocket lies under (x, y), about the wheel's centre, on the wheel turned by
// `rotation` degrees; -1 off the pocket ring.
inline std::int32_t pocketUnder(double x, double y, double rotation) {
    using brx::corvid::games::roulette::wheel::WheelPockets;
    const double radius = std::hypot(x, y);
    if (radius < WheelPockets::POCKET_INNER_RADIUS || radius > WheelPockets::POCKET_OUTER_RADIUS) {
        return -1;
    }
    const double onWheel =
        std::atan2(y, x) * 180.0 / std::numbers::pi - rotation - WheelPockets::FIRST_POCKET_ANGLE;
    const double turned = onWheel - 360.0 * std::floor(onWheel / 360.0);
    const auto index = static_cast<std::size_t>(std::lround(turned / WheelPockets::POCKET_SPAN)) % 37;
    return WheelPockets::ORDER[index];
}

}  // namespace roulette_test
