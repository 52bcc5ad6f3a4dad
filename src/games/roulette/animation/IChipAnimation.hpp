#pragma once

#include <cstdint>
#include <memory>

#include "games/roulette/rendering/IChipPile.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Point.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::roulette::animation {

// One chip picture moved on the felt's animation layer towards or away from a pile; its end is one
// ChipAnimationEvent COMPLETE raised on the animation.
class IChipAnimation : public platform::events::EventDispatcher {
public:
    virtual const std::shared_ptr<platform::display::Bitmap>& targetChip() const = 0;
    virtual rendering::IChipPile* targetChipPile() const = 0;
    virtual double distance() const = 0;
    // The duration given to init, in seconds.
    virtual double time() const = 0;
    // Places the chip at the start point, prepares the tween and gives the point back to its pool
    // (which fails for a point that did not come from it).
    virtual void init(std::shared_ptr<platform::display::Bitmap> chip, std::int32_t chipValue,
                      const std::shared_ptr<platform::display::Point>& start, rendering::IChipPile* pile,
                      double pileHeight, double duration, double delay) = 0;
    virtual void play() = 0;
};

}  // namespace brx::corvid::games::roulette::animation
