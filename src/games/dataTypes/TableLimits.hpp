#pragma once

#include <algorithm>
#include <cstdint>

#include "games/dataTypes/Money.hpp"

namespace brx::corvid::games::dataTypes {

// A table's limits from the server's answer: the smallest and largest bet and the smallest step
// (carried, acted on by no one). One value that the widgets holding limits share, rather than three
// accessors copied into each; all zero until the answer sets them.
struct TableLimits {
    Money minBet;
    Money maxBet;
    Money minInc;

    // As the answers carry them.
    static constexpr TableLimits fromUnsigned(std::uint32_t minBet, std::uint32_t maxBet,
                                              std::uint32_t minInc) noexcept {
        return {Money::fromUnsigned(minBet), Money::fromUnsigned(maxBet), Money::fromUnsigned(minInc)};
    }

    constexpr bool allows(Money bet) const noexcept { return bet >= minBet && bet <= maxBet; }
    // The nearer limit for a bet outside them; the minimum wins when the limits cross.
    constexpr Money clamp(Money bet) const noexcept { return std::max(std::min(bet, maxBet), minBet); }

    constexpr bool operator==(const TableLimits&) const = default;
};

// The limits of a widget that also hands them out one at a time as integers, as the chip widgets do.
class TableLimitsHolder {
public:
    const TableLimits& limits() const noexcept { return limits_; }
    void setLimits(const TableLimits& limits) noexcept { limits_ = limits; }
    std::int32_t minBet() const noexcept { return limits_.minBet.clampedSigned(); }
    void setMinBet(std::int32_t value) noexcept { limits_.minBet = Money::fromSigned(value); }
    std::int32_t maxBet() const noexcept { return limits_.maxBet.clampedSigned(); }
    void setMaxBet(std::int32_t value) noexcept { limits_.maxBet = Money::fromSigned(value); }
    std::int32_t minInc() const noexcept { return limits_.minInc.clampedSigned(); }
    void setMinInc(std::int32_t value) noexcept { limits_.minInc = Money::fromSigned(value); }

protected:
    TableLimitsHolder() = default;
    explicit TableLimitsHolder(const TableLimits& limits) noexcept : limits_(limits) {}
    ~TableLimitsHolder() = default;

    TableLimits limits_;
};

}  // namespace brx::corvid::games::dataTypes
