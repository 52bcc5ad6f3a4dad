#pragma once

#include <cstdint>
#include <limits>
#include <random>

namespace sim::host {

// A uniform draw from 0 to bound - 1 (bound at least 1) that the tables share: the engine is a
// standard one and the reduction our own, so one seed gives the same draws with every library. Values
// of the last, incomplete run of `bound` are drawn again rather than folded onto the low numbers.
inline std::uint64_t unbiasedBelow(std::mt19937_64& engine, std::uint64_t bound) {
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = top - top % bound;
    std::uint64_t value = engine();
    while (value >= limit) {
        value = engine();
    }
    return value % bound;
}

}  // namespace sim::host
