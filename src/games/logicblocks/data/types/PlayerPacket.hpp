/*
 * Takes eight texts and keeps only the numbers read from them, so the texts need to live no longer
 * than the constructor call.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace brx::corvid::games::logicblocks::data::types {

// The player's section of an answer, read from the attribute texts as sent.
class PlayerPacket {
public:
    // All eight parameters share one type, so swapped arguments compile without complaint; callers
    // must keep this exact order.
    PlayerPacket(std::string_view balance, std::string_view totalWin, std::string_view userID,
                 std::string_view transNumber, std::string_view type, std::string_view currency,
                 std::string_view brandId, std::string_view hasPlayedBefore);

    double balance() const noexcept { return balance_; }
    double totalWin() const noexcept { return totalWin_; }
    std::int32_t userID() const noexcept { return userID_; }
    std::int32_t transNumber() const noexcept { return transNumber_; }
    std::int32_t type() const noexcept { return type_; }
    std::int32_t currency() const noexcept { return currency_; }
    std::int32_t brandId() const noexcept { return brandId_; }
    // Stays the number that was sent rather than a bool, so callers choose the comparison
    // themselves.
    std::int32_t hasPlayedBefore() const noexcept { return hasPlayedBefore_; }

private:
    double balance_;
    double totalWin_;
    std::int32_t userID_;
    std::int32_t transNumber_;
    std::int32_t type_;
    std::int32_t currency_;
    std::int32_t brandId_;
    std::int32_t hasPlayedBefore_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
