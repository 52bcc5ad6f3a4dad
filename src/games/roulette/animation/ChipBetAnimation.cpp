/*
 * Sends a bet chip to the top of its pile; without a pile, no target is set here.
 */
#include "games/roulette/animation/ChipBetAnimation.hpp"

namespace brx::corvid::games::roulette::animation {

void ChipBetAnimation::init(std::shared_ptr<platform::display::Bitmap> chip, std::int32_t,
                            const std::shared_ptr<platform::display::Point>& start,
                            rendering::IChipPile* pile, double pileHeight, double duration, double delay) {
    prepare(std::move(chip), start ? *start : platform::display::Point{}, pile, duration, delay);
    if (pile != nullptr) {
        // For a pile at (400, 300) and a height of 10, the corner lands at (372, 318).
        _animVars.x = pile->x() - CHIP_OFFSET;
        _animVars.y = pile->y() - pileHeight + CHIP_OFFSET;
    }
    returnStart(start);
}

}  // namespace brx::corvid::games::roulette::animation
