#pragma once

#include "games/roulette/animation/ChipAnimationBase.hpp"

namespace brx::corvid::games::roulette::animation {

// A bet chip dropping onto its pile: from its start, linearly, to scale 1 with its corner at
// (pile x - 28, pile y - pile height + 28), the top of the pile once every chip in flight has landed
// for the 56 x 56 chip art the offsets are made for. Reused from its pool; each init sets the target
// afresh.
class ChipBetAnimation : public ChipAnimationBase {
public:
    static constexpr double CHIP_OFFSET = 28;

    ChipBetAnimation() : ChipAnimationBase(1, false) {}

    void init(std::shared_ptr<platform::display::Bitmap> chip, std::int32_t chipValue,
              const std::shared_ptr<platform::display::Point>& start, rendering::IChipPile* pile,
              double pileHeight, double duration, double delay) override;
};

}  // namespace brx::corvid::games::roulette::animation
