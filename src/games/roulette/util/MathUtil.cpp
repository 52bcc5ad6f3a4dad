/*
 * Draws random numbers from one shared engine and measures distance and angle between points.
 * randRange() builds on random(), which draws from engine(), so seed() governs both.
 */
#include "games/roulette/util/MathUtil.hpp"

#include <cmath>

namespace brx::corvid::games::roulette::util {

std::mt19937_64& MathUtil::engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void MathUtil::seed(std::uint64_t value) {
    engine().seed(value);
}

// The top 53 bits as a fraction, the same on every standard library.
double MathUtil::random() {
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

std::int32_t MathUtil::randRange(std::int32_t min, std::int32_t max) {
    // Worked out in double, so max - min + 1 cannot overflow 32 bits. For 0 to 2 the span is 3,
    // and a draw of 0.7 gives floor(2.1) = 2.
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    return static_cast<std::int32_t>(std::floor(random() * span) + static_cast<double>(min));
}

double MathUtil::distanceBetweenPoints(const platform::display::Point& a, const platform::display::Point& b) {
    return platform::display::Point::distance(a, b);
}

double MathUtil::angleBetweenPoints(const platform::display::Point& a, const platform::display::Point& b) {
    return std::atan2(b.y - a.y, b.x - a.x) * DEG_RAD;
}

}  // namespace brx::corvid::games::roulette::util
