/*
 * Adds one subscription to those of OptionsData: a SERVICE_REFRESH announced by RouletteLogic's
 * publisher runs the inherited onRefresh, registered here with priority 900.
 */
#include "games/roulette/logic/RouletteOptionsData.hpp"

#include "games/framework/Diplomat.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"

namespace brx::corvid::games::roulette::logic {

void RouletteOptionsData::defineSubscribers() {
    OptionsData::defineSubscribers();
    framework::Diplomat::subscribe(this, &RouletteOptionsData::onRefresh, RouletteLogic::PUBLISHER_NAME,
                                   RouletteLogic::SERVICE_REFRESH, 900);
}

}  // namespace brx::corvid::games::roulette::logic
