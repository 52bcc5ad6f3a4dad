/*
 * Alternates opening and closing a button by having each timer's handler reset its own timer and
 * start the other.
 */
#include "games/components/ui/PromotionCycle.hpp"

namespace brx::corvid::games::components::ui {

PromotionCycle::PromotionCycle(TransitionArtButton& button, std::int32_t showMs, std::int32_t pauseMs)
    : button_(button), show_(showMs), pause_(pauseMs) {
    // The handlers hold this, so the cycle must stay at one address while its timers can fire.
    show_.onTimer([this] { onShown(); });
    pause_.onTimer([this] { onPaused(); });
}

void PromotionCycle::start() {
    show_.start();
    button_.open();
}

void PromotionCycle::onShown() {
    show_.reset();
    button_.close();
    pause_.start();
}

void PromotionCycle::onPaused() {
    pause_.reset();
    button_.open();
    show_.start();
}

}  // namespace brx::corvid::games::components::ui
