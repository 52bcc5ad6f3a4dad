#pragma once

#include "games/components/chips/ChipPileSpriteRenderer.hpp"

namespace brx::corvid::games::roulette::rendering {

// The console's win pile: the amount won as stacked chips, without a plaque (the console writes the
// amount itself).
class CollectChipPile : public games::components::chips::ChipPileSpriteRenderer {
public:
    CollectChipPile(std::int32_t maxHeight, std::int32_t yOffset, platform::display::Rectangle chipRect,
                    std::shared_ptr<const games::components::chips::ChipSet> chipSet,
                    std::shared_ptr<const games::components::chips::ChipImages> chipImages)
        : ChipPileSpriteRenderer(maxHeight, yOffset, chipRect, std::move(chipSet), std::move(chipImages)) {}
};

}  // namespace brx::corvid::games::roulette::rendering
