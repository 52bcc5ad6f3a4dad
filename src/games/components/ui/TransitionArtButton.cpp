/*
 * Slides a button's clip between its resting place and a place one width or height away, behind a
 * mask that stays on the resting place. The constructor measures the clip and leaves it moved out;
 * open() and close() then hand one of the two stored positions to slideTo(). Both share one list
 * of running slides, which dispose() empties first.
 */
#include "games/components/ui/TransitionArtButton.hpp"

#include <utility>

#include "platform/lang/Conversions.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::components::ui {

using platform::tween::TweenEngine;
using platform::tween::ValueProperty;

namespace {
constexpr std::uint32_t MASK_COLOUR = 0xFFFFFF;
}  // namespace

TransitionArtButton::TransitionArtButton(std::shared_ptr<platform::display::MovieClip> clip,
                                         std::string_view transition, std::int32_t durationMs,
                                         Callback callback, bool active,
                                         std::optional<std::string> hitAreaName, int shortcut)
    : ArtButton(std::move(clip), std::move(callback), active, std::move(hitAreaName), shortcut),
      transition_(transition),
      duration_(durationMs / 1000.0) {
    setClassDescription("brx.corvid.games.components.ui.TransitionArtButton");
    // Size, mask and home are taken before the clip is moved: with x 100, width 40 and "right",
    // the mask starts at 100, home_.x is 100 and start_.x becomes 140.
    const double width = _target->width();
    const double height = _target->height();
    mask_->graphics().beginFill(MASK_COLOUR, 1);
    mask_->graphics().drawRect(0, 0, width, height);
    mask_->graphics().endFill();
    mask_->setX(_target->x());
    mask_->setY(_target->y());
    _target->setMask(mask_);

    home_ = {platform::lang::toInt32(_target->x()), platform::lang::toInt32(_target->y())};
    start_ = home_;
    if (transition_ == TRANSITION_RIGHT) {
        _target->setX(_target->x() + width);
    } else if (transition_ == TRANSITION_LEFT) {
        _target->setX(_target->x() - width);
    } else if (transition_ == TRANSITION_TOP) {
        _target->setY(_target->y() - height);
    } else if (transition_ == TRANSITION_BOTTOM) {
        _target->setY(_target->y() + height);
    }
    start_ = {platform::lang::toInt32(_target->x()), platform::lang::toInt32(_target->y())};
}

void TransitionArtButton::open() {
    enable();
    // The mask joins the display list here, not in the constructor; a clip without a parent slides
    // without that step.
    if (const auto parent = _target ? _target->parent() : nullptr) {
        parent->addChild(mask_);
    }
    slideTo(home_, {});
}

void TransitionArtButton::close() {
    slideTo(start_, [this] { hide(true); });
}

void TransitionArtButton::dispose() {
    // A slide's completion captures this button, so it must be gone before the base class
    // disposal.
    stopSliding();
    ArtButton::dispose();
}

void TransitionArtButton::stopSliding() noexcept {
    slides_.clear();
}

void TransitionArtButton::slideTo(Position to, platform::tween::Animation::Callback onComplete) {
    if (!_target) {
        return;
    }
    // Two slides at once would both write the same clip's x and y.
    stopSliding();
    platform::tween::TweenOptions options;
    options.ease = platform::tween::Ease::quadOut();
    options.onComplete = std::move(onComplete);
    slides_.add(platform::tween::connectionOf(TweenEngine::instance().to(
        _target.get(), duration_, {ValueProperty::x(_target, to.x), ValueProperty::y(_target, to.y)},
        std::move(options))));
}

}  // namespace brx::corvid::games::components::ui
