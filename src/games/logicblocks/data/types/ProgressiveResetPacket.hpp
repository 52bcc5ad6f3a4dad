/*
 * Carries three integers set at construction; unlike in JackpotPacket and JackpotWinPacket, the
 * amount is a number here and not text.
 */
#pragma once

#include <cstdint>

namespace brx::corvid::games::logicblocks::data::types {

// A jackpot that someone has won, from the host's unsolicited broadcast.
class ProgressiveResetPacket {
public:
    // The amount stands between the two ids, not last as in JackpotWinPacket, and a mix-up would
    // compile.
    ProgressiveResetPacket(std::int32_t gamePayId, std::int32_t jackpotAmount, std::int32_t jackpotNumber)
        : gamePayId_(gamePayId), jackpotAmount_(jackpotAmount), jackpotNumber_(jackpotNumber) {}

    std::int32_t gamePayId() const noexcept { return gamePayId_; }
    std::int32_t jackpotAmount() const noexcept { return jackpotAmount_; }
    std::int32_t jackpotNumber() const noexcept { return jackpotNumber_; }

private:
    std::int32_t gamePayId_;
    std::int32_t jackpotAmount_;
    std::int32_t jackpotNumber_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
