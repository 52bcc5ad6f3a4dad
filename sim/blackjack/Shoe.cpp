/*
 * Keeps the cards still to be dealt together with the random engine that shuffles them. Saving
 * takes both remaining() and engineState(), and restore() puts both back, so later reshuffles
 * follow the same sequence as in a shoe that was never saved.
 */
#include "sim/blackjack/Shoe.hpp"

#include <sstream>
#include <stdexcept>

#include "sim/host/UnbiasedDraw.hpp"

namespace sim::blackjack {

Shoe::Shoe(std::uint64_t seed) : engine_(seed) {
    shuffle();
}

Shoe Shoe::restore(const std::vector<std::int32_t>& remaining, const std::string& engineState) {
    Shoe shoe;
    std::istringstream in(engineState);
    in >> shoe.engine_;
    if (!in) {
        throw std::invalid_argument("the shoe's engine state cannot be read");
    }
    if (remaining.size() > CARDS) {
        throw std::invalid_argument("the shoe holds " + std::to_string(remaining.size()) +
                                    " cards, more than " + std::to_string(CARDS));
    }
    for (const std::int32_t card : remaining) {
        if (card < 0 || card >= 52) {
            throw std::invalid_argument("the shoe holds card " + std::to_string(card));
        }
    }
    // Taken in the saved order without mixing, since the last card is the next one dealt.
    shoe.cards_ = remaining;
    return shoe;
}

void Shoe::shuffle() {
    cards_.clear();
    for (int deck = 0; deck < DECKS; ++deck) {
        for (std::int32_t id = 0; id < 52; ++id) {
            cards_.push_back(id);
        }
    }
    mix();
}

Shoe Shoe::reshuffle(std::vector<std::int32_t> cards, std::uint64_t seed) {
    Shoe shoe;
    shoe.engine_.seed(seed);
    shoe.cards_ = std::move(cards);
    shoe.mix();
    return shoe;
}

// Fisher-Yates over the cards as they lie.
void Shoe::mix() {
    // Each turn settles position i - 1 with a card from the first i, itself included. One card or
    // none takes nothing from the engine.
    for (std::size_t i = cards_.size(); i > 1; --i) {
        std::swap(cards_[i - 1], cards_[host::unbiasedBelow(engine_, i)]);
    }
}

// A reshuffle drops the cards left over and runs on from the engine's present state, not from the
// seed.
void Shoe::ensure(std::size_t atLeast) {
    if (cards_.size() < atLeast) {
        shuffle();
    }
}

std::int32_t Shoe::draw() {
    ensure(1);
    const std::int32_t card = cards_.back();
    cards_.pop_back();
    return card;
}

std::string Shoe::engineState() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
}

}  // namespace sim::blackjack
