#pragma once

#include <cstdint>

#include "games/components/ui/TransitionArtButton.hpp"
#include "platform/time/Timer.hpp"

namespace brx::corvid::games::components::ui {

// A promotion's sliding button shown and withdrawn in turn for as long as the cycle lives: it slides
// in, after the show time slides out (hidden at the end of the slide), after the pause comes back,
// and so on. The show time runs from the start of a slide-in to the start of the next slide-out, the
// pause from the start of a slide-out to the start of the next slide-in; only one of the two timers
// runs at a time. The button is its owner's; the owner ends the cycle before disposing the button.
class PromotionCycle {
public:
    PromotionCycle(TransitionArtButton& button, std::int32_t showMs, std::int32_t pauseMs);
    PromotionCycle(const PromotionCycle&) = delete;
    PromotionCycle& operator=(const PromotionCycle&) = delete;

    // Starts the show timer and opens the button.
    void start();

    const platform::time::Timer& showTimer() const noexcept { return show_; }
    const platform::time::Timer& pauseTimer() const noexcept { return pause_; }

private:
    void onShown();
    void onPaused();

    TransitionArtButton& button_;
    platform::time::Timer show_;
    platform::time::Timer pause_;
};

}  // namespace brx::corvid::games::components::ui
