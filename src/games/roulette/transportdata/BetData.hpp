#pragma once

#include <cstdint>
#include <string>

namespace brx::corvid::games::roulette::transportdata {

// An accepted placement: the stake added after the table's rules, the chip selected when it was made
// (which picks the flying chip's art) and the text shown at the pile.
struct BetData {
    std::int32_t betTypeId = 0;
    std::int32_t betId = 0;
    std::int32_t betAmount = 0;
    std::int32_t selectedChipId = 0;
    std::string toolTipMessage;
};

}  // namespace brx::corvid::games::roulette::transportdata
