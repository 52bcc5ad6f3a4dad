#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim::blackjack {

// What the table keeps for its player between requests, and across restarts in the host's storage:
// the balance, the round in play or the last one finished, and the shoe.
struct TableState {
    struct Hand {
        std::vector<std::int32_t> cards;
        // Minor units; twice the bet once doubled.
        std::int64_t stake = 0;
        bool doubled = false;
    };

    std::int64_t balance = 0;
    // The bet of the current or last round, and its insurance stake.
    std::uint32_t chipSize = 0;
    std::uint32_t insBet = 0;
    bool playing = false;
    // Whether any round was ever dealt: before that the table shows the id of no card.
    bool everPlayed = false;
    std::vector<std::int32_t> dealer;
    // One hand, two after a split.
    std::vector<Hand> hands;
    // The hand in play while playing: 0 or 1.
    std::int32_t currentHand = 0;
    bool insured = false;
    // What the last finished round paid.
    std::int64_t winnings = 0;
    std::vector<std::int32_t> shoe;
    std::string engine;

    bool split() const noexcept { return hands.size() == 2; }

    // Throws std::invalid_argument saying what is wrong when the state does not hold together: a
    // stake other than the bet (twice it when doubled), an insurance stake other than half the bet,
    // more of one card than six decks hold, a hand in play that is bust or lacks its cards, an amount
    // outside what an answer carries.
    void check() const;

    std::string toText() const;
    // Text written by toText that holds together; anything else is a std::invalid_argument saying
    // what is wrong.
    static TableState fromText(const std::string& text);
};

}  // namespace sim::blackjack
