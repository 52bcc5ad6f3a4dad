#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "games/logicblocks/data/types/DefaultBetPacket.hpp"

namespace brx::corvid::games::logicblocks::data::types {

// One free-game offer.
class FreeGamePacket {
public:
    // A default bet's line count comes from the server; beyond this it is bad input, not a list to build.
    static constexpr std::int32_t MAX_LINES = 4096;

    // The eleven values of an offer, in the order the answer lists them.
    struct Values {
        std::uint32_t offerID = 0;
        std::uint32_t instanceID = 0;
        double sumWinnings = 0;
        std::uint32_t gamesRemaining = 0;
        std::uint32_t gamesPlayed = 0;
        std::uint32_t creditType = 0;
        double maxCost = 0;
        std::uint32_t gamesAwarded = 0;
        std::string name1;
        std::string name2;
        std::string endDate;
    };

    explicit FreeGamePacket(Values values) : values_(std::move(values)) {}

    std::uint32_t offerID() const noexcept { return values_.offerID; }
    std::uint32_t instanceID() const noexcept { return values_.instanceID; }
    double sumWinnings() const noexcept { return values_.sumWinnings; }
    std::uint32_t gamesRemaining() const noexcept { return values_.gamesRemaining; }
    std::uint32_t gamesPlayed() const noexcept { return values_.gamesPlayed; }
    std::uint32_t creditType() const noexcept { return values_.creditType; }
    double maxCost() const noexcept { return values_.maxCost; }
    std::uint32_t gamesAwarded() const noexcept { return values_.gamesAwarded; }
    const std::string& name1() const noexcept { return values_.name1; }
    const std::string& name2() const noexcept { return values_.name2; }
    const std::string& endDate() const noexcept { return values_.endDate; }
    // "offer-instance", e.g. "12-3".
    std::string uniqueId() const;

    bool rejected() const noexcept { return rejected_; }
    void setRejected(bool rejected) noexcept { rejected_ = rejected; }

    // None until a default bet is added.
    const std::optional<DefaultBetPacket>& defaultBet() const noexcept { return defaultBet_; }
    std::int32_t activeLines() const noexcept { return activeLines_; }
    // The bet plays lines 0 .. lineCount - 1. A negative count plays none; one above MAX_LINES is an
    // error.
    void addDefaultBet(std::int32_t coins, std::int32_t lineCount, std::int32_t chipSize,
                       std::int32_t sideBet);

private:
    Values values_;
    bool rejected_ = false;
    std::optional<DefaultBetPacket> defaultBet_;
    std::int32_t activeLines_ = 0;
};

}  // namespace brx::corvid::games::logicblocks::data::types
