#pragma once

#include <cstdint>
#include <numbers>
#include <random>

#include "platform/display/Point.hpp"

namespace brx::corvid::games::roulette::util {

// Numeric helpers of the wheel and the ball paths.
class MathUtil {
public:
    MathUtil() = delete;

    // Degrees to radians, and radians to degrees.
    static constexpr double RAD_DEG = std::numbers::pi / 180.0;
    static constexpr double DEG_RAD = 180.0 / std::numbers::pi;

    // A uniform integer from min to max, both included: floor(random x (max - min + 1)) + min.
    static std::int32_t randRange(std::int32_t min, std::int32_t max);
    // Uniform in [0, 1), from the module's one engine.
    static double random();
    // Makes the draws repeat, for tests and seeded runs.
    static void seed(std::uint64_t value);

    static double distanceBetweenPoints(const platform::display::Point& a, const platform::display::Point& b);
    // Degrees from -180 to 180, from a towards b, y pointing down.
    static double angleBetweenPoints(const platform::display::Point& a, const platform::display::Point& b);

private:
    static std::mt19937_64& engine();
};

}  // namespace brx::corvid::games::roulette::util
