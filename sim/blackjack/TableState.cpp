/*
 * Saves a table as an XML document and reads it back. toText writes the numbers and flags as
 * attributes of the root and the dealer, hands and shoe as child elements; fromText reads the same
 * names, so a field added to one has to be added to the other. joined and cardList are the two
 * directions for cards, while integer and flag read single values. Malformed XML, missing or
 * malformed numbers and a state that fails the final checks come out as std::invalid_argument.
 */
#include "sim/blackjack/TableState.hpp"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "platform/xml/Document.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "platform/xml/XmlError.hpp"

namespace sim::blackjack {

using platform::xml::ElementBuilder;
using platform::xml::Node;

namespace {

// fromText compares this for equality, so changing it makes tables saved under the old value
// unreadable.
constexpr std::string_view VERSION = "1";

std::string joined(const std::vector<std::int32_t>& cards) {
    std::string text;
    for (const std::int32_t card : cards) {
        // The comma goes in front of a card unless the text is still empty: 3 and 17 give "3,17",
        // and no cards give an empty text.
        text += (text.empty() ? "" : ",") + std::to_string(card);
    }
    return text;
}

// The attribute has to be there and be a number through its last character: "12x" stops early, so
// end falls short of the text and it throws. std::from_chars also reports a value that does not
// fit Integer, so 4294967296 for a std::uint32_t is refused and not wrapped.
template <class Integer>
Integer integer(const Node& node, std::string_view name) {
    const auto text = node.attribute(name);
    Integer value{};
    if (!text) {
        throw std::invalid_argument("<" + std::string(node.name()) + "> lacks " + std::string(name));
    }
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc{} || end != text->data() + text->size()) {
        throw std::invalid_argument("<" + std::string(node.name()) + "> " + std::string(name) + "=\"" +
                                    std::string(*text) + "\" is not a number");
    }
    return value;
}

bool flag(const Node& node, std::string_view name) {
    return integer<int>(node, name) != 0;
}

std::vector<std::int32_t> cardList(const Node& node) {
    std::vector<std::int32_t> cards;
    const std::string_view text = node.attributeOr("cards", "");
    std::size_t start = 0;
    while (start < text.size()) {
        // After the last comma find gives npos, which the minimum turns into the end of the text.
        // For "3,17" the first pass reads 3 and sets start to 2; the second reads 17 up to
        // position 4 and sets start to 5, which ends the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::int32_t card = -1;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, card);
        // A card is 0 to 51. An empty item, as in "3,,17", is an error from std::from_chars and is
        // refused too.
        if (error != std::errc{} || end != text.data() + comma || card < 0 || card >= 52) {
            throw std::invalid_argument("<" + std::string(node.name()) + "> cards=\"" + std::string(text) +
                                        "\" holds something that is not a card");
        }
        cards.push_back(card);
        start = comma + 1;
    }
    return cards;
}

}  // namespace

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
    table.appendChild("dealer").setAttribute("cards", joined(dealer));
    for (const Hand& hand : hands) {
        table.appendChild("hand")
            .setAttribute("cards", joined(hand.cards))
            .setAttribute("stake", std::to_string(hand.stake))
            .setAttribute("doubled", hand.doubled ? "1" : "0");
    }
    table.appendChild("shoe").setAttribute("cards", joined(shoe)).setText(engine);
    return table.toString();
}

TableState TableState::fromText(const std::string& text) {
    Node table;
    try {
        table = platform::xml::Document::parse(text).root();
    } catch (const platform::xml::XmlError& error) {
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
    for (const Node& hand : table.children("hand")) {
        state.hands.push_back({cardList(hand), integer<std::int64_t>(hand, "stake"), flag(hand, "doubled")});
    }
    const Node shoe = table.child("shoe");
    state.shoe = cardList(shoe);
    state.engine = shoe.text();
    // The hand index has to point at a hand, so two hands allow 0 and 1. With no hands the limit
    // is still 1, which lets the default index 0 pass when no round is in play. The size test
    // comes first, so the cast below sees a small number.
    if (state.balance < 0 || state.hands.size() > 2 || (state.playing && state.hands.empty()) ||
        state.currentHand < 0 ||
        state.currentHand >= static_cast<std::int32_t>(std::max<std::size_t>(state.hands.size(), 1))) {
        throw std::invalid_argument("the saved table does not hold together");
    }
    return state;
}

}  // namespace sim::blackjack
