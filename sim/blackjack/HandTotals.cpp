/*
 * Turns card ids into blackjack totals and those into the client's codes. best() and code() both
 * start from one pass that counts every ace as 1 and notes whether there was one. Ten is added
 * afterwards, at most once, because two high aces would already make 22.
 */
#include "sim/blackjack/HandTotals.hpp"

#include <algorithm>

#include "sim/blackjack/Protocol.hpp"

namespace sim::blackjack {

namespace {

struct Sum {
    std::int32_t hard = 0;
    bool hasAce = false;
};

Sum sum(const std::vector<std::int32_t>& cards) {
    Sum total;
    for (const std::int32_t card : cards) {
        const std::int32_t points = HandTotals::pointsOf(card);
        total.hard += points;
        total.hasAce = total.hasAce || points == 1;
    }
    return total;
}

}  // namespace

std::int32_t HandTotals::pointsOf(std::int32_t cardId) {
    const std::int32_t face = cardId % protocol::CARDS_PER_SUIT;
    // Faces 1 to 8 are worth 2 to 9 and the rest are capped: id 24 is face 11, so 10 points.
    return face == 0 ? 1 : std::min(face + 1, 10);
}

std::int32_t HandTotals::best(const std::vector<std::int32_t>& cards) {
    const Sum total = sum(cards);
    return total.hasAce && total.hard + 10 <= 21 ? total.hard + 10 : total.hard;
}

bool HandTotals::isBlackjack(const std::vector<std::int32_t>& cards, bool naturalCounts) {
    return naturalCounts && cards.size() == 2 && best(cards) == 21;
}

std::int32_t HandTotals::code(const std::vector<std::int32_t>& cards, bool naturalCounts) {
    if (cards.empty()) {
        return protocol::TOTAL_UNPLAYED;
    }
    const Sum total = sum(cards);
    if (total.hard > 21) {
        return protocol::TOTAL_BUST;
    }
    // Asked before the soft totals, or an ace and a king would come out as soft 21, code 32.
    if (isBlackjack(cards, naturalCounts)) {
        return protocol::TOTAL_BLACKJACK;
    }
    const std::int32_t soft = total.hard + 10;
    if (total.hasAce && soft <= 21 && soft >= 12) {
        return protocol::TOTAL_SOFT12 + (soft - 12);
    }
    // A lone ace has soft 11 and becomes code 10. An ace that cannot go high stays low: ace, five,
    // king is 16, code 15.
    const std::int32_t value = total.hasAce && soft == 11 ? soft : total.hard;
    return value - 1;
}

std::vector<std::int32_t> HandTotals::codesAfterEachCard(const std::vector<std::int32_t>& cards,
                                                         bool naturalCounts) {
    std::vector<std::int32_t> codes;
    std::vector<std::int32_t> dealt;
    for (const std::int32_t card : cards) {
        dealt.push_back(card);
        codes.push_back(code(dealt, naturalCounts));
    }
    return codes;
}

}  // namespace sim::blackjack
