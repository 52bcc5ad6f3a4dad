/*
 * Plays one player's blackjack table by turning each request into an answer tree and a new saved
 * state. A request is worked out on copies of the table and the shoe. The verb's handler changes
 * the copies and builds the answer, and the copies replace the members only after the store has
 * accepted the new text. Refusals travel back as an outcome with an error code and become an
 * "Error" answer, while the copies are dropped. Stakes leave the balance when they are placed, and
 * the end of the round adds back whatever the hands are owed, stakes included. Construction loads,
 * takes over or creates the table, and saves it if the table's own store was empty.
 */
#include "sim/blackjack/BlackjackTableServer.hpp"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/xml/ElementBuilder.hpp"
#include "sim/blackjack/HandTotals.hpp"
#include "sim/blackjack/TableRules.hpp"

namespace sim::blackjack {

using platform::xml::ElementBuilder;
using platform::xml::Node;

namespace {

// Reshuffle before a round when fewer cards are left than a long round could take.
constexpr std::size_t CUT_CARD = 78;

// Joins two draws of the device into one 64-bit seed, the first shifted into the upper half.
std::uint64_t randomSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Gives "3,17,40" for 3, 17 and 40. The comma goes in front of a value once the text holds
// something, so one value has no comma and an empty list gives an empty string.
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
                                     [](std::int32_t id) { return id != protocol::NO_CARD; });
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

// An answer being built. Handlers fill `response` but hand out `root.node()`, so the code relies
// on copied builders still writing into the same tree.
struct Packet {
    ElementBuilder root;
    ElementBuilder response;
};

// Starts the common shape of the answers: a Packet with an Id naming the verb, then a Response for
// the handler to fill.
Packet packet(std::string_view verb) {
    ElementBuilder root("Packet");
    root.appendChild("Id").setAttribute("verb", verb);
    ElementBuilder response = root.appendChild("Response");
    return {root, response};
}

std::string amount(std::int64_t value) {
    return std::to_string(value);
}

// Reads the balance from `state`, so call it after the round's money has been booked. `winnings`
// is passed separately because a refresh during play reports 0.
void financial(ElementBuilder response, const TableState& state, std::int64_t winnings) {
    response.appendChild("Financial")
        .setAttribute("chipSize", std::to_string(state.chipSize))
        .setAttribute("insBet", std::to_string(state.insBet))
        .setAttribute("winnings", amount(winnings))
        .setAttribute("balance", amount(state.balance));
}

// `hands` is the number to report, not a count taken from `state`: a refresh before the first
// round passes 0 and still adds a placeholder hand to the returned element.
ElementBuilder player(ElementBuilder response, const TableState& state, std::size_t hands) {
    ElementBuilder element = response.appendChild("Player");
    element.setAttribute("balance", amount(state.balance)).setAttribute("hands", std::to_string(hands));
    return element;
}

// An empty list stands for a table that has not played yet and gives the placeholder card. The
// dealer's hand never comes from a split, so a natural always counts for it.
void dealer(ElementBuilder response, const std::vector<std::int32_t>& cards) {
    ElementBuilder element = response.appendChild("Dealer");
    if (cards.empty()) {
        handElement(element, "Hand1", 0, {protocol::NO_CARD},
                    {protocol::TOTAL_UNPLAYED});
    } else {
        wholeHand(element, "Hand1", 0, cards, true);
    }
}

// Callers pass this for hand 1 alone; hand 2 of a split and the dealer's hand are written with 0.
int insFlag(const TableState& state) {
    return state.insured ? 1 : 0;
}

// A decimal amount of minor units, nothing else.
std::optional<std::uint64_t> plainAmount(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All three tests are needed. Parsing stops at the first character that is not a digit, so
    // "12.5" reads 12 and is caught by the end test, while "-5" and a number too large for 64 bits
    // are caught by the error code.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A hand that is bust, stands at 21 or is a natural takes no more cards. This does not end the
// round by itself: the player still has to stay.
bool handDone(const TableState::Hand& hand, bool naturalCounts) {
    return HandTotals::best(hand.cards) >= 21 || HandTotals::isBlackjack(hand.cards, naturalCounts);
}

}  // namespace

// With a maximum bet of 50000 this is 100000 below the most an answer carries. The constructor
// accepts balances above this value, and `start` then refuses the bets whose gain would not fit.
std::int64_t BlackjackTableServer::largestStartingBalance(const Settings& settings) noexcept {
    return protocol::MAX_AMOUNT - largestGain(settings.maxBet);
}

// The shoe is seeded from `settings_`, not from the parameter, which has been moved from by then;
// this works because `settings_` is declared before `shoe_`. The seed 0 used when none is set is
// only a filler, since `open` then replaces the shoe.
BlackjackTableServer::BlackjackTableServer(std::shared_ptr<host::Storage> store, Settings settings,
                                           std::shared_ptr<host::Storage> formerStore)
    : storage_(std::move(store)), settings_(std::move(settings)), shoe_(settings_.seed.value_or(0)) {
    if (!storage_) {
        throw std::invalid_argument("the blackjack table needs a store");
    }
    // `open` ends by emptying the former copy. If both pointers named one store, that would wipe
    // the table just loaded or saved.
    if (storage_ == formerStore) {
        throw std::invalid_argument("the blackjack table's store must not be the host's storage");
    }
    if (settings_.startingBalance < 0 || settings_.startingBalance > protocol::MAX_AMOUNT) {
        throw std::invalid_argument("a starting balance of " + amount(settings_.startingBalance) +
                                    " is outside what an answer carries");
    }
    // The former store is needed only while opening, so a plain pointer is passed and not kept. It
    // is null when there is nothing to take over.
    open(formerStore.get());
}

// `store` is a prefix that brings its own separator: "the host's storage, " gives "the saved
// blackjack table in the host's storage, blackjack-table/state" with the default settings, and an
// empty prefix leaves just the bucket and key.
std::string BlackjackTableServer::where(std::string_view store) const {
    return "the saved blackjack table in " + std::string(store) + settings_.bucket + "/" + settings_.key;
}

// Nothing is written until the saved text has been read and the shoe rebuilt, so a failure there
// leaves both stores untouched.
void BlackjackTableServer::open(host::Storage* formerStore) {
    stored_ = storage_->loadData(settings_.bucket, settings_.key);
    const std::string former = formerStore ? formerStore->loadData(settings_.bucket, settings_.key) : "";
    // The table's own store wins. A former copy beside it is not read as a table, only emptied at
    // the end.
    const bool migrating = stored_.empty() && !former.empty();
    const std::string& saved = migrating ? former : stored_;
    if (saved.empty()) {
        // The minimum bet serves as the chip size until the first bet, so a refresh has a value to
        // show.
        state_.balance = settings_.startingBalance;
        state_.chipSize = settings_.minBet;
        // With a seed set, the constructor has already built the right shoe.
        if (!settings_.seed) {
            shoe_ = Shoe(randomSeed());
        }
    } else {
        try {
            state_ = TableState::fromText(saved);
            // The shoe needs both the cards left and the engine's state to go on exactly where it
            // stopped.
            shoe_ = Shoe::restore(state_.shoe, state_.engine);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(where(migrating ? "the host's storage, " : "") + " cannot be read: " +
                                     error.what());
        }
    }
    if (migrating) {
        // The module could read the former copy, the order of the shoe and the engine's state
        // included: the cards left are shuffled again by a fresh engine.
        shoe_ = Shoe::reshuffle(state_.shoe, settings_.seed.value_or(randomSeed()));
    }
    // True for a new table and for one taken over, as neither is in the table's own store yet. The
    // shoe is copied into the state first because `save` writes only the state.
    if (stored_.empty()) {
        state_.shoe = shoe_.remaining();
        state_.engine = shoe_.engineState();
        if (auto refused = save(state_)) {
            throw std::runtime_error("the blackjack table cannot be kept: " + refused->errorMessage);
        }
    }
    // Emptied only after the table is in its own store. If the program stops between the two
    // writes, the next start finds both copies, uses the table's own and empties the former one
    // then.
    if (!former.empty()) {
        formerStore->saveData(settings_.bucket, settings_.key, "");
    }
}

// Works like a transaction: handlers see only `next` and the shoe behind `working_`, so a refusal
// or a failed save needs no undoing.
Node BlackjackTableServer::answer(const platform::host::PacketRequest& request) {
    TableState next = state_;
    Shoe nextShoe = shoe_;
    // Handlers draw through this pointer. It points to a local shoe, so it is cleared before that
    // shoe goes out of scope.
    working_ = &nextShoe;
    Outcome outcome = dispatch(next, request);
    working_ = nullptr;
    if (!outcome.errorCode.empty()) {
        return errorAnswer(request, outcome);
    }
    // A refresh leaves `changed` false and so writes nothing to the store.
    if (outcome.changed) {
        // `next` still carries the shoe of the previous request. Without these two lines the saved
        // table would deal the same cards again after a restart.
        next.shoe = nextShoe.remaining();
        next.engine = nextShoe.engineState();
        // A failed save also takes back the cards drawn for this request, as they came from the
        // copied shoe.
        if (const auto refused = save(next)) {
            return errorAnswer(request, *refused);
        }
        state_ = std::move(next);
        shoe_ = std::move(nextShoe);
    }
    return outcome.answer;
}

BlackjackTableServer::Outcome BlackjackTableServer::dispatch(TableState& next,
                                                             const platform::host::PacketRequest& request) {
    namespace P = protocol;
    const std::string& verb = request.verb;
    if (verb == P::REFRESH) {
        return refresh(next);
    }
    if (verb == P::START) {
        return start(next, request);
    }
    // These handlers index `next.hands` without testing its size, so they must be reached only
    // while a round is in play. A new verb that acts on a hand belongs in this list too.
    if (verb == P::HIT || verb == P::STAY || verb == P::DOUBLE || verb == P::SPLIT || verb == P::INSURANCE) {
        if (auto refused = checkAction(next)) {
            return *refused;
        }
    }
    if (verb == P::HIT) {
        return hit(next);
    }
    if (verb == P::STAY) {
        return stay(next);
    }
    if (verb == P::DOUBLE) {
        return doubleDown(next);
    }
    if (verb == P::SPLIT) {
        return split(next);
    }
    if (verb == P::INSURANCE) {
        return insurance(next);
    }
    // An unknown verb is answered with an error rather than an exception, so the table stays
    // usable.
    return refuse(P::UNKNOWN_VERB, "the table does not know the request \"" + verb + "\"");
}

BlackjackTableServer::Outcome BlackjackTableServer::accepted(Node answer) {
    Outcome outcome;
    outcome.answer = std::move(answer);
    outcome.changed = true;
    return outcome;
}

// `answer` recognises a refusal by its code not being empty, so `code` must hold text.
BlackjackTableServer::Outcome BlackjackTableServer::refuse(std::string_view code, std::string message) {
    Outcome outcome;
    outcome.errorCode = code;
    outcome.errorMessage = std::move(message);
    return outcome;
}

// The balance comes from `state_`, the table as last kept, and not from the dropped copy, so the
// client sees no stake deducted for a request that failed.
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

// An empty result means the action may go on; the handlers add their own conditions.
std::optional<BlackjackTableServer::Outcome> BlackjackTableServer::checkAction(
    const TableState& state) const {
    if (!state.playing) {
        return refuse(protocol::NO_ROUND, "no round is in play");
    }
    return std::nullopt;
}

// Rebuilds the whole view from the state, for a round in play as well as for one that is over,
// whose cards stay in the state until the next bet.
BlackjackTableServer::Outcome BlackjackTableServer::refresh(const TableState& state) const {
    Packet answer = packet(protocol::REFRESH);
    const bool split = state.split();
    // Looking at hand 1 is enough, since a double is refused after a split.
    const bool doubled = !state.hands.empty() && state.hands.front().doubled;
    // Between rounds no player hand is to act, so the dealer's number is reported in place of the
    // stored one.
    std::int32_t currentHand = state.playing ? state.currentHand : protocol::DEALER_HAND;
    ElementBuilder hands = player(answer.response, state, state.everPlayed ? state.hands.size() : 0);
    if (!state.everPlayed) {
        handElement(hands, "Hand1", 0, {protocol::NO_CARD},
                    {protocol::TOTAL_UNPLAYED});
    } else {
        // A two-card 21 is a natural only in a hand that was not split, hence `!split` here and
        // false for hand 2.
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

// Checks the bet from its form to its limits, then takes the stake and deals. The round stays open
// even when the first two cards are a blackjack: it is paid when the player stays.
BlackjackTableServer::Outcome BlackjackTableServer::start(TableState& next,
                                                          const platform::host::PacketRequest& request) {
    if (next.playing) {
        return refuse(protocol::ROUND_IN_PROGRESS, "a round is in play; it must be finished first");
    }
    const std::string_view text = request.body.child("Financial").attributeOr("chipSize", "");
    const auto bet = plainAmount(text);
    if (!bet) {
        return refuse(protocol::BAD_BET, "the bet \"" + std::string(text) + "\" is not an amount");
    }
    // The test for zero matters when the table minimum is set to 0, which would otherwise let an
    // empty bet through.
    if (*bet == 0 || *bet < settings_.minBet) {
        return refuse(protocol::BET_BELOW_MINIMUM, "the bet " + std::to_string(*bet) +
                                               " is below the table minimum " +
                                               std::to_string(settings_.minBet));
    }
    // This bound also protects the conversions below: a bet that passes fits the 32 bits of
    // `maxBet`.
    if (*bet > settings_.maxBet) {
        return refuse(protocol::BET_ABOVE_MAXIMUM, "the bet " + std::to_string(*bet) +
                                               " is above the table maximum " +
                                               std::to_string(settings_.maxBet));
    }
    // A step of 0 means no step rule and must skip the division. With a step of 25, 125 passes and
    // 110 leaves 10 and is refused.
    if (settings_.minInc > 0 && *bet % settings_.minInc != 0) {
        return refuse(protocol::BET_NOT_A_STEP, "the bet " + std::to_string(*bet) + " is not a multiple of " +
                                            std::to_string(settings_.minInc));
    }
    if (static_cast<std::int64_t>(*bet) > next.balance) {
        return refuse(protocol::INSUFFICIENT_FUNDS,
                      "the bet " + std::to_string(*bet) + " is above the balance " + amount(next.balance));
    }
    // Tested against the balance before the stake is taken, because the gain is net: a bet of 100
    // that is doubled and won takes 200 and returns 400, so 200 is the most it adds.
    if (next.balance + largestGain(static_cast<std::int64_t>(*bet)) > protocol::MAX_AMOUNT) {
        return refuse(protocol::BALANCE_LIMIT, "the bet " + std::to_string(*bet) + " could take the balance " +
                                                   amount(next.balance) + " past " +
                                                   amount(protocol::MAX_AMOUNT) + ", the most an answer carries");
    }
    // Done only here, so the shoe is topped up between rounds and not between the cards of a hand.
    working_->ensure(CUT_CARD);
    const auto stake = static_cast<std::uint32_t>(*bet);
    // The stake leaves the balance now. `finishRound` must therefore pay back stake plus gain for
    // a win, the stake for a tie and nothing for a loss.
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
    // Player, dealer, player: the order decides which card of a seeded shoe goes to whom. The
    // dealer keeps a single card until `finishRound`.
    next.hands[0].cards.push_back(draw());
    next.dealer.push_back(draw());
    next.hands[0].cards.push_back(draw());

    Packet answer = packet(protocol::START);
    wholeHand(player(answer.response, next, 1), "Hand1", 0, next.hands[0].cards, true);
    dealer(answer.response, next.dealer);
    answer.response.appendChild("Financial")
        .setAttribute("chipSize", std::to_string(stake))
        .setAttribute("balance", amount(next.balance));
    return accepted(answer.root.node());
}

// Has three outcomes: the round ends on a bust of the last hand, play moves to hand 2 on a bust of
// a split's first hand, or the same hand goes on.
BlackjackTableServer::Outcome BlackjackTableServer::hit(TableState& next) {
    const bool split = next.split();
    TableState::Hand& hand = next.hands[static_cast<std::size_t>(next.currentHand)];
    if (handDone(hand, !split)) {
        return refuse(protocol::ACTION_NOT_ALLOWED, "the hand in play takes no more cards");
    }
    hand.cards.push_back(draw());
    const bool bust = HandTotals::best(hand.cards) > 21;
    // An unsplit hand, or hand 2 of a split, is the last to play, so its bust settles the round.
    if (bust && (!split || next.currentHand == 1)) {
        return finishRound(next, protocol::HIT_STAY, true);
    }
    if (bust) {
        // Hand 1 of a split is over: hand 2 takes its second card and comes into play.
        TableState::Hand& second = next.hands[1];
        // Hand 2 has held one card since the split. This draw comes after the card that broke hand
        // 1, and `stay` makes the same draw when hand 1 stops without a bust.
        second.cards.push_back(draw());
        next.currentHand = 1;
        Packet answer = packet(protocol::HIT_STAY_SPLIT);
        ElementBuilder hands = player(answer.response, next, 2);
        addedCard(hands, "Hand1", insFlag(next), hand.cards, false);
        addedCard(hands, "Hand2", 0, second.cards, false);
        return accepted(answer.root.node());
    }
    // The card is named Hand1 whichever hand takes it.
    Packet answer = packet(protocol::HIT);
    addedCard(player(answer.response, next, next.hands.size()), "Hand1",
              next.currentHand == 0 ? insFlag(next) : 0, hand.cards, !split);
    return accepted(answer.root.node());
}

// Staying on hand 1 of a split only moves play on. In the other cases it ends the round, and false
// tells `finishRound` that the player took no card.
BlackjackTableServer::Outcome BlackjackTableServer::stay(TableState& next) {
    if (next.split() && next.currentHand == 0) {
        TableState::Hand& second = next.hands[1];
        second.cards.push_back(draw());
        next.currentHand = 1;
        Packet answer = packet(protocol::STAY_SPLIT);
        // Hand 2's second card, under the name Hand1.
        addedCard(player(answer.response, next, 2), "Hand1", 0, second.cards, false);
        return accepted(answer.root.node());
    }
    return finishRound(next, protocol::STAY, false);
}

// Takes the second stake, draws exactly one card and settles the round in the same request.
BlackjackTableServer::Outcome BlackjackTableServer::doubleDown(TableState& next) {
    TableState::Hand& hand = next.hands[0];
    const std::int32_t code = HandTotals::code(hand.cards, true);
    // Total codes 1 to 20 are the hard totals 2 to 21 (TOTAL_HARD9 is 8); soft totals have codes of their own.
    const auto hardCode = [](int total) { return protocol::TOTAL_HARD9 + total - 9; };
    static_assert(!TableRules::DOUBLE_AFTER_SPLIT, "a double is played on hand 1 alone");
    // The limits are codes, not totals: hard 9 to 11 are the codes 8 to 10. So 6 and 5 (code 10)
    // may double, 6 and 6 (code 11) may not, and a soft total falls outside the range.
    if (next.split() || hand.cards.size() != 2 || code < hardCode(TableRules::DOUBLE_FROM) ||
        code > hardCode(TableRules::DOUBLE_TO)) {
        return refuse(protocol::ACTION_NOT_ALLOWED, "a double needs two cards of hard 9, 10 or 11 and no split");
    }
    if (hand.stake > next.balance) {
        return refuse(protocol::INSUFFICIENT_FUNDS, "the double's stake " + amount(hand.stake) +
                                                " is above the balance " + amount(next.balance));
    }
    // The balance must be charged before the stake is doubled, or it would lose two stakes. With a
    // stake of 100, 100 more is taken, the hand then stands for 200 and a win pays back 400.
    next.balance -= hand.stake;
    hand.stake *= 2;
    hand.doubled = true;
    hand.cards.push_back(draw());
    return finishRound(next, protocol::DOUBLE, true);
}

// Moves the second card to a new hand with an equal stake and gives hand 1 a replacement. Hand 2
// waits with one card until hand 1 is over.
BlackjackTableServer::Outcome BlackjackTableServer::split(TableState& next) {
    TableState::Hand& hand = next.hands[0];
    static_assert(TableRules::SPLITS == 1, "the table plays at most two hands");
    // The remainder drops the suit and leaves the face, so two sevens of different suits pair, but
    // a ten and a king do not, although both count ten.
    if (next.split() || hand.cards.size() != 2 ||
        hand.cards[0] % protocol::CARDS_PER_SUIT !=
            hand.cards[1] % protocol::CARDS_PER_SUIT) {
        return refuse(protocol::ACTION_NOT_ALLOWED, "a split needs a pair of one face and no split before");
    }
    if (hand.stake > next.balance) {
        return refuse(protocol::INSUFFICIENT_FUNDS, "the split's stake " + amount(hand.stake) +
                                                " is above the balance " + amount(next.balance));
    }
    next.balance -= hand.stake;
    // The card must be copied out before the next line overwrites its place.
    TableState::Hand second{{hand.cards[1]}, hand.stake, false};
    hand.cards[1] = draw();
    // Adding to the vector may move its hands, so the reference `hand` must not be used from here
    // on; the lines below go through `next.hands`.
    next.hands.push_back(second);
    next.currentHand = 0;

    Packet answer = packet(protocol::SPLIT);
    ElementBuilder hands = player(answer.response, next, 2);
    // For hand 1 only the replacement card is sent, while the whole of hand 2 is the single card
    // moved over.
    addedCard(hands, "Hand1", insFlag(next), next.hands[0].cards, false);
    wholeHand(hands, "Hand2", 0, next.hands[1].cards, false);
    return accepted(answer.root.node());
}

BlackjackTableServer::Outcome BlackjackTableServer::insurance(TableState& next) {
    const TableState::Hand& hand = next.hands[0];
    // The dealer holds one card for as long as the player acts, and a card worth 1 point is an
    // ace.
    const bool aceUp = next.dealer.size() == 1 && HandTotals::pointsOf(next.dealer[0]) == 1;
    if (next.split() || next.currentHand != 0 || hand.cards.size() != 2 || !aceUp || next.insured) {
        return refuse(protocol::ACTION_NOT_ALLOWED,
                      "insurance is offered only on the first two cards against an ace");
    }
    // Half the original bet, rounded down: a bet of 125 gives a stake of 62.
    const std::uint32_t stake = next.chipSize / 2;
    if (stake > next.balance) {
        return refuse(protocol::INSUFFICIENT_FUNDS, "the insurance stake " + std::to_string(stake) +
                                                " is above the balance " + amount(next.balance));
    }
    next.balance -= stake;
    next.insBet = stake;
    next.insured = true;
    Packet answer = packet(protocol::INSURANCE);
    answer.response.appendChild("Financial")
        .setAttribute("insBet", std::to_string(stake))
        .setAttribute("balance", amount(next.balance));
    return accepted(answer.root.node());
}

// Settles a round in a fixed order: dealer's cards, insurance, each hand, balance, then the
// answer, which reads the updated state. The callers reach it only with the last hand in play.
BlackjackTableServer::Outcome BlackjackTableServer::finishRound(TableState& next, std::string_view verb,
                                                                bool playerCards) {
    const bool split = next.split();
    bool dealerPlays = false;
    // The dealer needs to draw up to its total only if some hand is neither bust nor a natural,
    // because the others are settled without comparing totals.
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
    // Insurance is settled apart from the hands, so it pays even if they all lost. At 2 to 1 a
    // stake of 50 brings back 150.
    std::int64_t winnings = next.insured && dealerBlackjack
                                ? TableRules::paidBack(next.insBet, TableRules::INSURANCE_PAYS)
                                : 0;
    for (const TableState::Hand& hand : next.hands) {
        const std::int32_t total = HandTotals::best(hand.cards);
        // Comes first because a bust hand loses even when the dealer goes bust as well. Its stake
        // was taken earlier, so nothing is left to book.
        if (total > 21) {
            continue;
        }
        if (HandTotals::isBlackjack(hand.cards, !split)) {
            // Two blackjacks tie and return the stake. Otherwise a bet of 100 at 3 to 2 brings
            // back 250.
            winnings += dealerBlackjack ? hand.stake : TableRules::paidBack(hand.stake, TableRules::BLACKJACK_PAYS);
        } else if (dealerBlackjack || (dealerTotal <= 21 && dealerTotal > total)) {
            // A dealer's blackjack beats every hand that is not a natural, including a 21 of three
            // cards or one made after a split; comparing totals alone would call that a tie.
            continue;
        } else if (dealerTotal > 21 || total > dealerTotal) {
            winnings += TableRules::paidBack(hand.stake, TableRules::WIN_PAYS);
        } else {
            winnings += hand.stake;
        }
    }
    // `winnings` includes returned stakes, so it is not the profit: for a split at 100 a hand with
    // one hand won and one lost it is 200, and the balance ends where it was before the bet.
    next.balance += winnings;
    next.winnings = winnings;
    next.playing = false;

    Packet answer = packet(verb);
    dealer(answer.response, next.dealer);
    financial(answer.response, next, winnings);
    // After a split this is hand 2, since hand 1 cannot end the round.
    const TableState::Hand& last = next.hands[static_cast<std::size_t>(next.currentHand)];
    if (split) {
        // After a split only a card that hand 2 took travels, under the name Hand1.
        if (playerCards) {
            addedCard(player(answer.response, next, 2), "Hand1", 0, last.cards, false);
        }
    } else if (playerCards) {
        addedCard(player(answer.response, next, 1), "Hand1", insFlag(next), last.cards, true);
    } else {
        // After a plain stay no card is new, so the whole hand is sent again. A stay on hand 2 of
        // a split sends no Player element at all.
        wholeHand(player(answer.response, next, 1), "Hand1", insFlag(next), last.cards, true);
    }
    return accepted(answer.root.node());
}

// Valid only while `answer` is running a handler, as `working_` is null at other times.
std::int32_t BlackjackTableServer::draw() {
    return working_->draw();
}

// Returns the refusal instead of throwing, so that `answer` can send it to the client and `open`
// can turn it into an exception. It does not touch `state_`; committing is the caller's task.
std::optional<BlackjackTableServer::Outcome> BlackjackTableServer::save(const TableState& next) {
    try {
        next.check();
    } catch (const std::invalid_argument& error) {
        return refuse(protocol::NOT_SAVED, std::string("the table would not be saved: ") + error.what());
    }
    const std::string text = next.toText();
    try {
        // The write goes through only if the store still holds `stored_`. When two tables share a
        // store, the one that writes second is refused instead of overwriting the other's round.
        if (!storage_->replaceData(settings_.bucket, settings_.key, stored_, text)) {
            return refuse(protocol::NOT_SAVED,
                          "the table's store holds a table this one did not read; another player uses it");
        }
    } catch (const std::exception& error) {
        return refuse(protocol::NOT_SAVED, std::string("the table cannot be saved: ") + error.what());
    }
    // Set only after a successful write, because the next save compares against it. Left at the
    // old text, it would make every later save look like a conflict.
    stored_ = text;
    return std::nullopt;
}

}  // namespace sim::blackjack
