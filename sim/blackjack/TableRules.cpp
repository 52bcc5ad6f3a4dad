/*
 * Puts the rule constants into words for the pay table. paytable() builds the lines from the
 * values the table plays by, and paytableXml() only wraps them as elements in the same order, so a
 * changed constant changes the page with it.
 */
#include "sim/blackjack/TableRules.hpp"

#include "platform/xml/ElementBuilder.hpp"

namespace sim::blackjack {

namespace {

std::string odds(TableRules::Odds odds) {
    return std::to_string(odds.to) + " to " + std::to_string(odds.per);
}

// Words up to eight, digits for anything else: 6 gives "six", 9 gives "9".
std::string count(int n) {
    static const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    return n >= 0 && n <= 8 ? words[n] : std::to_string(n);
}

// Touches only a plain a to z, so a count that came out in digits passes unchanged.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

}  // namespace

std::vector<TableRules::Line> TableRules::paytable() {
    using R = TableRules;
    // These two rules are partly fixed wording below, so a change to either constant stops the
    // build until the line is reworded.
    static_assert(!R::DOUBLE_AFTER_SPLIT, "the pay table's double line says no double after a split");
    static_assert(R::DOUBLE_TO - R::DOUBLE_FROM == 2, "the pay table's double line names three totals");
    const std::string splits = R::SPLITS == 1 ? "once" : count(R::SPLITS) + " times";
    return {
        {"Blackjack", odds(R::BLACKJACK_PAYS)},
        {"Winning hand", odds(R::WIN_PAYS)},
        {"Insurance", odds(R::INSURANCE_PAYS)},
        {"Push", "Bet returned"},
        {capitalised(count(R::DECKS)) + " decks; the dealer stands on all " +
             std::to_string(R::DEALER_STANDS_ON) + "s",
         ""},
        {"No hole card: a dealer's blackjack beats all but a blackjack", ""},
        {"Double on hard " + std::to_string(R::DOUBLE_FROM) + ", " + std::to_string(R::DOUBLE_FROM + 1) +
             " or " + std::to_string(R::DOUBLE_TO) + ", not after a split",
         ""},
        {"Split two cards of one face " + splits, ""},
        {"Insurance offered when the dealer shows an ace", ""},
    };
}

std::string TableRules::paytableXml() {
    platform::xml::ElementBuilder root("paytable");
    for (const Line& line : paytable()) {
        // The attributes go on the new line element, not on the root; a rule of play gets an empty
        // "pays".
        root.appendChild("line").setAttribute("what", line.what).setAttribute("pays", line.pays);
    }
    return root.toString();
}

}  // namespace sim::blackjack
