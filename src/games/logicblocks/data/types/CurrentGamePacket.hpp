/*
 * Holds the identity, winnings and game counts of one offer, fixed by the constructor and read
 * through getters. FreeGamesPacket creates it from signed numbers.
 */
#pragma once

#include <cstdint>
#include <string>

namespace brx::corvid::games::logicblocks::data::types {

// The free-game offer the player is in the middle of.
class CurrentGamePacket {
public:
    CurrentGamePacket(std::uint32_t offerID, std::uint32_t instanceID, double sumWinnings,
                      std::uint32_t gamesRemaining, std::uint32_t gamesPlayed)
        : offerID_(offerID),
          instanceID_(instanceID),
          sumWinnings_(sumWinnings),
          gamesRemaining_(gamesRemaining),
          gamesPlayed_(gamesPlayed) {}

    std::uint32_t offerID() const noexcept { return offerID_; }
    std::uint32_t instanceID() const noexcept { return instanceID_; }
    double sumWinnings() const noexcept { return sumWinnings_; }
    std::uint32_t gamesRemaining() const noexcept { return gamesRemaining_; }
    std::uint32_t gamesPlayed() const noexcept { return gamesPlayed_; }
    // "offer-instance", e.g. "12-3".
    std::string uniqueId() const { return std::to_string(offerID_) + "-" + std::to_string(instanceID_); }

private:
    // Both ids make up uniqueId(), in the same format as FreeGamePacket::uniqueId(), so the two
    // texts can be compared. The dash keeps 1 and 23 apart from 12 and 3.
    std::uint32_t offerID_;
    std::uint32_t instanceID_;
    // FreeGamesPacket::addCurrentGame passes a 32-bit integer, which a double holds exactly.
    double sumWinnings_;
    std::uint32_t gamesRemaining_;
    std::uint32_t gamesPlayed_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
