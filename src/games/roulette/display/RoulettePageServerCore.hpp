#pragma once

#include <string_view>

#include "games/logicblocks/publishers/PageServerCore.hpp"

namespace brx::corvid::games::roulette::display {

// The framework's swipe pages under their own name, services and description, set up from the
// `devicePages` section alone and driven by the pointer on the stage (press, move, release; a roll-out
// counts as a release) beside the parent's touch points. Paging stops while the wheel spins (from
// "START_SPIN" to "WHEEL_FADE_OUT_COMPLETE"), while the felt is zoomed in (from the felt controller's
// zoom-in start, which also abandons a drag and slides back to page 0, to its zoom-out end) and while
// the tutorial shows: one flag, set by any start and cleared by any end. A downward drag on page 0 asks
// the host to leave and does nothing else: no page change, no touch end, and no press is followed
// after it.
class RoulettePageServerCore : public logicblocks::publishers::PageServerCore {
public:
    // The parent's services and subscriptions, then the six interruption sources.
    void defineServices() override;
    // Only the section: the roulette has no conductor and no views.
    bool canConfig() const override { return !isReady() && sectionArrived(); }
    // Stops following the pointer, then the parent's disposal.
    void dispose() override;

protected:
    // The parent's set-up, then presses on the stage are followed.
    void setup() override;
    // Presses are followed again, then the parent's completion.
    void doPageComplete() override;

private:
    using TransportLayer = framework::server::TransportLayer;

    void listenForPresses();
    void onPress(platform::events::Event& event);
    void onMove(platform::events::Event& event);
    void onRelease(platform::events::Event& event);
    void onZoomInStart(TransportLayer& record);

    // The stage's presses while the pages wait for one; its moves, releases and roll-outs during a drag.
    platform::lang::ConnectionList presses_;
    platform::lang::ConnectionList pointer_;
};

}  // namespace brx::corvid::games::roulette::display
