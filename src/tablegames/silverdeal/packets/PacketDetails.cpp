/*
 * Turns the XML of table answers into the state of one blackjack round and works out what the
 * player may do next. Helper functions parse the card and total lists and throw
 * std::invalid_argument on bad input; the read and build methods use them to replace or extend
 * hands kept from earlier answers. checkTotals and checkClosingHand1 recompute totals from the
 * cards and compare them with the codes received. setRules must run after the readings, because it
 * derives the hand in play and the permission flags from the verb and the hands. Hard totals are
 * held as codes one lower than their points, so hard 11 is 10.
 */
#include "tablegames/silverdeal/packets/PacketDetails.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>

#include "games/utils/StringFormatting.hpp"
#include "platform/lang/Conversions.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/CardUtility.hpp"
#include "tablegames/silverdeal/utility/StringUtility.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

using platform::xml::Node;
using utility::BlackJackConstants;
using utility::CardUtility;

namespace {

// The runtime's reading rules: a missing attribute, empty text and junk all read as 0.
std::string_view text(const Node& node, std::string_view name) {
    return node.attributeOr(name, "");
}
std::int32_t readInt(const Node& node, std::string_view name) {
    return platform::lang::toInt32(node.attributeNumber(name));
}
// Suits fields where junk may quietly become 0, such as the bet limits; money goes through
// readAmount, which throws instead.
std::uint32_t readUint(const Node& node, std::string_view name) {
    return platform::lang::toUint32(node.attributeNumber(name));
}

std::string quoted(std::string_view value) {
    return "\"" + std::string(value) + "\"";
}

// "3,17,40" split at ","; a missing attribute is one empty entry, as an empty one is. A list longer
// than a hand can be is refused before it is read.
std::vector<std::string_view> entries(std::string_view list, std::string_view where) {
    // Two commas in "3,17,40" make three entries. The result is never 0, so callers get at least
    // one entry even from an empty list.
    const auto count = static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1;
    if (count > PacketDetails::MAX_HAND_CARDS) {
        throw std::invalid_argument(std::string(where) + " lists " + std::to_string(count) +
                                    " entries, more than the " +
                                    std::to_string(PacketDetails::MAX_HAND_CARDS) + " cards a hand can hold");
    }
    // The views point into `list`, so they are good only while the text behind it lives.
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // With no comma left, npos as the length takes the rest of the text. A trailing comma, as
        // in "3,", leaves `start` at the end and yields a last empty entry, which matches the
        // count above.
        items.push_back(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return items;
        }
        start = comma + 1;
    }
}

// An entry that is an integer from `low` to `high`, or nullopt.
std::optional<std::int32_t> integerIn(std::string_view entry, std::int32_t low, std::int32_t high) {
    const double value = platform::lang::toNumber(entry);
    // The range test must come before the cast, since converting a double that an int32 cannot
    // hold is undefined. An entry of 3.5 fails because its floor is 3, and an infinity fails on
    // the range.
    if (std::isnan(value) || value != std::floor(value) || value < low || value > high) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// An empty entry is no card; anything else must be a card id or the id of no card.
std::vector<std::int32_t> readCardIds(const Node& card, std::string_view where) {
    std::vector<std::int32_t> ids;
    for (const std::string_view entry : entries(text(card, "ids"), std::string(where) + "/Card ids")) {
        // Blank text has to be caught before it is parsed as a number: it would read as 0, which
        // lies in the range of card ids, and a missing card would become a real one.
        if (entry.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            ids.push_back(BlackJackConstants::NO_CARD);
            continue;
        }
        const auto id =
            integerIn(entry, BlackJackConstants::NO_CARD, BlackJackConstants::DECK_MAX_CARD_VALUE - 1);
        if (!id) {
            throw std::invalid_argument(std::string(where) + "/Card ids " + quoted(text(card, "ids")) + ": " +
                                        quoted(entry) + " is not a card id");
        }
        ids.push_back(*id);
    }
    return ids;
}

// An empty entry is the unplayed code, as the runtime reads empty text.
std::vector<std::int32_t> readTotalCodes(const Node& card, std::string_view where) {
    std::vector<std::int32_t> codes;
    for (const std::string_view entry :
         entries(text(card, "handTotals"), std::string(where) + "/Card handTotals")) {
        // Only the range is checked here. Whether a code fits the cards beside it is left to
        // checkTotals and checkClosingHand1.
        const auto code =
            integerIn(entry, BlackJackConstants::BJ_VALUE_UNPLAYED, BlackJackConstants::BJ_VALUE_SOFT21);
        if (!code) {
            throw std::invalid_argument(std::string(where) + "/Card handTotals " +
                                        quoted(text(card, "handTotals")) + ": " + quoted(entry) +
                                        " is not a total code");
        }
        codes.push_back(*code);
    }
    return codes;
}

// Reads the hand as a whole, with nothing carried over from an earlier one. Without a Card element
// both lists hold one entry, no card and the unplayed code, so a count of 0 or 1 still passes.
PacketDetails::Hand readHand(const Node& handElement, std::string_view where) {
    const Node card = handElement.child("Card");
    PacketDetails::Hand hand;
    hand.ins = readInt(handElement, "ins");
    hand.cardCount = readInt(handElement, "cards");
    hand.cards = readCardIds(card, where);
    hand.scores = readTotalCodes(card, where);
    // A negative count is treated as no cards, because casting it to size_t unclamped would give a
    // huge number.
    const auto count = static_cast<std::size_t>(std::max(hand.cardCount, 0));
    // The lists may be longer than the count but not shorter: cards=2 with three ids passes,
    // cards=3 with two ids throws. Later code takes the entries past the count as not dealt.
    if (count > hand.cards.size() || count > hand.scores.size()) {
        throw std::invalid_argument(std::string(where) + " says cards=" + quoted(text(handElement, "cards")) +
                                    " but lists " + std::to_string(hand.cards.size()) + " ids and " +
                                    std::to_string(hand.scores.size()) + " totals");
    }
    return hand;
}

// The one card and its total of an answer that adds a single card to a hand.
std::pair<std::int32_t, std::int32_t> readAddedCard(const Node& handElement, std::string_view where) {
    const Node card = handElement.child("Card");
    const std::vector<std::int32_t> ids = readCardIds(card, where);
    const std::vector<std::int32_t> codes = readTotalCodes(card, where);
    // The size tests alone would let a missing list through, since it reads as one entry holding
    // no card; the last test refuses it.
    if (ids.size() != 1 || codes.size() != 1 || ids.front() == BlackJackConstants::NO_CARD) {
        throw std::invalid_argument(std::string(where) + " should add one card, but lists ids " +
                                    quoted(text(card, "ids")) + " and handTotals " +
                                    quoted(text(card, "handTotals")));
    }
    return {ids.front(), codes.front()};
}

// The hand's total after its last card, or unplayed when it holds none. Reads only inside the lists,
// whatever a count written elsewhere says.
std::int32_t currentTotal(const PacketDetails::Hand& hand) {
    // For a count of 2 and scores [9, 19] the result is 19, even if a third score is listed.
    if (hand.cardCount <= 0 || static_cast<std::size_t>(hand.cardCount) > hand.scores.size()) {
        return BlackJackConstants::BJ_VALUE_UNPLAYED;
    }
    return hand.scores[static_cast<std::size_t>(hand.cardCount) - 1];
}

// Gives the id of no card past the end, so callers can ask for the first or second card of a hand
// that has none.
std::int32_t cardAt(const std::vector<std::int32_t>& cards, std::size_t index) {
    return index < cards.size() ? cards[index] : BlackJackConstants::NO_CARD;
}

// An amount in minor units: missing or empty text is 0, as the runtime reads it; anything else must
// be a whole number that an unsigned 32-bit amount holds.
std::uint32_t readAmount(const Node& node, std::string_view name, std::string_view where) {
    const std::string_view value = text(node, name);
    if (value.empty()) {
        return 0;
    }
    const double number = platform::lang::toNumber(value);
    // Fractions, negatives and text that is no number are refused rather than rounded or wrapped.
    // The upper limit is exact, as a double holds every 32-bit integer, and it keeps the cast
    // below defined.
    if (std::isnan(number) || number != std::floor(number) || number < 0 ||
        number > static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        throw std::invalid_argument(std::string(where) + " " + std::string(name) + "=" + quoted(value) +
                                    " is not an amount from 0 to 4294967295");
    }
    return static_cast<std::uint32_t>(number);
}

// The total code the hand rules give the first `count` cards.
bool totalAgrees(const std::vector<std::int32_t>& cards, std::size_t count, std::int32_t code) {
    using C = BlackJackConstants;
    // Sum of the cards with aces counted as 1, the lowest total the hand can have.
    std::int32_t hard = 0;
    bool ace = false;
    bool noCard = false;
    for (std::size_t i = 0; i < count; ++i) {
        // A gap does not end the walk, so that real cards beside it are still counted and the test
        // after the loop can see the mix.
        if (cards[i] == C::NO_CARD) {
            noCard = true;
            continue;
        }
        const std::int32_t face = CardUtility::getCardFace(cards[i]);
        // Face 0 is the ace and counts 1, face 4 counts 5, and faces from 9 up all count 10.
        const std::int32_t points = face == 0 ? 1 : std::min(face + 1, 10);
        hard += points;
        ace = ace || points == 1;
    }
    if (noCard) {
        // With a gap among the cards only the unplayed code agrees, and only if no real card is
        // present; a mix of real and missing cards agrees with no code.
        return hard == 0 && code == C::BJ_VALUE_UNPLAYED;
    }
    // Aces already count 1 here, so no other reading of the hand can bring it back to 21 or less.
    if (hard > 21) {
        return code == C::BJ_VALUE_BUST;
    }
    // One ace raised from 1 to 11. Raising a second would add 20 and always pass 21.
    const std::int32_t soft = hard + 10;
    // Has to come before the general soft case, which would accept only the soft 21 code for an
    // ace and a king.
    if (ace && soft == 21 && count == 2) {
        return code == C::BJ_VALUE_BLACKJACK || code == C::BJ_VALUE_SOFT21;
    }
    // An ace and a six make hard 7 and soft 17, so the code is five above the soft 12 one. An ace,
    // a five and a king make hard 16 and soft 26, so they fall through to the hard code 15.
    if (ace && soft >= 12 && soft <= 21) {
        return code == C::BJ_VALUE_SOFT12 + (soft - 12);
    }
    // A lone ace counts 11, which no soft code stands for.
    return code == (ace && soft == 11 ? soft : hard) - 1;
}

// Bounds the count by both lists, so callers can index either one up to the result even when the
// count is negative or too large.
std::size_t dealtCards(const PacketDetails::Hand& hand) {
    return std::min(static_cast<std::size_t>(std::max(hand.cardCount, 0)),
                    std::min(hand.cards.size(), hand.scores.size()));
}

// The totals of `hand`'s dealt cards, which follow `before` in `cards`.
void checkHandTotals(const PacketDetails::Hand& hand, std::string_view where,
                     const std::vector<std::int32_t>& before = {}) {
    std::vector<std::int32_t> cards = before;
    const std::size_t dealt = dealtCards(hand);
    cards.insert(cards.end(), hand.cards.begin(), hand.cards.begin() + static_cast<std::ptrdiff_t>(dealt));
    for (std::size_t i = 0; i < dealt; ++i) {
        // Each score is tested against all cards up to its own. With two cards in `before` and one
        // in the hand, scores[0] must be the total of three cards.
        if (!totalAgrees(cards, before.size() + i + 1, hand.scores[i])) {
            throw std::invalid_argument(
                std::string(where) + " claims the total code " + std::to_string(hand.scores[i]) +
                " after its card " + std::to_string(before.size() + i + 1) + ", which its cards do not make");
        }
    }
}

}  // namespace

// The reference is to the model's own hand, so a later reading changes what the caller sees.
const PacketDetails::Hand& PacketDetails::hand(std::int32_t code) const {
    switch (code) {
        case BlackJackConstants::PLAYER_HAND1:
            return hand1_;
        case BlackJackConstants::PLAYER_HAND2:
            return hand2_;
        case BlackJackConstants::DEALER_HAND:
            return dealer_;
        default:
            throw std::invalid_argument("There is no hand " + std::to_string(code));
    }
}

std::string PacketDetails::financial_formatted_balance() const {
    return games::utils::StringFormatting::formatAsCredits(balance_);
}

// Both flags go together, as calculateCanInsure sets them together. A later setRules can open the
// offer again unless hand 1 is marked insured by then.
void PacketDetails::resetOnInsurance() noexcept {
    canInsureH1_ = false;
    canInsureH2_ = false;
}

void PacketDetails::readConfig(const Node& gameConfig) {
    maxBet_ = readUint(gameConfig, "maxBet");
    minBet_ = readUint(gameConfig, "minBet");
    minInc_ = readUint(gameConfig, "minInc");
    const Node rules = gameConfig.child("Rules");
    // This number lasts only if setCurrentHand does not choose a hand itself; most play verbs
    // replace it.
    currentHandNumber_ = readInt(rules, "currentHand");
    hasDoubled_ = utility::StringUtility::stringToBoolean(rules.attribute("hasDoubled"));
    hasSplit_ = utility::StringUtility::stringToBoolean(rules.attribute("hasSplit"));
    hasSurrendered_ = utility::StringUtility::stringToBoolean(rules.attribute("hasSurrendered"));
}

// The dealer's hand is replaced on each call, even when Hand1 is missing; it then has a count of
// 0. readPlayer differs, as it keeps a hand the answer leaves out.
void PacketDetails::readDealer(const Node& dealer) {
    dealer_ = readHand(dealer.child("Hand1"), "Dealer/Hand1");
}

// A hand missing from the answer keeps its earlier cards, while the number of hands is overwritten
// and reads 0 when missing.
void PacketDetails::readPlayer(const Node& player) {
    playerHands_ = readInt(player, "hands");
    if (const Node hand = player.child("Hand1")) {
        hand1_ = readHand(hand, "Player/Hand1");
    }
    // A player who has never played holds the id of no card; before any hand 1 is known there is no
    // card either.
    firstTimePlayer_ = cardAt(hand1_.cards, 0) == BlackJackConstants::NO_CARD;
    if (const Node hand = player.child("Hand2")) {
        hand2_ = readHand(hand, "Player/Hand2");
    }
}

void PacketDetails::readMoney(const Node& financial) {
    // The chip size and insurance bet keep their earlier values when the answer omits them.
    // Winnings and balance have no such guard and become 0.
    if (financial.attribute("chipSize")) {
        chipSize_ = readAmount(financial, "chipSize", "Financial");
    }
    if (financial.attribute("insBet")) {
        insBet_ = readAmount(financial, "insBet", "Financial");
    }
    winnings_ = readAmount(financial, "winnings", "Financial");
    balance_ = readAmount(financial, "balance", "Financial");
}

// The amount is parsed only for the exception a bad one raises. A missing balance passes as 0.
void PacketDetails::readRefusal(const Node& financial) {
    readAmount(financial, "balance", "Financial");
}

void PacketDetails::checkTotals(const PacketDetails& before, bool hand1) const {
    // `ins` is not compared, so a hand whose insurance mark alone changed is not checked again.
    const auto changed = [](const Hand& now, const Hand& was) {
        return now.cardCount != was.cardCount || now.cards != was.cards || now.scores != was.scores;
    };
    if (changed(dealer_, before.dealer_)) {
        checkHandTotals(dealer_, "Dealer/Hand1");
    }
    if (hand1 && changed(hand1_, before.hand1_)) {
        checkHandTotals(hand1_, "Player/Hand1");
    }
    if (changed(hand2_, before.hand2_)) {
        checkHandTotals(hand2_, "Player/Hand2");
    }
}

// Takes the hand as it stood before the answer, since hand1_ may now hold just the added cards,
// and their totals make sense only on top of the earlier ones.
void PacketDetails::checkClosingHand1(const Hand& before) const {
    const std::vector<std::int32_t> earlier(
        before.cards.begin(), before.cards.begin() + static_cast<std::ptrdiff_t>(dealtCards(before)));
    // The length test guards std::equal, which would otherwise read past the end of a shorter
    // list. With [5, 20] before, [5, 20, 33] counts as whole, while [33] is an addition whose
    // total is checked as that of the third card.
    const bool whole = dealtCards(hand1_) >= earlier.size() &&
                       std::equal(earlier.begin(), earlier.end(), hand1_.cards.begin());
    checkHandTotals(hand1_, "Player/Hand1", whole ? std::vector<std::int32_t>{} : earlier);
}

// Clears what belongs to one round and keeps the limits, bets, balance and dealer's hand. Only
// this method turns canDeal_ and splitHand_ off, so without it hits in the next round could still
// go to hand 2.
void PacketDetails::resetOnDeal() noexcept {
    canDeal_ = false;
    hasSplit_ = false;
    hasDoubled_ = false;
    hasBlackJack_ = false;
    canHit_ = false;
    canStand_ = false;
    canDouble_ = false;
    canSplit_ = false;
    splitHand_ = false;
    canInsureH1_ = false;
    canInsureH2_ = false;
    currentDealerScore_ = 0;
    currentPlayerH1Score_ = 0;
    currentPlayerH2Score_ = 0;
    playerHands_ = 0;
    hand1_ = Hand{0, 0, {}, {}};
    hand2_ = Hand{0, 0, {}, {}};
    winnings_ = 0;
}

void PacketDetails::appendCard(Hand& hand, const Node& handElement, std::string_view where) {
    // Read first, so a bad answer throws before the hand is touched.
    const auto [id, code] = readAddedCard(handElement, where);
    // The hand's count says how many of its listed cards are dealt; the new card follows them.
    const auto count = std::min(static_cast<std::size_t>(std::max(hand.cardCount, 0)),
                                std::min(hand.cards.size(), hand.scores.size()));
    // Entries listed beyond the count are dropped, or the new card would land behind them. A count
    // of 2 with ids [4, 17, -1] is cut to [4, 17], and adding 30 gives [4, 17, 30] with a count of
    // 3. The last score then sits at cardCount - 1, where currentTotal looks.
    hand.cards.resize(count);
    hand.scores.resize(count);
    hand.cards.push_back(id);
    hand.scores.push_back(code);
    hand.cardCount = static_cast<std::int32_t>(count) + 1;
}

// The answer names the card Hand1 whichever hand receives it.
void PacketDetails::buildOnHit(const Node& player) {
    Hand& hand = splitHand_ ? hand2_ : hand1_;
    appendCard(hand, player.child("Hand1"), "Player/Hand1");
    (splitHand_ ? currentPlayerH2Score_ : currentPlayerH1Score_) = hand.scores.back();
}

void PacketDetails::buildOnStaySplit(const Node& player) {
    // Must be set before buildOnHit, which picks the receiving hand by this flag.
    splitHand_ = true;
    buildOnHit(player);
}

// Here the answer gives each hand its own element, so both get a card directly and splitHand_
// plays no part in the choice. It is set for the hits that follow on hand 2.
void PacketDetails::buildOnHitStaySplit(const Node& player) {
    splitHand_ = true;
    appendCard(hand1_, player.child("Hand1"), "Player/Hand1");
    currentPlayerH1Score_ = hand1_.scores.back();
    appendCard(hand2_, player.child("Hand2"), "Player/Hand2");
    currentPlayerH2Score_ = hand2_.scores.back();
}

// Hand 1 [a, b] becomes hand 1 [a, new card] and hand 2 [b].
void PacketDetails::buildPlayHandInitialSplit(const Node& player) {
    // The split works on the hand kept from earlier answers, and both lists are indexed at 1
    // below, so their sizes are tested as well as the count.
    if (hand1_.cardCount != 2 || hand1_.cards.size() < 2 || hand1_.scores.size() < 2) {
        throw std::invalid_argument("Split answer for a hand 1 of " + std::to_string(hand1_.cardCount) +
                                    " cards; a split needs two");
    }
    const Node first = player.child("Hand1");
    const Node second = player.child("Hand2");
    const auto [newCard, newCode] = readAddedCard(first, "Player/Hand1");
    // Only the total is taken from the answer for hand 2, since its card is already known from
    // hand 1.
    const std::vector<std::int32_t> secondCodes = readTotalCodes(second.child("Card"), "Player/Hand2");
    if (secondCodes.size() != 1) {
        throw std::invalid_argument("Player/Hand2 should give one total, but lists handTotals " +
                                    quoted(text(second.child("Card"), "handTotals")));
    }
    Hand moved;
    moved.ins = readInt(second, "ins");
    moved.cardCount = readInt(second, "cards");
    moved.cards = {hand1_.cards[1]};
    moved.scores = secondCodes;
    if (moved.cardCount > 1) {
        throw std::invalid_argument("Player/Hand2 says cards=" + quoted(text(second, "cards")) +
                                    " but a split hand starts with one card");
    }
    // Nothing is written until every check has passed. With hand 1 as [7, 20] and 33 as the new
    // card, the result is hand 1 [7, 33] and hand 2 [20]; 20 was copied out before it is
    // overwritten here. The first score stays, as the first card has not changed.
    hand2_ = moved;
    hand1_.cards[1] = newCard;
    hand1_.scores[1] = newCode;
}

// Needs the verb and the hands in place. The totals come first because setCurrentHand tests them,
// and the permissions depend on both the totals and the chosen hand.
void PacketDetails::setRules() {
    currentDealerScore_ = currentTotal(dealer_);
    currentPlayerH1Score_ = currentTotal(hand1_);
    currentPlayerH2Score_ = currentTotal(hand2_);
    setCurrentHand();
    switch (currentHandNumber_) {
        case BlackJackConstants::PLAYER_HAND1:
            setHand1Permissions();
            break;
        case BlackJackConstants::PLAYER_HAND2:
            setHand2Permissions();
            break;
        case BlackJackConstants::DEALER_HAND:
            setDealerPermissions();
            break;
        default:
            // A "Refresh" may name a hand outside the table; it changes nothing.
            break;
    }
}

void PacketDetails::setCurrentHand() {
    using C = BlackJackConstants;
    // No hard total has the code 0, since even a lone two gives 1. Three zeros therefore mean no
    // cards are out, and the dealer's branch lets a new deal start whatever the verb.
    if (currentDealerScore_ == 0 && currentPlayerH1Score_ == 0 && currentPlayerH2Score_ == 0) {
        currentHandNumber_ = C::DEALER_HAND;
        return;
    }
    // Verbs outside this chain, such as refresh and insurance, keep the number already held, for
    // instance the one readConfig took from the rules.
    if (verb_ == C::BLACKJACK_START_VERB) {
        currentHandNumber_ = C::PLAYER_HAND1;
    } else if (verb_ == C::BLACKJACK_HIT_VERB) {
        currentHandNumber_ = splitHand_ ? C::PLAYER_HAND2 : C::PLAYER_HAND1;
    } else if (verb_ == C::BLACKJACK_SPLIT_VERB) {
        currentHandNumber_ = C::PLAYER_HAND1;
        // Bars a second split, doubling and insurance while the split hands are played.
        hasSplit_ = true;
    } else if (verb_ == C::BLACKJACK_DOUBLE_VERB) {
        currentHandNumber_ = C::DEALER_HAND;
        hasDoubled_ = true;
    } else if (verb_ == C::BLACKJACK_SPLITONACE_VERB || verb_ == C::BLACKJACK_STAY_VERB ||
               verb_ == C::BLACKJACK_HITSTAY_VERB) {
        currentHandNumber_ = C::DEALER_HAND;
    } else if (verb_ == C::BLACKJACK_STAYSPLIT_VERB || verb_ == C::BLACKJACK_HITSTAYSPLIT_VERB) {
        currentHandNumber_ = C::PLAYER_HAND2;
        splitHand_ = true;
    }
}

// The flags are cleared first because doubling, splitting and insurance are worked out again only
// for a two-card hand; a third card thus ends all three.
void PacketDetails::setHand1Permissions() {
    canStand_ = true;
    hasBlackJack_ = false;
    canDouble_ = false;
    canSplit_ = false;
    canInsureH1_ = false;
    canInsureH2_ = false;
    calculateCanHit(currentPlayerH1Score_);
    if (hand1_.cardCount == 2) {
        // Compares faces, not points: faces 9 and 10 both count 10 but do not make a pair to
        // split.
        canSplit_ = CardUtility::getCardFace(cardAt(hand1_.cards, 0)) ==
                        CardUtility::getCardFace(cardAt(hand1_.cards, 1)) &&
                    playerHands_ == 1 && !hasSplit_;
        calculateCanDouble();
        calculateCanInsure();
    }
}

void PacketDetails::setHand2Permissions() {
    canStand_ = true;
    // A refresh can land on hand 2 without a stay before it, and the next hit must still go to
    // this hand.
    splitHand_ = true;
    hasBlackJack_ = false;
    canInsureH1_ = false;
    canInsureH2_ = false;
    calculateCanHit(currentPlayerH2Score_);
}

// Ends play on both hands and opens dealing. splitHand_ stays as it is until resetOnDeal.
void PacketDetails::setDealerPermissions() {
    canDeal_ = true;
    // A "Refresh" keeps the flags its rules carried: the finished round is shown with them.
    if (verb_ != BlackJackConstants::BLACKJACK_REFRESH_VERB) {
        hasSplit_ = false;
        hasDoubled_ = false;
    }
    hasBlackJack_ = false;
    canHit_ = false;
    canStand_ = false;
    canDouble_ = false;
    canSplit_ = false;
    canInsureH1_ = false;
    canInsureH2_ = false;
}

// A hand at 21, however made, takes no more cards.
void PacketDetails::calculateCanHit(std::int32_t score) noexcept {
    // A total of 21 has three codes, hard, soft and blackjack, and all must be tested to stop
    // further cards.
    const bool at21 = score == BlackJackConstants::BJ_VALUE_21 ||
                      score == BlackJackConstants::BJ_VALUE_BLACKJACK ||
                      score == BlackJackConstants::BJ_VALUE_SOFT21;
    canHit_ = !at21;
    if (at21) {
        // Set for any 21, so 7, 7, 7 sets it too. It is never cleared here, which is why the
        // callers reset it first.
        hasBlackJack_ = true;
    }
}

// Hard 9, 10 or 11 only; soft totals never double.
void PacketDetails::calculateCanDouble() noexcept {
    // Hard codes run without gaps, so this range is exactly 9, 10 and 11: a six and a five make
    // code 10 and may double.
    canDouble_ = currentPlayerH1Score_ >= BlackJackConstants::BJ_VALUE_9 &&
                 currentPlayerH1Score_ <= BlackJackConstants::BJ_VALUE_11 && !hasSplit_;
}

// Offered only while the dealer shows a single card and it is an ace, face 0. Hand 1 alone is
// tested for being insured already, and both flags get the same answer.
void PacketDetails::calculateCanInsure() noexcept {
    const bool offer = hand1_.ins != 1 && dealer_.cardCount == 1 &&
                       CardUtility::getCardFace(cardAt(dealer_.cards, 0)) == 0 && !hasSplit_;
    canInsureH1_ = offer;
    canInsureH2_ = offer;
}

}  // namespace brx::corvid::tablegames::silverdeal::packets
