/*
 * Writes the table's state as one XML element and reads it back, refusing text that could not come
 * from a consistent table. fromText() works in stages: the XML must parse, the version must match,
 * each field must be a proper number or card list, and only then does check() compare the fields
 * with each other. Every refusal leaves as std::invalid_argument, with a message naming the part
 * that failed. toText() does no checking itself.
 */
#include "sim/blackjack/TableState.hpp"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "platform/xml/Document.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "platform/xml/XmlError.hpp"
#include "sim/blackjack/HandTotals.hpp"
#include "sim/blackjack/Protocol.hpp"
#include "sim/blackjack/Shoe.hpp"

namespace sim::blackjack {

using platform::xml::ElementBuilder;
using platform::xml::Node;

namespace {

// fromText accepts this version alone, so raising it makes every table saved before unreadable.
constexpr std::string_view VERSION = "1";

// No cards give an empty text, which cardList reads back as no cards. The order is kept, and for
// the shoe it decides what is dealt next.
std::string joined(const std::vector<std::int32_t>& cards) {
    std::string text;
    for (const std::int32_t card : cards) {
        text += (text.empty() ? "" : ",") + std::to_string(card);
    }
    return text;
}

template <class Integer>
Integer integer(const Node& node, std::string_view name) {
    const auto text = node.attribute(name);
    Integer value{};
    if (!text) {
        throw std::invalid_argument("<" + std::string(node.name()) + "> lacks " + std::string(name));
    }
    // The whole attribute must be one number that fits the type: an empty text, "12x" or a value
    // too large is refused, and so is a minus sign where Integer is unsigned.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc{} || end != text->data() + text->size()) {
        throw std::invalid_argument("<" + std::string(node.name()) + "> " + std::string(name) + "=\"" +
                                    std::string(*text) + "\" is not a number");
    }
    return value;
}

// Any number other than 0 counts as true, though toText writes only 0 and 1.
bool flag(const Node& node, std::string_view name) {
    return integer<int>(node, name) != 0;
}

// A missing attribute means no cards, the same as an empty one.
std::vector<std::int32_t> cardList(const Node& node) {
    std::vector<std::int32_t> cards;
    const std::string_view text = node.attributeOr("cards", "");
    std::size_t start = 0;
    while (start < text.size()) {
        // After the last comma find gives npos, which the cap turns into the end of the text.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::int32_t card = -1;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, card);
        // An empty place, as in "3,,4", fails here too. The range matters later, because
        // checkDecks uses the id as an array index.
        if (error != std::errc{} || end != text.data() + comma || card < 0 || card >= protocol::CARD_IDS) {
            throw std::invalid_argument("<" + std::string(node.name()) + "> cards=\"" + std::string(text) +
                                        "\" holds something that is not a card");
        }
        cards.push_back(card);
        start = comma + 1;
    }
    return cards;
}

[[noreturn]] void broken(const std::string& why) {
    throw std::invalid_argument("the saved table does not hold together: " + why);
}

void checkAmount(std::int64_t value, std::string_view name) {
    if (value < 0 || value > protocol::MAX_AMOUNT) {
        broken(std::string(name) + " " + std::to_string(value) + " is outside 0 to " +
               std::to_string(protocol::MAX_AMOUNT));
    }
}

// No card more often than the six decks hold it, counting the shoe and every card on the table.
void checkDecks(const TableState& state) {
    // One tally runs over all the piles, so four of a card in the shoe and three on the table fail
    // at the seventh. Ids must already be 0 to 51.
    std::array<std::size_t, protocol::CARD_IDS> seen{};
    auto count = [&](const std::vector<std::int32_t>& cards) {
        for (const std::int32_t card : cards) {
            if (++seen[static_cast<std::size_t>(card)] > static_cast<std::size_t>(Shoe::DECKS)) {
                broken("card " + std::to_string(card) + " is there more than " + std::to_string(Shoe::DECKS) +
                       " times");
            }
        }
    };
    count(state.shoe);
    count(state.dealer);
    for (const TableState::Hand& hand : state.hands) {
        count(hand.cards);
    }
}

// The order of the tests matters: an unplayed table leaves early, and the hand in play is used as
// an index only after it is known to exist.
void checkHands(const TableState& state) {
    if (state.hands.size() > 2) {
        broken(std::to_string(state.hands.size()) + " hands");
    }
    if (!state.everPlayed) {
        if (state.playing || !state.hands.empty() || !state.dealer.empty()) {
            broken("cards on a table where no round was dealt");
        }
        return;
    }
    if (state.hands.empty()) {
        broken("a round without a hand");
    }
    const auto inPlay = static_cast<std::size_t>(state.currentHand);
    // This holds after the round as well: currentHand must still name a hand that is there.
    if (state.currentHand < 0 || inPlay >= state.hands.size()) {
        broken("hand " + std::to_string(state.currentHand) + " in play of " + std::to_string(state.hands.size()));
    }
    for (std::size_t index = 0; index < state.hands.size(); ++index) {
        const TableState::Hand& hand = state.hands[index];
        // Hand 2 of a split holds its one card until hand 1 is over.
        const std::size_t least = state.playing && index > inPlay ? 1 : 2;
        if (hand.cards.size() < least) {
            broken("hand " + std::to_string(index + 1) + " holds " + std::to_string(hand.cards.size()) + " cards");
        }
        // The bet is widened to 64 bits before doubling, as twice a 32-bit bet may not fit in 32
        // bits.
        if (hand.stake != static_cast<std::int64_t>(state.chipSize) * (hand.doubled ? 2 : 1)) {
            broken("hand " + std::to_string(index + 1) + " stakes " + std::to_string(hand.stake) + " on a bet of " +
                   std::to_string(state.chipSize));
        }
        if (hand.doubled && (state.split() || hand.cards.size() != 3)) {
            broken("a double other than one card on two without a split");
        }
    }
    // Asked only during play, since a finished round may well end with a bust hand.
    if (state.playing && HandTotals::best(state.hands[inPlay].cards) > 21) {
        broken("the hand in play is bust");
    }
    // With no hole card the dealer shows a single card until the players are done, and holds at
    // least two once the round is over.
    if (state.playing ? state.dealer.size() != 1 : state.dealer.size() < 2) {
        broken("the dealer holds " + std::to_string(state.dealer.size()) + " cards");
    }
}

}  // namespace

void TableState::check() const {
    checkAmount(balance, "the balance");
    checkAmount(winnings, "the winnings");
    if (playing && winnings != 0) {
        broken("winnings in a round still in play");
    }
    // Half the bet is rounded down, so a bet of 25 carries an insurance stake of 12; without
    // insurance it must be 0.
    if (insBet != (insured ? chipSize / 2 : 0)) {
        broken("an insurance stake of " + std::to_string(insBet) + " on a bet of " + std::to_string(chipSize));
    }
    if (shoe.size() > Shoe::CARDS) {
        broken("the shoe holds " + std::to_string(shoe.size()) + " cards");
    }
    checkHands(*this);
    checkDecks(*this);
}

std::string TableState::toText() const {
    ElementBuilder table("table");
    table.setAttribute("version", VERSION)
        .setAttribute("balance", std::to_string(balance))
        .setAttribute("chipSize", std::to_string(chipSize))
        .setAttribute("insBet", std::to_string(insBet))
        .setAttribute("playing", playing ? "1" : "0")
        .setAttribute("everPlayed", everPlayed ? "1" : "0")
        .setAttribute("currentHand", std::to_string(currentHand))
        .setAttribute("insured", insured ? "1" : "0")
        .setAttribute("winnings", std::to_string(winnings));
    // Written even when the dealer has no cards, because fromText asks for this element whether or
    // not a round was dealt.
    table.appendChild("dealer").setAttribute("cards", joined(dealer));
    for (const Hand& hand : hands) {
        table.appendChild("hand")
            .setAttribute("cards", joined(hand.cards))
            .setAttribute("stake", std::to_string(hand.stake))
            .setAttribute("doubled", hand.doubled ? "1" : "0");
    }
    // The engine's state travels as the element's text and is not interpreted here; Shoe::restore
    // is what parses such a state.
    table.appendChild("shoe").setAttribute("cards", joined(shoe)).setText(engine);
    return table.toString();
}

TableState TableState::fromText(const std::string& text) {
    Node table;
    try {
        table = platform::xml::Document::parse(text).root();
    } catch (const platform::xml::XmlError& error) {
        // The parser's error is turned into the type the other refusals use, so a caller has one
        // kind to catch.
        throw std::invalid_argument(std::string("not a saved table: ") + error.what());
    }
    if (table.name() != "table" || table.attributeOr("version", "") != VERSION) {
        throw std::invalid_argument("not a saved table of version " + std::string(VERSION));
    }
    TableState state;
    state.balance = integer<std::int64_t>(table, "balance");
    state.chipSize = integer<std::uint32_t>(table, "chipSize");
    state.insBet = integer<std::uint32_t>(table, "insBet");
    state.playing = flag(table, "playing");
    state.everPlayed = flag(table, "everPlayed");
    state.currentHand = integer<std::int32_t>(table, "currentHand");
    state.insured = flag(table, "insured");
    state.winnings = integer<std::int64_t>(table, "winnings");
    state.dealer = cardList(table.child("dealer"));
    // Hands are read in the order they were written, which currentHand relies on as it counts from
    // the first.
    for (const Node& hand : table.children("hand")) {
        state.hands.push_back({cardList(hand), integer<std::int64_t>(hand, "stake"), flag(hand, "doubled")});
    }
    const Node shoe = table.child("shoe");
    state.shoe = cardList(shoe);
    state.engine = shoe.text();
    // Comes last because the rules compare fields with each other, such as each stake with the
    // bet, and need them all filled in.
    state.check();
    return state;
}

}  // namespace sim::blackjack
