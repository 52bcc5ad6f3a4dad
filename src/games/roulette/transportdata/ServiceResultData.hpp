#pragma once

#include <cstdint>

#include "games/roulette/logic/BetLayout.hpp"

namespace brx::corvid::games::roulette::transportdata {

// A "Spin" answer as read (and the part every answer carries): minor units, the winning number 0 to
// 36 and the server's winning bet area, which no component acts on.
struct ServiceResultData {
    virtual ~ServiceResultData() = default;

    std::uint32_t balance = 0;
    // Everything the spin returned, stakes included.
    std::uint32_t winAmount = 0;
    std::uint32_t winPos = 0;
    logic::Stakes winBetArea = logic::emptyStakes();
};

}  // namespace brx::corvid::games::roulette::transportdata
