#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim::blackjack {

// The rules the table plays, in one place: the table decides by these values, and the pay table's
// page of the demo art is written from paytable(), so that the page says what the table does.
struct TableRules {
    // So many to one: a win of `to` for every `per` staked, on top of the stake.
    struct Odds {
        std::int64_t to;
        std::int64_t per;
    };

    static constexpr int DECKS = 6;
    // The dealer draws below this total and stands on it, soft totals included.
    static constexpr int DEALER_STANDS_ON = 17;
    // A double takes two cards of a hard total from ... to ..., and never after a split.
    static constexpr int DOUBLE_FROM = 9;
    static constexpr int DOUBLE_TO = 11;
    static constexpr bool DOUBLE_AFTER_SPLIT = false;
    // How often a hand may be split.
    static constexpr int SPLITS = 1;
    static constexpr Odds BLACKJACK_PAYS{3, 2};
    static constexpr Odds WIN_PAYS{1, 1};
    static constexpr Odds INSURANCE_PAYS{2, 1};

    // What a won stake brings back, the stake included; fractions of a minor unit are dropped.
    static constexpr std::int64_t paidBack(std::int64_t stake, Odds odds) {
        return stake + stake * odds.to / odds.per;
    }

    // One line of the pay table: a payout (`pays` set) or a rule of play (`pays` empty).
    struct Line {
        std::string what;
        std::string pays;
        bool operator==(const Line&) const = default;
    };
    static std::vector<Line> paytable();
    // The pay table as the art generator reads it: <paytable><line what=".." pays=".."/>...</paytable>.
    static std::string paytableXml();
};

}  // namespace sim::blackjack
