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

}  // namespace brx::corvid::games::dataTypes
