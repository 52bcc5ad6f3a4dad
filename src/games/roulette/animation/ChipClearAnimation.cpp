/*
 * Sends a cleared chip's corner out by twice its width, so the growing picture keeps its centre.
 */
#include "games/roulette/animation/ChipClearAnimation.hpp"

namespace brx::corvid::games::roulette::animation {

void ChipClearAnimation::init(std::shared_ptr<platform::display::Bitmap> chip, std::int32_t,
                              const std::shared_ptr<platform::display::Point>& start,
                              rendering::IChipPile* pile, double, double duration, double delay) {
    prepare(std::move(chip), start ? *start : platform::display::Point{}, pile, duration, delay);
    const double width = _targetChip ? _targetChip->width() : 0;
    if (pile != nullptr) {
        _animVars.x = pile->x() - 2 * width;
        // A 56 px chip on a pile at (400, 300) ends at (288, 188), 224 px wide, still centred on
        // 400.
        _animVars.y = pile->y() - 2 * width;
    }
    returnStart(start);
}

}  // namespace brx::corvid::games::roulette::animation
