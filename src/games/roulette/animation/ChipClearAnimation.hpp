#pragma once

#include "games/roulette/animation/ChipAnimationBase.hpp"

namespace brx::corvid::games::roulette::animation {

// A cleared pile's chip bursting away: linearly to four times its size and opacity 0, its corner to
// (pile x - 2 w, pile y - 2 w), w the chip's width when it starts (the width serves both axes). Made
// for one use.
class ChipClearAnimation : public ChipAnimationBase {
public:
    ChipClearAnimation() : ChipAnimationBase(4, true) {}

    void init(std::shared_ptr<platform::display::Bitmap> chip, std::int32_t chipValue,
              const std::shared_ptr<platform::display::Point>& start, rendering::IChipPile* pile,
              double pileHeight, double duration, double delay) override;
};

}  // namespace brx::corvid::games::roulette::animation
