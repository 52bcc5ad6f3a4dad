/*
 * Holds the values of one jackpot as they were handed in: the constructor stores them and the
 * getters return them, with no check or conversion between. There is no setter, so JackpotsPacket
 * changes an entry by replacing the whole packet.
 */
#pragma once

#include <cstdint>
#include <string>

namespace brx::corvid::games::logicblocks::data::types {

// One progressive jackpot and how the player sees it. Amounts stay as the server wrote them.
class JackpotPacket {
public:
    JackpotPacket(std::int32_t gamePayId, std::int32_t jackpotNumber, std::int32_t chipSize,
                  std::string jackpotAmount, std::string jackpotStartAmount, std::int32_t userCanPlay)
        : gamePayId_(gamePayId),
          jackpotNumber_(jackpotNumber),
          chipSize_(chipSize),
          jackpotAmount_(std::move(jackpotAmount)),
          jackpotStartAmount_(std::move(jackpotStartAmount)),
          userCanPlay_(userCanPlay) {}

    std::int32_t gamePayId() const noexcept { return gamePayId_; }
    std::int32_t jackpotNumber() const noexcept { return jackpotNumber_; }
    std::int32_t chipSize() const noexcept { return chipSize_; }
    // Refers to the text inside this packet. Copy it if it must outlive the packet or the
    // replacement of its entry in a JackpotsPacket.
    const std::string& jackpotAmount() const noexcept { return jackpotAmount_; }
    const std::string& jackpotStartAmount() const noexcept { return jackpotStartAmount_; }
    // 1: the player may play for this jackpot.
    std::int32_t userCanPlay() const noexcept { return userCanPlay_; }

private:
    std::int32_t gamePayId_;
    std::int32_t jackpotNumber_;
    std::int32_t chipSize_;
    std::string jackpotAmount_;
    std::string jackpotStartAmount_;
    std::int32_t userCanPlay_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
