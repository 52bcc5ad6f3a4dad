#pragma once

#include <cstdint>
#include <vector>

namespace sim::blackjack {

// A hand's total as the client's total code: 0 unplayed, 1..20 hard 2..21, 21 blackjack, 22 bust,
// 23..32 soft 12..21. A lone ace counts as hard 11, which no soft code stands for.
class HandTotals {
public:
    HandTotals() = delete;

    // `naturalCounts`: two cards of 21 are a blackjack (not after a split).
    static std::int32_t code(const std::vector<std::int32_t>& cards, bool naturalCounts);
    // The code after each card, in dealing order.
    static std::vector<std::int32_t> codesAfterEachCard(const std::vector<std::int32_t>& cards,
                                                        bool naturalCounts);
    // The best total (aces high where they fit); above 21 when bust.
    static std::int32_t best(const std::vector<std::int32_t>& cards);
    static bool isBlackjack(const std::vector<std::int32_t>& cards, bool naturalCounts);
    // 1 for an ace, 10 for tens and faces.
    static std::int32_t pointsOf(std::int32_t cardId);
};

}  // namespace sim::blackjack
