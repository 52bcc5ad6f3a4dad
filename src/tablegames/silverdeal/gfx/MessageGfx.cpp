/*
 * Chooses the result picture for a hand from the scores and winnings in the server's details and
 * places it on the felt beside that hand's cards. Each hand has one named slot, so a new message
 * replaces the old one by name and no pointer to the shown picture is kept.
 * showMessageFromDetails() picks through chooseResult() and draws through showMessage(), while
 * showDealerMessage() decides the dealer's win separately. The win sound is held back by a flag
 * that dealPlayerCard() resets.
 */
#include "tablegames/silverdeal/gfx/MessageGfx.hpp"

#include "games/components/Assets.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/gfx/ScoreGfx.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/CardUtility.hpp"
#include "tablegames/silverdeal/utility/DirectorRelay.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"
#include "tablegames/silverdeal/utility/MessageConstants.hpp"
#include "tablegames/silverdeal/utility/SectionValues.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using packets::PacketDetails;
using utility::BlackJackConstants;
using utility::CardUtility;
using utility::MessageConstants;
using utility::SectionValues;

// The card layers and score containers must already be on the felt, since Felt::child() throws for
// a missing one.
MessageGfx::MessageGfx(platform::xml::Node messagePositions,
                       std::shared_ptr<platform::display::DisplayObjectContainer> felt)
    : positions_(std::move(messagePositions)),
      felt_(std::move(felt)),
      dealer_(Felt::child(*felt_, Felt::DEALER_CARDS)),
      playerH2_(Felt::child(*felt_, Felt::PLAYER_HAND2_CARDS)),
      playerH1_(Felt::child(*felt_, Felt::PLAYER_HAND1_CARDS)),
      hand1Score_(Felt::child(*felt_, ScoreGfx::HAND1_SCORE)),
      hand2Score_(Felt::child(*felt_, ScoreGfx::HAND2_SCORE)) {}

std::string MessageGfx::slotName(std::int32_t hand) {
    return std::to_string(hand) + "_Message";
}

void MessageGfx::removeSlot(std::string_view name) {
    if (const auto shown = felt_->getChildByName(name)) {
        felt_->removeChild(shown);
    }
}

// Relies on the hand numbers being consecutive, from hand 1 through hand 2 to the dealer; any
// other number is ignored.
void MessageGfx::clearMessages(std::int32_t hand) {
    if (hand >= BlackJackConstants::PLAYER_HAND1 && hand <= BlackJackConstants::DEALER_HAND) {
        removeSlot(slotName(hand));
    }
}

// Clearing the flag lets the next win be heard again.
void MessageGfx::dealPlayerCard() {
    removeSlot(slotName(BlackJackConstants::PLAYER_HAND1));
    playerWinsPlayed_ = false;
}

void MessageGfx::showMessage(std::string_view name, std::int32_t hand) {
    // An empty name is chooseResult()'s way of saying there is nothing to show. Returning before
    // clearMessages() leaves a message already in the slot untouched.
    if (name.empty()) {
        return;
    }
    clearMessages(hand);
    const auto shown = games::components::Assets::getClip(name);
    double x = 0;
    double y = 0;
    std::int32_t slot = hand;
    if (name == MessageConstants::INSURANCE || name == MessageConstants::MAX_BET_REACHED) {
        const auto at = SectionValues::at(positions_, {name});
        x = SectionValues::number(at, "x");
        y = SectionValues::number(at, "y");
        slot = BlackJackConstants::PLAYER_HAND1;
    } else if (hand == BlackJackConstants::PLAYER_HAND1 || hand == BlackJackConstants::PLAYER_HAND2) {
        const bool first = hand == BlackJackConstants::PLAYER_HAND1;
        const auto& layer = first ? playerH1_ : playerH2_;
        const auto& score = first ? hand1Score_ : hand2Score_;
        const auto at = SectionValues::at(positions_, {first ? "Hand1" : "Hand2"});
        // The score's width is read now, so the message moves further left as the score gets
        // wider. With the layer at 300, a score 40 wide and an offset of 10, x is 300 - (40 + 10)
        // = 250.
        x = layer->x() - (score->width() + SectionValues::number(at, "xOffSet"));
        y = layer->y() + SectionValues::number(at, "yOffSet");
    } else if (hand == BlackJackConstants::DEALER_HAND) {
        const auto at = SectionValues::at(positions_, {"Dealer"});
        x = dealer_->x() - SectionValues::number(at, "xOffSet");
        y = dealer_->y() + SectionValues::number(at, "yOffSet");
    } else {
        return;
    }
    // A fixed message takes hand 1's slot, whatever hand it was asked for.
    if (slot != hand) {
        // clearMessages() above emptied only the asked hand's slot. Without this, a fixed message
        // asked for hand 2 could leave two children with hand 1's slot name, and removeSlot()
        // takes away one per call.
        removeSlot(slotName(slot));
    }
    shown->setX(x);
    shown->setY(y);
    shown->setName(slotName(slot));
    felt_->addChild(shown);
}

// The order of the tests decides the result: a tie comes before a blackjack, and a blackjack
// before the insurance offer, so a player with blackjack is not offered insurance here. A refresh
// chooses the same message but plays no sound and leaves the win flag alone.
std::string_view MessageGfx::chooseResult(const PacketDetails& details, std::int32_t playerCode,
                                          bool refresh) {
    const std::int32_t dealerCode = details.currentDealerScore();
    const std::int32_t dealerValue = CardUtility::getCardsActualScore(dealerCode);
    const std::int32_t playerValue = CardUtility::getCardsActualScore(playerCode);
    const bool winnings = details.financial_winnings() > 0;
    if (playerCode == dealerCode || playerValue == dealerValue) {
        return MessageConstants::PUSH;
    }
    if (playerCode == BlackJackConstants::BJ_VALUE_BLACKJACK) {
        if (!refresh) {
            utility::DirectorRelay::playSound(SND_BLACKJACK);
        }
        return winnings && dealerValue != BlackJackConstants::BJ_VALUE_BLACKJACK
                   ? MessageConstants::PLAYER_WINS
                   : std::string_view{};
    }
    if (details.canInsureH1() || details.canInsureH2()) {
        return MessageConstants::INSURANCE;
    }
    // The dealer's bust is tested by itself because the bust value lies above the playable scores,
    // so a busted dealer would not count as lower than the player.
    if (winnings && (dealerValue == BlackJackConstants::BJ_VALUE_BUST || dealerValue < playerValue) &&
        playerValue < BlackJackConstants::BJ_VALUE_BUST) {
        // With two split hands both winning, the sound plays for the first one only.
        if (!refresh && !playerWinsPlayed_) {
            utility::DirectorRelay::playSound(SND_PLAYER_WINS);
            playerWinsPlayed_ = true;
        }
        return MessageConstants::PLAYER_WINS;
    }
    return {};
}

void MessageGfx::showMessageFromDetails(const PacketDetails& details, std::int32_t hand, bool refresh) {
    // Clears before deciding, so an earlier message disappears even when the hand is bust or there
    // is no new result.
    clearMessages(hand);
    std::int32_t playerCode = 0;
    if (hand == BlackJackConstants::PLAYER_HAND1) {
        playerCode = details.currentPlayerH1Score();
    } else if (hand == BlackJackConstants::PLAYER_HAND2) {
        playerCode = details.currentPlayerH2Score();
    } else {
        return;
    }
    if (playerCode == BlackJackConstants::BJ_VALUE_BUST) {
        return;
    }
    showMessage(chooseResult(details, playerCode, refresh), hand);
}

void MessageGfx::showDealerMessage(const PacketDetails& details, bool split) {
    const std::int32_t dealerValue = CardUtility::getCardsActualScore(details.currentDealerScore());
    if (dealerValue == BlackJackConstants::BJ_VALUE_BUST) {
        return;
    }
    // A bust counts as 0, so any dealer score above 0 beats it instead of losing to the high bust
    // value.
    const auto valueOf = [](std::int32_t code) {
        const std::int32_t value = CardUtility::getCardsActualScore(code);
        return value == BlackJackConstants::BJ_VALUE_BUST ? 0 : value;
    };
    const std::int32_t hand1 = valueOf(details.currentPlayerH1Score());
    const std::int32_t hand2 = valueOf(details.currentPlayerH2Score());
    // After a split the dealer must beat both hands. With the dealer at 18 and hands of 17 and 20
    // nothing is shown; without a split the second hand is ignored and 18 against 17 shows the
    // message.
    if (dealerValue > hand1 && (!split || dealerValue > hand2)) {
        showMessage(MessageConstants::DEALER_WINS, BlackJackConstants::DEALER_HAND);
    }
}

// The other methods use felt_ without a null test, so none of them may draw or clear a message
// after this.
void MessageGfx::dispose() {
    utility::DisposeUtility::cleanContainer(felt_);
    utility::DisposeUtility::cleanContainer(playerH1_);
    utility::DisposeUtility::cleanContainer(playerH2_);
    utility::DisposeUtility::cleanContainer(dealer_);
    utility::DisposeUtility::cleanContainer(hand1Score_);
    utility::DisposeUtility::cleanContainer(hand2Score_);
    felt_.reset();
    dealer_.reset();
    playerH2_.reset();
    playerH1_.reset();
    hand1Score_.reset();
    hand2Score_.reset();
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
