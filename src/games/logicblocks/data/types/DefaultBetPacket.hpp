#pragma once

#include <cstdint>
#include <vector>

namespace brx::corvid::games::logicblocks::data::types {

// A bet a free-game offer is played with, or the player's last real-money wager.
class DefaultBetPacket {
public:
    DefaultBetPacket(std::uint32_t coins, std::vector<std::int32_t> lines, double chipSize, double sideBet)
        : coins_(coins), lines_(std::move(lines)), chipSize_(chipSize), sideBet_(sideBet) {}

    std::uint32_t coins() const noexcept { return coins_; }
    const std::vector<std::int32_t>& lines() const noexcept { return lines_; }
    double chipSize() const noexcept { return chipSize_; }
    double sideBet() const noexcept { return sideBet_; }

private:
    std::uint32_t coins_;
    std::vector<std::int32_t> lines_;
    double chipSize_;
    double sideBet_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
