/*
 * Sizes one vector of slots for each bet group and looks piles up by group and spot. Slots start
 * null and are filled from outside, so a lookup checks the pointer as well as both indexes.
 */
#include "games/roulette/rendering/ChipPileGroup.hpp"

#include <stdexcept>
#include <string>

namespace brx::corvid::games::roulette::rendering {

ChipPileGroup::ChipPileGroup() {
    for (std::size_t g = 0; g < GROUPS; ++g) {
        allChipPiles[g].resize(GROUP_SIZES[g]);
    }
}

IChipPile& ChipPileGroup::pile(std::int64_t group, std::int64_t spot) const {
    // The group is checked before its vector is touched, so group 9 or group -1 stops here without
    // any indexing.
    const bool known = group >= 0 && group < static_cast<std::int64_t>(GROUPS) && spot >= 0 &&
                       spot < static_cast<std::int64_t>(allChipPiles[static_cast<std::size_t>(group)].size());
    IChipPile* found =
        known ? allChipPiles[static_cast<std::size_t>(group)][static_cast<std::size_t>(spot)].get() : nullptr;
    if (found == nullptr) {
        throw std::out_of_range("No chip pile for bet group " + std::to_string(group) + ", spot " +
                                std::to_string(spot));
    }
    return *found;
}

void ChipPileGroup::dispose() {
    for (auto& piles : allChipPiles) {
        for (auto& slot : piles) {
            slot.reset();
        }
    }
}

}  // namespace brx::corvid::games::roulette::rendering
