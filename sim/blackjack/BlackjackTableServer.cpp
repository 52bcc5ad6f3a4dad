#include "sim/blackjack/BlackjackTableServer.hpp"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/xml/ElementBuilder.hpp"
#include "sim/blackjack/HandTotals.hpp"
#include "sim/blackjack/TableRules.hpp"
#include "tablegames/silverdeal/statics/BlackJackConstants.hpp"

namespace sim::blackjack {

using brx::corvid::tablegames::silverdeal::statics::BlackJackConstants;
using platform::xml::ElementBuilder;
using platform::xml::Node;

namespace {

// Reshuffle before a round when fewer cards are left than a long round could take.
constexpr std::size_t CUT_CARD = 78;

std::uint64_t randomSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::string joined(const std::vector<std::int32_t>& values) {
    std::string text;
    for (const std::int32_t value : values) {
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

// A hand element holding the listed cards and their codes; `cards` counts the cards, so that the
// placeholder of a hand that holds none (id -1) counts none, and the client shows no result for it.
void handElement(ElementBuilder parent, std::string_view name, int ins, const std::vector<std::int32_t>& ids,
                 const std::vector<std::int32_t>& codes) {
    const auto cards = std::count_if(ids.begin(), ids.end(),
                                     [](std::int32_t id) { return id != BlackJackConstants::NO_CARD; });
    ElementBuilder hand = parent.appendChild(name);
    hand.setAttribute("ins", std::to_string(ins)).setAttribute("cards", std::to_string(cards));
    hand.appendChild("Card").setAttribute("ids", joined(ids)).setAttribute("handTotals", joined(codes));
}

// The whole hand.
void wholeHand(ElementBuilder parent, std::string_view name, int ins, const std::vector<std::int32_t>& cards,
               bool naturalCounts) {
    handElement(parent, name, ins, cards, HandTotals::codesAfterEachCard(cards, naturalCounts));
}

// Only the hand's last card, with the hand's total after it.
void addedCard(ElementBuilder parent, std::string_view name, int ins, const std::vector<std::int32_t>& cards,
               bool naturalCounts) {
    handElement(parent, name, ins, {cards.back()}, {HandTotals::code(cards, naturalCounts)});
}

struct Packet {
    ElementBuilder root;
    ElementBuilder response;
};

Packet packet(std::string_view verb) {
    ElementBuilder root("Packet");
    root.appendChild("Id").setAttribute("verb", verb);
    ElementBuilder response = root.appendChild("Response");
    return {root, response};
}

std::string amount(std::int64_t value) {
    return std::to_string(value);
}

void financial(ElementBuilder response, const TableState& state, std::int64_t winnings) {
    response.appendChild("Financial")
        .setAttribute("chipSize", std::to_string(state.chipSize))
        .setAttribute("insBet", std::to_string(state.insBet))
        .setAttribute("winnings", amount(winnings))
        .setAttribute("balance", amount(state.balance));
}

ElementBuilder player(ElementBuilder response, const TableState& state, std::size_t hands) {
    ElementBuilder element = response.appendChild("Player");
    element.setAttribute("balance", amount(state.balance)).setAttribute("hands", std::to_string(hands));
    return element;
}

void dealer(ElementBuilder response, const std::vector<std::int32_t>& cards) {
    ElementBuilder element = response.appendChild("Dealer");
    if (cards.empty()) {
        handElement(element, "Hand1", 0, {BlackJackConstants::NO_CARD},
                    {BlackJackConstants::BJ_VALUE_UNPLAYED});
    } else {
        wholeHand(element, "Hand1", 0, cards, true);
    }
}

int insFlag(const TableState& state) {
    return state.insured ? 1 : 0;
}

// A decimal amount of minor units, nothing else.
std::optional<std::uint64_t> plainAmount(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool handDone(const TableState::Hand& hand, bool naturalCounts) {
    return HandTotals::best(hand.cards) >= 21 || HandTotals::isBlackjack(hand.cards, naturalCounts);
}

}  // namespace

BlackjackTableServer::BlackjackTableServer(std::shared_ptr<host::Storage> storage, Settings settings)
    : storage_(std::move(storage)), settings_(std::move(settings)), shoe_(settings_.seed.value_or(0)) {
    if (!storage_) {
        throw std::invalid_argument("the blackjack table needs a storage");
    }
    const std::string saved = storage_->loadData(settings_.bucket, settings_.key);
    if (saved.empty()) {
        state_.balance = settings_.startingBalance;
        state_.chipSize = settings_.minBet;
        if (!settings_.seed) {
            shoe_ = Shoe(randomSeed());
        }
        return;
    }
    try {
        state_ = TableState::fromText(saved);
        shoe_ = Shoe::restore(state_.shoe, state_.engine);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error("the saved blackjack table in " + settings_.bucket + "/" + settings_.key +
                                 " cannot be read: " + error.what());
    }
}

Node BlackjackTableServer::answer(const platform::host::PacketRequest& request) {
    TableState next = state_;
    Shoe nextShoe = shoe_;
    working_ = &nextShoe;
    Outcome outcome = dispatch(next, request);
    working_ = nullptr;
    if (!outcome.errorCode.empty()) {
        return errorAnswer(request, outcome);
    }
    if (outcome.changed) {
        next.shoe = nextShoe.remaining();
        next.engine = nextShoe.engineState();
        save(next);
        state_ = std::move(next);
        shoe_ = std::move(nextShoe);
    }
    return outcome.answer;
}

BlackjackTableServer::Outcome BlackjackTableServer::dispatch(TableState& next,
                                                             const platform::host::PacketRequest& request) {
    using C = BlackJackConstants;
    const std::string& verb = request.verb;
    if (verb == C::BLACKJACK_REFRESH_VERB) {
        return refresh(next);
    }
    if (verb == C::BLACKJACK_START_VERB) {
        return start(next, request);
    }
    if (verb == C::BLACKJACK_HIT_VERB || verb == C::BLACKJACK_STAY_VERB || verb == C::BLACKJACK_DOUBLE_VERB ||
        verb == C::BLACKJACK_SPLIT_VERB || verb == C::BLACKJACK_INSURANCE_VERB) {
        if (auto refused = checkAction(next)) {
            return *refused;
        }
    }
    if (verb == C::BLACKJACK_HIT_VERB) {
        return hit(next);
    }
    if (verb == C::BLACKJACK_STAY_VERB) {
        return stay(next);
    }
    if (verb == C::BLACKJACK_DOUBLE_VERB) {
        return doubleDown(next);
    }
    if (verb == C::BLACKJACK_SPLIT_VERB) {
        return split(next);
    }
    if (verb == C::BLACKJACK_INSURANCE_VERB) {
        return insurance(next);
    }
    return refuse("UNKNOWN_VERB", "the table does not know the request \"" + verb + "\"");
}

BlackjackTableServer::Outcome BlackjackTableServer::accepted(Node answer) {
    Outcome outcome;
    outcome.answer = std::move(answer);
    outcome.changed = true;
    return outcome;
}

BlackjackTableServer::Outcome BlackjackTableServer::refuse(std::string code, std::string message) {
    Outcome outcome;
    outcome.errorCode = std::move(code);
    outcome.errorMessage = std::move(message);
    return outcome;
}

Node BlackjackTableServer::errorAnswer(const platform::host::PacketRequest& request,
                                       const Outcome& outcome) const {
    Packet answer = packet(ERROR_VERB);
    answer.response.appendChild("Error")
        .setAttribute("code", outcome.errorCode)
        .setAttribute("request", request.verb)
        .setAttribute("message", outcome.errorMessage);
    answer.response.appendChild("Financial").setAttribute("balance", amount(state_.balance));
    return answer.root.node();
}

std::optional<BlackjackTableServer::Outcome> BlackjackTableServer::checkAction(
    const TableState& state) const {
    if (!state.playing) {
        return refuse("NO_ROUND", "no round is in play");
    }
    return std::nullopt;
}

BlackjackTableServer::Outcome BlackjackTableServer::refresh(const TableState& state) const {
    Packet answer = packet(BlackJackConstants::BLACKJACK_REFRESH_VERB);
    const bool split = state.split();
    const bool doubled = !state.hands.empty() && state.hands.front().doubled;
    std::int32_t currentHand = state.playing ? state.currentHand : BlackJackConstants::DEALER_HAND;
    ElementBuilder hands = player(answer.response, state, state.everPlayed ? state.hands.size() : 0);
    if (!state.everPlayed) {
        handElement(hands, "Hand1", 0, {BlackJackConstants::NO_CARD},
                    {BlackJackConstants::BJ_VALUE_UNPLAYED});
    } else {
        wholeHand(hands, "Hand1", insFlag(state), state.hands[0].cards, !split);
        if (split) {
            wholeHand(hands, "Hand2", 0, state.hands[1].cards, false);
        }
    }
    ElementBuilder config = answer.response.appendChild("GameConfig");
    config.setAttribute("maxBet", std::to_string(settings_.maxBet))
        .setAttribute("minBet", std::to_string(settings_.minBet))
        .setAttribute("minInc", std::to_string(settings_.minInc));
    config.appendChild("Rules")
        .setAttribute("currentHand", std::to_string(currentHand))
        .setAttribute("hasDoubled", doubled ? "true" : "false")
        .setAttribute("hasSplit", split ? "true" : "false")
        .setAttribute("hasSurrendered", "false");
    dealer(answer.response, state.everPlayed ? state.dealer : std::vector<std::int32_t>{});
    financial(answer.response, state, state.playing ? 0 : state.winnings);
    Outcome outcome;
    outcome.answer = answer.root.node();
    return outcome;
}

BlackjackTableServer::Outcome BlackjackTableServer::start(TableState& next,
                                                          const platform::host::PacketRequest& request) {
    if (next.playing) {
        return refuse("ROUND_IN_PROGRESS", "a round is in play; it must be finished first");
    }
    const std::string_view text = request.body.child("Financial").attributeOr("chipSize", "");
    const auto bet = plainAmount(text);
    if (!bet) {
        return refuse("BAD_BET", "the bet \"" + std::string(text) + "\" is not an amount");
    }
    if (*bet == 0 || *bet < settings_.minBet) {
        return refuse("BET_BELOW_MINIMUM", "the bet " + std::to_string(*bet) +
                                               " is below the table minimum " +
                                               std::to_string(settings_.minBet));
    }
    if (*bet > settings_.maxBet) {
        return refuse("BET_ABOVE_MAXIMUM", "the bet " + std::to_string(*bet) +
                                               " is above the table maximum " +
                                               std::to_string(settings_.maxBet));
    }
    if (settings_.minInc > 0 && *bet % settings_.minInc != 0) {
        return refuse("BET_NOT_A_STEP", "the bet " + std::to_string(*bet) + " is not a multiple of " +
                                            std::to_string(settings_.minInc));
    }
    if (static_cast<std::int64_t>(*bet) > next.balance) {
        return refuse("INSUFFICIENT_FUNDS",
                      "the bet " + std::to_string(*bet) + " is above the balance " + amount(next.balance));
    }
    working_->ensure(CUT_CARD);
    const auto stake = static_cast<std::uint32_t>(*bet);
    next.balance -= stake;
    next.chipSize = stake;
    next.insBet = 0;
    next.insured = false;
    next.playing = true;
    next.everPlayed = true;
    next.currentHand = 0;
    next.winnings = 0;
    next.hands = {TableState::Hand{{}, stake, false}};
    next.dealer.clear();
    next.hands[0].cards.push_back(draw());
    next.dealer.push_back(draw());
    next.hands[0].cards.push_back(draw());

    Packet answer = packet(BlackJackConstants::BLACKJACK_START_VERB);
    wholeHand(player(answer.response, next, 1), "Hand1", 0, next.hands[0].cards, true);
    dealer(answer.response, next.dealer);
    answer.response.appendChild("Financial")
        .setAttribute("chipSize", std::to_string(stake))
        .setAttribute("balance", amount(next.balance));
    return accepted(answer.root.node());
}

BlackjackTableServer::Outcome BlackjackTableServer::hit(TableState& next) {
    const bool split = next.split();
    TableState::Hand& hand = next.hands[static_cast<std::size_t>(next.currentHand)];
    if (handDone(hand, !split)) {
        return refuse("ACTION_NOT_ALLOWED", "the hand in play takes no more cards");
    }
    hand.cards.push_back(draw());
    const bool bust = HandTotals::best(hand.cards) > 21;
    if (bust && (!split || next.currentHand == 1)) {
        return finishRound(next, BlackJackConstants::BLACKJACK_HITSTAY_VERB, true);
    }
    if (bust) {
        // Hand 1 of a split is over: hand 2 takes its second card and comes into play.
        TableState::Hand& second = next.hands[1];
        second.cards.push_back(draw());
        next.currentHand = 1;
        Packet answer = packet(BlackJackConstants::BLACKJACK_HITSTAYSPLIT_VERB);
        ElementBuilder hands = player(answer.response, next, 2);
        addedCard(hands, "Hand1", insFlag(next), hand.cards, false);
        addedCard(hands, "Hand2", 0, second.cards, false);
        return accepted(answer.root.node());
    }
    // The card is named Hand1 whichever hand takes it.
    Packet answer = packet(BlackJackConstants::BLACKJACK_HIT_VERB);
    addedCard(player(answer.response, next, next.hands.size()), "Hand1",
              next.currentHand == 0 ? insFlag(next) : 0, hand.cards, !split);
    return accepted(answer.root.node());
}

BlackjackTableServer::Outcome BlackjackTableServer::stay(TableState& next) {
    if (next.split() && next.currentHand == 0) {
        TableState::Hand& second = next.hands[1];
        second.cards.push_back(draw());
        next.currentHand = 1;
        Packet answer = packet(BlackJackConstants::BLACKJACK_STAYSPLIT_VERB);
        // Hand 2's second card, under the name Hand1.
        addedCard(player(answer.response, next, 2), "Hand1", 0, second.cards, false);
        return accepted(answer.root.node());
    }
    return finishRound(next, BlackJackConstants::BLACKJACK_STAY_VERB, false);
}

BlackjackTableServer::Outcome BlackjackTableServer::doubleDown(TableState& next) {
    TableState::Hand& hand = next.hands[0];
    const std::int32_t code = HandTotals::code(hand.cards, true);
    // Total codes 1 to 20 are the hard totals 2 to 21; soft totals have codes of their own.
    const auto hardCode = [](int total) { return total - 1; };
    static_assert(!TableRules::DOUBLE_AFTER_SPLIT, "a double is played on hand 1 alone");
    if (next.split() || hand.cards.size() != 2 ||
        code < hardCode(TableRules::DOUBLE_FROM) || code > hardCode(TableRules::DOUBLE_TO)) {
        return refuse("ACTION_NOT_ALLOWED", "a double needs two cards of hard 9, 10 or 11 and no split");
    }
    if (hand.stake > next.balance) {
        return refuse("INSUFFICIENT_FUNDS", "the double's stake " + amount(hand.stake) +
                                                " is above the balance " + amount(next.balance));
    }
    next.balance -= hand.stake;
    hand.stake *= 2;
    hand.doubled = true;
    hand.cards.push_back(draw());
    return finishRound(next, BlackJackConstants::BLACKJACK_DOUBLE_VERB, true);
}

BlackjackTableServer::Outcome BlackjackTableServer::split(TableState& next) {
    TableState::Hand& hand = next.hands[0];
    static_assert(TableRules::SPLITS == 1, "the table plays at most two hands");
    if (next.split() || hand.cards.size() != 2 ||
        hand.cards[0] % BlackJackConstants::CARDS_PER_SUIT !=
            hand.cards[1] % BlackJackConstants::CARDS_PER_SUIT) {
        return refuse("ACTION_NOT_ALLOWED", "a split needs a pair of one face and no split before");
    }
    if (hand.stake > next.balance) {
        return refuse("INSUFFICIENT_FUNDS", "the split's stake " + amount(hand.stake) +
                                                " is above the balance " + amount(next.balance));
    }
    next.balance -= hand.stake;
    TableState::Hand second{{hand.cards[1]}, hand.stake, false};
    hand.cards[1] = draw();
    next.hands.push_back(second);
    next.currentHand = 0;

    Packet answer = packet(BlackJackConstants::BLACKJACK_SPLIT_VERB);
    ElementBuilder hands = player(answer.response, next, 2);
    addedCard(hands, "Hand1", insFlag(next), next.hands[0].cards, false);
    wholeHand(hands, "Hand2", 0, next.hands[1].cards, false);
    return accepted(answer.root.node());
}

BlackjackTableServer::Outcome BlackjackTableServer::insurance(TableState& next) {
    const TableState::Hand& hand = next.hands[0];
    const bool aceUp = next.dealer.size() == 1 && HandTotals::pointsOf(next.dealer[0]) == 1;
    if (next.split() || next.currentHand != 0 || hand.cards.size() != 2 || !aceUp || next.insured) {
        return refuse("ACTION_NOT_ALLOWED",
                      "insurance is offered only on the first two cards against an ace");
    }
    const std::uint32_t stake = next.chipSize / 2;
    if (stake > next.balance) {
        return refuse("INSUFFICIENT_FUNDS", "the insurance stake " + std::to_string(stake) +
                                                " is above the balance " + amount(next.balance));
    }
    next.balance -= stake;
    next.insBet = stake;
    next.insured = true;
    Packet answer = packet(BlackJackConstants::BLACKJACK_INSURANCE_VERB);
    answer.response.appendChild("Financial")
        .setAttribute("insBet", std::to_string(stake))
        .setAttribute("balance", amount(next.balance));
    return accepted(answer.root.node());
}

BlackjackTableServer::Outcome BlackjackTableServer::finishRound(TableState& next, std::string_view verb,
                                                                bool playerCards) {
    const bool split = next.split();
    bool dealerPlays = false;
    for (const TableState::Hand& hand : next.hands) {
        dealerPlays = dealerPlays ||
                      (HandTotals::best(hand.cards) <= 21 && !HandTotals::isBlackjack(hand.cards, !split));
    }
    // No hole card: the dealer's second card comes now; it plays on only for a hand still standing.
    next.dealer.push_back(draw());
    while (dealerPlays && HandTotals::best(next.dealer) < TableRules::DEALER_STANDS_ON) {
        next.dealer.push_back(draw());
    }
    const bool dealerBlackjack = HandTotals::isBlackjack(next.dealer, true);
    const std::int32_t dealerTotal = HandTotals::best(next.dealer);
    std::int64_t winnings = next.insured && dealerBlackjack
                                ? TableRules::paidBack(next.insBet, TableRules::INSURANCE_PAYS)
                                : 0;
    for (const TableState::Hand& hand : next.hands) {
        const std::int32_t total = HandTotals::best(hand.cards);
        if (total > 21) {
            continue;
        }
        if (HandTotals::isBlackjack(hand.cards, !split)) {
            winnings += dealerBlackjack ? hand.stake : TableRules::paidBack(hand.stake, TableRules::BLACKJACK_PAYS);
        } else if (dealerBlackjack || (dealerTotal <= 21 && dealerTotal > total)) {
            continue;
        } else if (dealerTotal > 21 || total > dealerTotal) {
            winnings += TableRules::paidBack(hand.stake, TableRules::WIN_PAYS);
        } else {
            winnings += hand.stake;
        }
    }
    next.balance += winnings;
    next.winnings = winnings;
    next.playing = false;

    Packet answer = packet(verb);
    dealer(answer.response, next.dealer);
    financial(answer.response, next, winnings);
    const TableState::Hand& last = next.hands[static_cast<std::size_t>(next.currentHand)];
    if (split) {
        // After a split only a card that hand 2 took travels, under the name Hand1.
        if (playerCards) {
            addedCard(player(answer.response, next, 2), "Hand1", 0, last.cards, false);
        }
    } else if (playerCards) {
        addedCard(player(answer.response, next, 1), "Hand1", insFlag(next), last.cards, true);
    } else {
        wholeHand(player(answer.response, next, 1), "Hand1", insFlag(next), last.cards, true);
    }
    return accepted(answer.root.node());
}

std::int32_t BlackjackTableServer::draw() {
    return working_->draw();
}

void BlackjackTableServer::save(const TableState& next) {
    storage_->saveData(settings_.bucket, settings_.key, next.toText());
}

}  // namespace sim::blackjack
