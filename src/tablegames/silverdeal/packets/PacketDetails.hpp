#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

// The round model: limits, the dealer's and the player's hands as card ids and total codes, money
// and what the player may do next. One object lives for the whole module and is shared by reference;
// each answer refills it, and what an answer does not read survives from earlier answers.
//
// The reading operations check what the server sent (card ids, total codes, counts against their
// lists) and throw std::invalid_argument naming the element when it is bad; the reader runs them on
// a copy, so that a refused answer leaves the shared model as it was.
class PacketDetails {
public:
    // One hand: `ins` 1 marks it insured; entry n of `scores` is the total after its first n+1 cards.
    struct Hand {
        std::int32_t ins = -1;
        std::int32_t cardCount = -1;
        std::vector<std::int32_t> cards;
        std::vector<std::int32_t> scores;

        // Position 0 is the first card; -1 (BlackJackConstants::NO_CARD) where the list is shorter.
        std::int32_t cardAt(std::int32_t position) const noexcept { return entryAt(cards, position); }
        std::int32_t scoreAt(std::int32_t position) const noexcept { return entryAt(scores, position); }
        // The card and total the count names last.
        std::int32_t lastCard() const noexcept { return cardAt(cardCount - 1); }
        std::int32_t lastScore() const noexcept { return scoreAt(cardCount - 1); }

    private:
        static std::int32_t entryAt(const std::vector<std::int32_t>& list, std::int32_t position) noexcept {
            return position >= 0 && static_cast<std::size_t>(position) < list.size()
                       ? list[static_cast<std::size_t>(position)]
                       : -1;
        }
    };

    // The most cards a hand can hold: six decks' aces make 21 on twenty-one cards, and a hand at 21
    // takes no more.
    static constexpr std::size_t MAX_HAND_CARDS = 21;

    const std::string& verb() const noexcept { return verb_; }

    std::uint32_t config_MaxBet() const noexcept { return maxBet_; }
    std::uint32_t config_MinBet() const noexcept { return minBet_; }
    std::uint32_t config_MinInc() const noexcept { return minInc_; }

    std::int32_t rules_currentHandNumber() const noexcept { return currentHandNumber_; }
    bool rules_hasDoubled() const noexcept { return hasDoubled_; }
    bool rules_hasSplit() const noexcept { return hasSplit_; }
    bool rules_hasSurrendered() const noexcept { return hasSurrendered_; }

    std::int32_t dealer_ins() const noexcept { return dealer_.ins; }
    std::int32_t dealer_cardCount() const noexcept { return dealer_.cardCount; }
    const std::vector<std::int32_t>& dealer_cards() const noexcept { return dealer_.cards; }
    const std::vector<std::int32_t>& dealer_scores() const noexcept { return dealer_.scores; }

    std::int32_t player_hands() const noexcept { return playerHands_; }
    const Hand& player_H1() const noexcept { return hand1_; }
    const Hand& player_H2() const noexcept { return hand2_; }
    const Hand& dealer() const noexcept { return dealer_; }
    // By the hand codes of BlackJackConstants (PLAYER_HAND1, PLAYER_HAND2, DEALER_HAND); another
    // code is a std::invalid_argument.
    const Hand& hand(std::int32_t code) const;
    std::int32_t player_H1_ins() const noexcept { return hand1_.ins; }
    std::int32_t player_H1_cardCount() const noexcept { return hand1_.cardCount; }
    const std::vector<std::int32_t>& player_H1_cards() const noexcept { return hand1_.cards; }
    const std::vector<std::int32_t>& player_H1_scores() const noexcept { return hand1_.scores; }
    std::int32_t player_H2_ins() const noexcept { return hand2_.ins; }
    std::int32_t player_H2_cardCount() const noexcept { return hand2_.cardCount; }
    const std::vector<std::int32_t>& player_H2_cards() const noexcept { return hand2_.cards; }
    const std::vector<std::int32_t>& player_H2_scores() const noexcept { return hand2_.scores; }

    std::uint32_t financial_chipSize() const noexcept { return chipSize_; }
    std::uint32_t financial_insBet() const noexcept { return insBet_; }
    std::uint32_t financial_winnings() const noexcept { return winnings_; }
    // Minor units, held as a real number as the host's money formatting takes it.
    double financial_balance() const noexcept { return balance_; }
    // The balance as the host's money text; needs the host interface.
    std::string financial_formatted_balance() const;

    bool firstTimePlayer() const noexcept { return firstTimePlayer_; }

    std::int32_t currentDealerScore() const noexcept { return currentDealerScore_; }
    std::int32_t currentPlayerH1Score() const noexcept { return currentPlayerH1Score_; }
    std::int32_t currentPlayerH2Score() const noexcept { return currentPlayerH2Score_; }
    bool hasBlackJack() const noexcept { return hasBlackJack_; }
    bool canHit() const noexcept { return canHit_; }
    bool canStand() const noexcept { return canStand_; }
    bool canDeal() const noexcept { return canDeal_; }
    bool canDouble() const noexcept { return canDouble_; }
    bool canSplit() const noexcept { return canSplit_; }
    bool canInsureH1() const noexcept { return canInsureH1_; }
    bool canInsureH2() const noexcept { return canInsureH2_; }
    // Play has moved to hand 2.
    bool splitHand() const noexcept { return splitHand_; }

    // What the round director writes.
    void setRules_hasSplit(bool value) noexcept { hasSplit_ = value; }
    void setFinancial_balance(double value) noexcept { balance_ = value; }
    void setFinancial_chipSize(std::uint32_t value) noexcept { chipSize_ = value; }
    void setFinancial_insBet(std::uint32_t value) noexcept { insBet_ = value; }
    // The insurance offer is over.
    void resetOnInsurance() noexcept;

    // Derives the current totals, the hand in play and the permissions from what has been read.
    void setRules();

    // The readings of one answer, by the sections the verb calls for. A missing element reads as
    // an element without attributes.
    void setVerb(std::string_view verb) { verb_ = verb; }
    void readConfig(const platform::xml::Node& gameConfig);
    void readDealer(const platform::xml::Node& dealer);
    void readPlayer(const platform::xml::Node& player);
    void readMoney(const platform::xml::Node& financial);
    // A refusal's `Financial`: its balance, when it has one, must be an amount; nothing is kept.
    void readRefusal(const platform::xml::Node& financial);
    void resetOnDeal() noexcept;
    void buildOnHit(const platform::xml::Node& player);
    void buildOnStaySplit(const platform::xml::Node& player);
    void buildOnHitStaySplit(const platform::xml::Node& player);
    void buildPlayHandInitialSplit(const platform::xml::Node& player);
    // In every hand an answer changed from `before`, each dealt card's total must be the one the
    // hand rules give its cards (a two-card 21 may be told as blackjack or as soft 21);
    // std::invalid_argument naming the hand otherwise. Hand 1 is left out where a closing answer
    // listed only what it adds (see checkClosingHand1).
    void checkTotals(const PacketDetails& before, bool hand1 = true) const;
    // A closing answer lists hand 1 whole or only the cards it adds to the hand as it was before;
    // its totals must be those of the whole hand.
    void checkClosingHand1(const Hand& before) const;

private:
    void setCurrentHand();
    void setHand1Permissions();
    void setHand2Permissions();
    void setDealerPermissions();
    void calculateCanHit(std::int32_t score) noexcept;
    void calculateCanDouble() noexcept;
    void calculateCanInsure() noexcept;
    // Appends a card and its total to the hand in play for the one-card readings.
    static void appendCard(Hand& hand, const platform::xml::Node& handElement, std::string_view where);

    std::string verb_;
    std::uint32_t maxBet_ = 0;
    std::uint32_t minBet_ = 0;
    std::uint32_t minInc_ = 0;
    std::int32_t currentHandNumber_ = -1;
    bool hasDoubled_ = false;
    bool hasSplit_ = false;
    bool hasSurrendered_ = false;
    Hand dealer_;
    std::int32_t playerHands_ = -1;
    Hand hand1_;
    Hand hand2_;
    std::uint32_t chipSize_ = 0;
    std::uint32_t insBet_ = 0;
    std::uint32_t winnings_ = 0;
    double balance_ = 0;
    bool firstTimePlayer_ = false;
    std::int32_t currentDealerScore_ = 0;
    std::int32_t currentPlayerH1Score_ = 0;
    std::int32_t currentPlayerH2Score_ = 0;
    bool hasBlackJack_ = false;
    bool canHit_ = false;
    bool canStand_ = false;
    bool canDeal_ = false;
    bool canDouble_ = false;
    bool canSplit_ = false;
    bool canInsureH1_ = false;
    bool canInsureH2_ = false;
    bool splitHand_ = false;
};

}  // namespace brx::corvid::tablegames::silverdeal::packets
