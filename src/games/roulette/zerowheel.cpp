/*
 * Starts roulette by handing _api and _dOC to a new ZeroWheelKickStart.
 */
#include "games/roulette/zerowheel.hpp"

#include <memory>

#include "games/roulette/ZeroWheelKickStart.hpp"

namespace brx::corvid::games::roulette {

void zerowheel::kickstart() {
    auto start = std::make_shared<ZeroWheelKickStart>();
    // Assigned before setup, so anything setup calls already finds _kickstart set.
    _kickstart = start;
    start->setup(_api, _dOC);
}

}  // namespace brx::corvid::games::roulette
