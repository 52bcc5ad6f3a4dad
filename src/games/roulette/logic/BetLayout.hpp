#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/dataTypes/Money.hpp"
#include "games/roulette/constants/Constants.hpp"

namespace brx::corvid::games::roulette::logic {

// Nine stake vectors in group order, each as long as its group: minor units per spot.
using Stakes = std::array<std::vector<std::int32_t>, constants::Constants::GROUP_COUNT>;

// A whole set of stakes as it travels: the stakes of a spin and the rebet layout that is drawn.
struct BetLayout {
    Stakes betLayout;
};

// Nine vectors of zeros of the groups' lengths.
Stakes emptyStakes();
// Whether the nine vectors have the groups' lengths.
bool hasGroupShape(const Stakes& stakes) noexcept;
// The sum of all stakes; no total of 157 signed 32-bit stakes leaves the money type's 64 bits.
dataTypes::Money stakesTotal(const Stakes& stakes) noexcept;

}  // namespace brx::corvid::games::roulette::logic
