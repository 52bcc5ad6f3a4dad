#pragma once

#include <memory>

#include "games/roulette/animation/IChipAnimation.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenOptions.hpp"

namespace brx::corvid::games::roulette::animation {

// What both chip animations share: the chip, its pile, the duration, and one linear tween of the
// chip's scale (to `endScale`), position and, where given, opacity, ending in COMPLETE. Made as a shared
// object: the tween holds it weakly, so an animation dropped in flight completes nothing.
class ChipAnimationBase : public IChipAnimation, public std::enable_shared_from_this<ChipAnimationBase> {
public:
    const std::shared_ptr<platform::display::Bitmap>& targetChip() const override { return _targetChip; }
    rendering::IChipPile* targetChipPile() const override { return _targetChipPile; }
    double distance() const override { return 0; }
    double time() const override { return _time; }
    void play() override;
    // Ends a tween still running, without COMPLETE.
    void stop() noexcept { running_.end(); }

protected:
    ChipAnimationBase(double endScale, bool fadeOut);

    // Stores the run and places the chip; the target position is set by the caller.
    void prepare(std::shared_ptr<platform::display::Bitmap> chip, const platform::display::Point& start,
                 rendering::IChipPile* pile, double duration, double delay);
    // Gives the start point back to the pool, as the last step of init.
    static void returnStart(const std::shared_ptr<platform::display::Point>& start);

    struct Settings {
        platform::tween::TweenOptions options;
        double x = 0;
        double y = 0;
        double scale;
        bool fadeOut;
    };
    Settings _animVars;
    double _time = 0;
    std::shared_ptr<platform::display::Bitmap> _targetChip;
    rendering::IChipPile* _targetChipPile = nullptr;

private:
    void animtationComplete();

    platform::lang::Connection running_;
};

}  // namespace brx::corvid::games::roulette::animation
