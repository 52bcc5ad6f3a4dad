/*
 * Builds, checks and sums stake tables, taking the length of each group from
 * Constants::BET_GROUPS, so that new tables and the shape check agree.
 */
#include "games/roulette/logic/BetLayout.hpp"

#include <cstddef>

namespace brx::corvid::games::roulette::logic {

using constants::Constants;

Stakes emptyStakes() {
    Stakes stakes;
    for (std::size_t group = 0; group < Constants::GROUP_COUNT; ++group) {
        stakes[group].assign(static_cast<std::size_t>(Constants::BET_GROUPS[group]), 0);
    }
    return stakes;
}

bool hasGroupShape(const Stakes& stakes) noexcept {
    for (std::size_t group = 0; group < Constants::GROUP_COUNT; ++group) {
        if (stakes[group].size() != static_cast<std::size_t>(Constants::BET_GROUPS[group])) {
            return false;
        }
    }
    return true;
}

dataTypes::Money stakesTotal(const Stakes& stakes) noexcept {
    // Summed in 64 bits because two stakes of 2,000,000,000 already exceed a signed 32-bit total.
    std::int64_t total = 0;
    for (const auto& group : stakes) {
        for (const std::int32_t stake : group) {
            total += stake;
        }
    }
    return dataTypes::Money::minor(total);
}

}  // namespace brx::corvid::games::roulette::logic
