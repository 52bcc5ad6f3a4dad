/*
 * Describes the range and wholeness a number must satisfy, with shared rules for common cases.
 */
#pragma once

#include <limits>

namespace platform::art::detail {

// The numbers an attribute accepts, beyond being finite.
struct NumberRule {
    // Infinite defaults leave that side unbounded, so each rule names only its limits.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool whole = false;
};

inline constexpr NumberRule kAnyNumber{};
inline constexpr NumberRule kNonNegative{.min = 0};
inline constexpr NumberRule kUnitInterval{.min = 0, .max = 1};
inline constexpr NumberRule kColorNumber{.min = 0, .max = 0xFFFFFF, .whole = true};

}  // namespace platform::art::detail
