#pragma once

#include <array>
#include <cstdint>

#include "games/roulette/config/BetConfig.hpp"

namespace brx::corvid::games::roulette::wheel {

// The single-zero wheel as the inner-wheel art draws it and the recorded ball paths end on it: the
// numbers clockwise from the top, each pocket's angle on the unturned wheel and the pocket ring. The
// pocket colours are those of the bet table, so the art, the paths and the called colour agree.
// Units are those of the wheel layer, about the wheel's centre; angles in degrees, clockwise on the
// screen from the positive x axis.
struct WheelPockets {
    static constexpr std::int32_t POCKET_COUNT = 37;
    static constexpr std::array<std::int32_t, POCKET_COUNT> ORDER = {
        0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
        5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};
    static constexpr double POCKET_SPAN = 360.0 / POCKET_COUNT;
    // The ring on which a ball at rest in a pocket lies, and the ring's inner and outer edges.
    static constexpr double POCKET_RADIUS = 128.0;
    static constexpr double POCKET_INNER_RADIUS = 112.0;
    static constexpr double POCKET_OUTER_RADIUS = 144.0;
    // The zero's pocket is centred straight up.
    static constexpr double FIRST_POCKET_ANGLE = -90.0;

    // The wheel turns clockwise at 359 degrees in 3 s; between spins and while the answer is awaited
    // the ball lies on the waiting circle, each waiting loop starting and ending at WAIT_ANGLE. A
    // recorded run starts there and is recorded on a wheel turning from 0 at WHEEL_DPS.
    static constexpr double WHEEL_DPS = 359.0 / 3.0;
    static constexpr double WAIT_RADIUS = 220.91324654714575;
    static constexpr double WAIT_ANGLE = -137.0;
    static constexpr double WAIT_LOOP_SECONDS = 3.0;

    static constexpr std::int32_t indexOf(std::int32_t number) {
        for (std::int32_t i = 0; i < POCKET_COUNT; ++i) {
            if (ORDER[static_cast<std::size_t>(i)] == number) {
                return i;
            }
        }
        return -1;
    }
    // Centre angle of the number's pocket on the unturned wheel.
    static constexpr double angleOf(std::int32_t number) {
        return FIRST_POCKET_ANGLE + indexOf(number) * POCKET_SPAN;
    }
    // GREEN, BLACK or RED.
    static constexpr std::int32_t colourOf(std::int32_t number) {
        return config::BetConfig::COLOR_LAYOUT[static_cast<std::size_t>(number)];
    }
};

}  // namespace brx::corvid::games::roulette::wheel
