/*
 * Runs the single tween behind a chip animation. A derived class calls prepare, sets the target
 * position in _animVars, and play then turns those settings into tween properties. The end of the
 * tween comes back through a weak callback and goes out as a COMPLETE event.
 */
#include "games/roulette/animation/ChipAnimationBase.hpp"

#include "games/roulette/events/ChipAnimationEvent.hpp"
#include "games/roulette/pooling/PoolManager.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::roulette::animation {

using platform::tween::ValueProperty;

ChipAnimationBase::ChipAnimationBase(double endScale, bool fadeOut) : _animVars{{}, 0, 0, endScale, fadeOut} {
    // Set once for the object's life; prepare replaces only the delay and the callback, so a
    // reused animation stays linear.
    _animVars.options.ease = platform::tween::Ease::linear();
}

void ChipAnimationBase::prepare(std::shared_ptr<platform::display::Bitmap> chip,
                                const platform::display::Point& start, rendering::IChipPile* pile,
                                double duration, double delay) {
    _targetChip = std::move(chip);
    _targetChipPile = pile;
    _time = duration;
    if (_targetChip) {
        _targetChip->setX(start.x);
        _targetChip->setY(start.y);
    }
    _animVars.options.delay = delay;
    // The callback is stored in this object's own options, so a shared pointer would keep the
    // animation alive through itself. For an object not held by a shared pointer this is empty,
    // and COMPLETE would not be sent.
    std::weak_ptr<ChipAnimationBase> self = weak_from_this();
    _animVars.options.onComplete = [self] {
        if (const auto animation = self.lock()) {
            animation->animtationComplete();
        }
    };
}

void ChipAnimationBase::returnStart(const std::shared_ptr<platform::display::Point>& start) {
    pooling::PoolManager::instance().returnPoint(start);
}

void ChipAnimationBase::play() {
    // Without a chip no tween starts, so no COMPLETE follows either.
    if (!_targetChip) {
        return;
    }
    platform::tween::Tween::Properties properties{ValueProperty::scaleX(_targetChip, _animVars.scale),
                                                  ValueProperty::scaleY(_targetChip, _animVars.scale),
                                                  ValueProperty::x(_targetChip, _animVars.x),
                                                  ValueProperty::y(_targetChip, _animVars.y)};
    if (_animVars.fadeOut) {
        properties.push_back(ValueProperty::alpha(_targetChip, 0));
    }
    // The connection is kept so that stop can end the tween.
    running_ = platform::tween::connectionOf(platform::tween::TweenEngine::instance().to(
        _targetChip.get(), _time, std::move(properties), _animVars.options));
}

void ChipAnimationBase::animtationComplete() {
    events::ChipAnimationEvent done(events::ChipAnimationEvent::COMPLETE);
    dispatchEvent(done);
}

}  // namespace brx::corvid::games::roulette::animation
