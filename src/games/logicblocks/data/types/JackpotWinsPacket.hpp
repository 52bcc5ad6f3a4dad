#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/logicblocks/data/types/JackpotWinPacket.hpp"

namespace brx::corvid::games::logicblocks::data::types {

// The jackpot wins of a progressive section: a list of fixed length, filled by position.
class JackpotWinsPacket {
public:
    explicit JackpotWinsPacket(std::size_t count) : jackpotWins_(count) {}

    std::size_t numberOf() const noexcept { return jackpotWins_.size(); }
    // An entry stays empty until addWin fills it.
    const std::vector<std::optional<JackpotWinPacket>>& jackpotWins() const noexcept { return jackpotWins_; }

    void addWin(std::size_t index, std::int32_t gamePayId, std::int32_t jackpotNumber,
                std::string jackpotAmount, bool isCurrent);

private:
    std::vector<std::optional<JackpotWinPacket>> jackpotWins_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
