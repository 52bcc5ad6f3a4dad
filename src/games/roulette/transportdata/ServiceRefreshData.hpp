#pragma once

#include <array>
#include <cstdint>

#include "games/roulette/constants/Constants.hpp"
#include "games/roulette/transportdata/ServiceResultData.hpp"

namespace brx::corvid::games::roulette::transportdata {

// A "Refresh" answer as read: the table limits, the player's last bet and whether that bet is empty.
struct ServiceRefreshData : ServiceResultData {
    std::uint32_t minBet = 0;
    std::uint32_t maxBet = 0;
    // Carried; no component acts on it.
    std::uint32_t minInc = 0;
    // Per group, the multiple of maxBet that one spot of the group may hold.
    std::array<std::int32_t, constants::Constants::GROUP_COUNT> maxBetGroup{};
    logic::Stakes lastBet = logic::emptyStakes();
    bool newUser = true;
};

}  // namespace brx::corvid::games::roulette::transportdata
