#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/logicblocks/data/types/JackpotWinsPacket.hpp"
#include "games/logicblocks/data/types/JackpotsPacket.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::data::types {

// The progressive jackpots. One record lives for the module's life and changes in place with every
// progressive section, so whoever kept it sees the newest values.
class ProgressivePacket {
public:
    ProgressivePacket(std::string_view minPoll, std::string_view clientOffset, std::size_t jackpotCount,
                      std::size_t winCount)
        : minPoll_(platform::lang::textToInt32(minPoll)),
          clientOffSet_(platform::lang::textToInt32(clientOffset)),
          jackpots_(jackpotCount),
          jackpotsWins_(winCount) {}

    std::int32_t minPoll() const noexcept { return minPoll_; }
    std::int32_t clientOffSet() const noexcept { return clientOffSet_; }

    const JackpotsPacket& jackpots() const noexcept { return jackpots_; }
    JackpotsPacket& jackpots() noexcept { return jackpots_; }
    // A new, unfilled jackpot list for a section of `count` jackpots.
    void renewJackpots(std::size_t count) { jackpots_ = JackpotsPacket(count); }

    const JackpotWinsPacket& jackpotsWins() const noexcept { return jackpotsWins_; }
    JackpotWinsPacket& jackpotsWins() noexcept { return jackpotsWins_; }
    void setJackpotsWins(JackpotWinsPacket wins) { jackpotsWins_ = std::move(wins); }

private:
    std::int32_t minPoll_;
    std::int32_t clientOffSet_;
    JackpotsPacket jackpots_;
    JackpotWinsPacket jackpotsWins_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
