#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "sim/blackjack/TableRules.hpp"

namespace sim::blackjack {

// Six decks shuffled from a seeded engine. The engine is a standard one and the shuffle our own, so
// one seed deals the same cards with every compiler and library.
class Shoe {
public:
    static constexpr int DECKS = TableRules::DECKS;
    static constexpr std::size_t CARDS = DECKS * 52;

    explicit Shoe(std::uint64_t seed);

    // A shoe as it was saved: the cards still to come and the engine's state. Bad text is a
    // std::invalid_argument.
    static Shoe restore(const std::vector<std::int32_t>& remaining, const std::string& engineState);

    // The cards given, shuffled by a fresh engine of that seed.
    static Shoe reshuffle(std::vector<std::int32_t> cards, std::uint64_t seed);

    // Six full decks, shuffled.
    void shuffle();
    // Reshuffles first when fewer than `atLeast` cards are left.
    void ensure(std::size_t atLeast);
    std::int32_t draw();

    const std::vector<std::int32_t>& remaining() const noexcept { return cards_; }
    std::string engineState() const;

private:
    Shoe() = default;

    void mix();

    std::mt19937_64 engine_;
    // The next card is the last one.
    std::vector<std::int32_t> cards_;
};

}  // namespace sim::blackjack
