/*
 * Holds one win as plain values set at construction, which JackpotWinsPacket builds directly in a
 * slot of its list.
 */
#pragma once

#include <cstdint>
#include <string>

namespace brx::corvid::games::logicblocks::data::types {

// One jackpot win of a progressive section.
class JackpotWinPacket {
public:
    JackpotWinPacket(std::int32_t gamePayId, std::int32_t jackpotNumber, std::string jackpotAmount,
                     bool isCurrent)
        : gamePayId_(gamePayId),
          jackpotNumber_(jackpotNumber),
          jackpotAmount_(std::move(jackpotAmount)),
          isCurrent_(isCurrent) {}

    std::int32_t gamePayId() const noexcept { return gamePayId_; }
    std::int32_t jackpotNumber() const noexcept { return jackpotNumber_; }
    // Refers to text owned by this packet, so filling the same slot of a JackpotWinsPacket again
    // leaves an earlier reference dangling.
    const std::string& jackpotAmount() const noexcept { return jackpotAmount_; }
    bool isCurrent() const noexcept { return isCurrent_; }

private:
    std::int32_t gamePayId_;
    std::int32_t jackpotNumber_;
    std::string jackpotAmount_;
    bool isCurrent_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
