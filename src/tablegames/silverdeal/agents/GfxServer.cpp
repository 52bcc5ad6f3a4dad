/*
 * Draws the round on the felt: the director's steps become cards, scores, pointer, messages and
 * chips. SERVICE_BET_DATA has to arrive before the art setup and before each card sequence, as
 * these read details_, and the art setup has to build the widgets before the other handlers use
 * them. Card sequences end in complete(), which lets the director go on. Bets travel the other
 * way: the selector sets the chip, the pile reports its value, and that value is published to the
 * director. tableCleaned_ ties the two together, so that the first bet after a round clears the
 * old cards.
 */
#include "tablegames/silverdeal/agents/GfxServer.hpp"

#include <cmath>
#include <map>

#include "games/dataTypes/TableLimits.hpp"
#include "games/events/ChipPileEvent.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/host/ApiDeviceDialogButtons.hpp"
#include "platform/lang/Conversions.hpp"
#include "tablegames/silverdeal/events/ChipSelectorEvent.hpp"
#include "tablegames/silverdeal/gfx/ChipGfx.hpp"
#include "tablegames/silverdeal/gfx/ChipSelectorGfx.hpp"
#include "tablegames/silverdeal/gfx/Felt.hpp"
#include "tablegames/silverdeal/gfx/MessageGfx.hpp"
#include "tablegames/silverdeal/gfx/PointerGfx.hpp"
#include "tablegames/silverdeal/gfx/ScoreGfx.hpp"
#include "tablegames/silverdeal/gfx/TableGfx.hpp"
#include "tablegames/silverdeal/packets/PacketRecord.hpp"
#include "tablegames/silverdeal/utility/ArtConstants.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/ConsoleServices.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

using games::dataTypes::Money;
using games::dataTypes::TableLimits;
using games::framework::CorvidReference;
using games::framework::Diplomat;
using packets::PacketRecord;
using C = utility::BlackJackConstants;

namespace {

// An amount the answer carries as a signed integer (junk reads as 0).
Money signedAmount(const platform::xml::Node& element, std::string_view name) {
    const double value = element.attributeNumber(name);
    // The check for NaN comes before the conversion, so a value that is no number never reaches
    // toInt32.
    return Money::fromSigned(std::isnan(value) ? 0 : platform::lang::toInt32(value));
}

TableLimits tableLimits(const packets::PacketDetails& model) {
    return TableLimits::fromUnsigned(model.config_MinBet(), model.config_MaxBet(), model.config_MinInc());
}

}  // namespace

GfxServer::GfxServer() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.tablegames.silverdeal.agents.ArtAssetServer");
}

// The widgets go with it; their release on the stage is dispose()'s work.
GfxServer::~GfxServer() = default;

void GfxServer::defineServices() {
    registerService(SERVICE_CARD_ANIMATION_COMPLETE);
    registerService<utility::DirectorServices::BetValueRecord>(SERVICE_BET_VALUE_CHANGED);
    registerService(SERVICE_BET_CHANGED);

    using D = utility::DirectorServices;
    const auto director = D::PUBLISHER_NAME;
    Diplomat::subscribe(this, &GfxServer::onArtSetup, director, D::SERVICE_ART_SETUP);
    Diplomat::subscribe(this, &GfxServer::onDealSequence, director, D::SERVICE_DEAL_INITIAL_CARDS);
    Diplomat::subscribe(this, &GfxServer::onFinishSequence, director, D::SERVICE_DEAL_CARDS_TO_FINISH);
    Diplomat::subscribe(this, &GfxServer::onRefreshCards, director, D::SERVICE_DEAL_CARDS_ON_REFRESH);
    Diplomat::subscribe(this, &GfxServer::onDealPlayerCard, director, D::SERVICE_DEAL_PLAYER_CARD);
    Diplomat::subscribe(this, &GfxServer::onSplitPlayerCards, director, D::SERVICE_DEAL_SPLIT_PLAYER_CARDS);
    Diplomat::subscribe(this, &GfxServer::onHitStaySplit, director,
                        D::SERVICE_DEAL_HITSTAYSPLIT_PLAYER_CARDS);
    Diplomat::subscribe(this, &GfxServer::onShowChips, director, D::SERVICE_SHOW_CHIPS);
    // The console's service of the same name shares the director's handler, so both publishers
    // have to pass a ChipsRecord.
    Diplomat::subscribe(this, &GfxServer::onShowChips, utility::ConsoleServices::PUBLISHER_NAME,
                        utility::ConsoleServices::SERVICE_SHOW_CHIPS);
    Diplomat::subscribe(this, &GfxServer::onRemoveChips, director, D::SERVICE_REMOVE_CHIPS);
    Diplomat::subscribe(this, &GfxServer::onRemoveAllChips, director, D::SERVICE_REMOVE_ALL_CHIPS);
    Diplomat::subscribe(this, &GfxServer::onCleanTableForNewDeal, director, D::SERVICE_CLEAN_TABLE_NEW_DEAL);
    Diplomat::subscribe(this, &GfxServer::onClearMessages, director, D::SERVICE_CLEAR_MESSAGES);
    Diplomat::subscribe(this, &GfxServer::onMaxBetReached, director, D::SERVICE_MAX_BET_REACHED);
    Diplomat::subscribe(this, &GfxServer::onPrepareForInitialDeal, director,
                        D::PREPARE_FOR_DEAL_INITIAL_CARDS);
    Diplomat::subscribe(this, &GfxServer::onPrepareForDealCard, director, D::PREPARE_FOR_DEAL_CARD);
    Diplomat::subscribe(this, &GfxServer::onBetData, director, D::SERVICE_BET_DATA);
}

// Keeps the model of the latest answer. Each card sequence draws from it, whatever its own record
// holds.
void GfxServer::onBetData(TransportLayer& record) {
    details_ = record.dataAs<utility::DirectorServices::Details>();
}

void GfxServer::onArtSetup(TransportLayer& record) {
    // Runs before the widgets are built and needs only the model, so the bet is already within the
    // limits when the chips appear.
    clampChipSize();
    buildWidgets(record.dataAs<platform::xml::Node>());
}

// Leaves an allowed chip size alone. Otherwise a size below the minimum is raised to it and any
// other is set to the maximum: with limits of 500 and 10000, 200 becomes 500 and 20000 becomes
// 10000. The player is told in a dialog.
void GfxServer::clampChipSize() {
    auto& model = *details_;
    const std::uint32_t chipSize = model.financial_chipSize();
    if (tableLimits(model).allows(Money::fromUnsigned(chipSize))) {
        return;
    }
    auto& host = CorvidReference::corvid();
    const std::string message = host.localized().getStringFromId(BOUNDARY_CHANGE);
    const std::string title = host.localized().getStringFromId(BOUNDARY_CHANGE_TITLE);
    model.setFinancial_chipSize(chipSize < model.config_MinBet() ? model.config_MinBet()
                                                                 : model.config_MaxBet());
    // Published after the model is changed, because the director answers by reading the chip size
    // from the model.
    publish(SERVICE_BET_CHANGED);
    host.deviceDialogs().showSystemDialog(message, title, platform::host::ApiDeviceDialogButtons::OK);
}

// In this order: the table makes the Felt and its card layers that the others find by name, and the
// messages find the score clips.
void GfxServer::buildWidgets(const platform::xml::Node& configuration) {
    const TableLimits limits = tableLimits(*details_);
    table_ = std::make_unique<gfx::TableGfx>(configuration.child("CardPositions"));
    const auto& felt = table_->table();
    pointer_ = std::make_unique<gfx::PointerGfx>(configuration.child("PointerPositions"), felt);
    scores_ = std::make_unique<gfx::ScoreGfx>(configuration.child("ScorePositions"), felt);
    messages_ = std::make_unique<gfx::MessageGfx>(configuration.child("messagePositions"), felt);
    chips_ = std::make_unique<gfx::ChipGfx>(configuration.child("Chips"), *felt);
    // The maximum is passed before the minimum, both as signed numbers; swapping them would still
    // compile.
    selector_ = std::make_unique<gfx::ChipSelectorGfx>(configuration.child("ChipSelector"),
                                                       limits.maxBet.clampedSigned(),
                                                       limits.minBet.clampedSigned(), *felt);
    widgets_.add(
        selector_->connect(events::ChipSelectorEvent::CHIP_CHANGED, this, &GfxServer::onChipChanged));
    // The selector borrows the pile's chip graphics, which is why the pile is built before this
    // call.
    selector_->setSmallChipGfx(chips_->chipGraphics());
    selector_->moveTo();
    table_->plaqueMinVal(details_->config_MinBet());
    table_->plaqueMaxVal(details_->config_MaxBet());
    // The pile's reports start the bet handling, which uses the scores, messages, table and
    // pointer, so the connection is made only when all of them exist.
    widgets_.add(chips_->connect(games::events::ChipPileEvent::QUEUE_RENDER_COMPLETE, this,
                                 &GfxServer::onBetValueChanged));
}

void GfxServer::onChipChanged(platform::events::Event& event) {
    chips_->setCurrentChip(event.as<events::ChipSelectorEvent>().currentChip);
}

// Reports a finished step with the data of the record that started it, in a new record. The
// director may answer with chips, a request or an enabled console, so callers do this last.
void GfxServer::complete(const TransportLayer& record) {
    TransportLayer passedOn{record.data()};
    syndicate(*this, SERVICE_CARD_ANIMATION_COMPLETE, &passedOn);
}

// Shows the score of each hand that holds cards and passes over empty ones. With final set, a code
// above BJ_VALUE_BUST is turned into its final score first; the other codes are shown unchanged.
void GfxServer::showScores(bool final) {
    for (const std::int32_t hand : {C::DEALER_HAND, C::PLAYER_HAND1, C::PLAYER_HAND2}) {
        const auto& shown = details_->hand(hand);
        const std::int32_t count = shown.cardCount;
        if (count > 0) {
            std::int32_t code = shown.lastScore();
            if (final && code > C::BJ_VALUE_BUST) {
                code = gfx::ScoreGfx::calculateFinalScore(code);
            }
            scores_->showScore(code, hand, count);
        }
    }
}

// With no dealer card on the table there is no round to point at, as after a Refresh of an empty
// table, and the pointer is left alone.
void GfxServer::showPointer() {
    if (details_->dealer_cardCount() > 0) {
        pointer_->pointAt(details_->rules_currentHandNumber());
    }
}

// The last argument tells the messages whether the hand comes from a Refresh or was just played.
void GfxServer::showHandMessage(std::int32_t hand) {
    if (details_->dealer_cardCount() > 0) {
        messages_->showMessageFromDetails(*details_, hand, details_->verb() == C::BLACKJACK_REFRESH_VERB);
    }
}

void GfxServer::clearMessages() {
    for (const std::int32_t hand : {C::PLAYER_HAND1, C::PLAYER_HAND2, C::DEALER_HAND}) {
        messages_->clearMessages(hand);
    }
}

// Reopens the betting that cleanTable closed for a deal. With equal limits, such as 500 and 500,
// there is nothing to choose and the selector stays off.
void GfxServer::feltBettingOn() {
    chips_->startEvents();
    if (selector_->minBet() != selector_->maxBet()) {
        selector_->startEvents();
    }
}

// The card count doubles as the position, which starts at 1: the third card of a hand goes to
// position 3.
void GfxServer::showLastCard(std::int32_t hand) {
    const auto& dealt = details_->hand(hand);
    table_->showCard(dealt.lastCard(), dealt.cardCount, hand, details_->rules_hasSplit());
}

// Adds the cards of a hand that the model lists but the table does not show yet, so it can be
// called without knowing how many are new.
void GfxServer::appendListedCards(std::int32_t hand) {
    const auto& shown =
        hand == C::PLAYER_HAND1 ? table_->showingPlayerCards_H1() : table_->showingPlayerCards_H2();
    // A shoe deals one id more than once: each listed copy beyond those already shown is appended.
    std::map<std::int32_t, std::size_t> listed;
    for (const std::int32_t card : details_->hand(hand).cards) {
        // With one 7 showing and 7, 7, 12 listed, the first 7 counts 1 against 1 and is skipped,
        // the second counts 2 against 1 and goes to position 2, and the 12 counts 1 against 0 and
        // is added as well.
        if (++listed[card] <= table_->timesShowing(card, hand)) {
            continue;
        }
        table_->showCard(card, static_cast<std::int32_t>(shown.size()) + 1, hand, details_->rules_hasSplit());
    }
}

// Replaces the three card backs with the opening cards in dealing order: player, dealer, player.
// The dealer's further cards are left to onFinishSequence.
void GfxServer::onDealSequence(TransportLayer& record) {
    // The table holds a round from now on, so the next report from the chip pile cleans it before
    // the bet is passed on.
    tableCleaned_ = false;
    table_->removeAllCards();
    table_->removeCardBackDaisy();
    messages_->dealPlayerCard();
    const bool split = details_->rules_hasSplit();
    table_->showCard(details_->player_H1().cardAt(0), 1, C::PLAYER_HAND1, split);
    table_->showCard(details_->dealer().cardAt(0), 1, C::DEALER_HAND, split);
    table_->showCard(details_->player_H1().cardAt(1), 2, C::PLAYER_HAND1, split);
    showScores(false);
    showPointer();
    if (details_->canInsureH1()) {
        // The offer is shown before the step is reported as complete, so it stands on the felt
        // when the director enables the console.
        messages_->showMessage(INSURANCE, C::PLAYER_HAND1);
    }
    complete(record);
}

void GfxServer::onDealPlayerCard(TransportLayer& record) {
    messages_->dealPlayerCard();
    table_->removeCardBackDaisy();
    const std::int32_t hand = details_->rules_currentHandNumber();
    // Only a player's hand can take this card. If the current hand is the dealer's, the scores and
    // the pointer are still brought up to date.
    if (hand == C::PLAYER_HAND1 || hand == C::PLAYER_HAND2) {
        showLastCard(hand);
    }
    showScores(false);
    showPointer();
    complete(record);
}

// Rebuilds the first hand after a split, with its two cards from the answer, and opens the second
// hand with one.
void GfxServer::onSplitPlayerCards(TransportLayer& record) {
    table_->removeCardBackDaisy();
    // Taken off from the back, so that the position of the card still to be removed does not
    // change.
    table_->removePlayerCard(2, C::PLAYER_HAND1);
    table_->removePlayerCard(1, C::PLAYER_HAND1);
    const bool split = details_->rules_hasSplit();
    table_->showCard(details_->player_H1().cardAt(0), 1, C::PLAYER_HAND1, split);
    table_->showCard(details_->player_H1().cardAt(1), 2, C::PLAYER_HAND1, split);
    table_->showCard(details_->player_H2().cardAt(0), 1, C::PLAYER_HAND2, split);
    showScores(false);
    showPointer();
    complete(record);
}

// The answer gives a last card to both hands, so each gets one whichever of them is current.
void GfxServer::onHitStaySplit(TransportLayer& record) {
    table_->removeCardBackDaisy();
    showLastCard(C::PLAYER_HAND1);
    showLastCard(C::PLAYER_HAND2);
    showScores(false);
    showPointer();
    complete(record);
}

// Ends the round: the missing player cards, the dealer's hand, final scores and messages, then the
// stakes leave the felt and betting opens again.
void GfxServer::onFinishSequence(TransportLayer& record) {
    const auto& finish = record.dataAs<utility::DirectorServices::FinishRecord>();
    table_->removeCardBackDaisy();
    if (finish.showPlayerCards) {
        // In a split round only the second hand can have a new card at this point. Otherwise the
        // listed cards are compared with those showing, so nothing is drawn twice.
        if (details_->splitHand()) {
            showLastCard(C::PLAYER_HAND2);
        } else {
            appendListedCards(C::PLAYER_HAND1);
            appendListedCards(C::PLAYER_HAND2);
        }
    }
    // Starts at index 1 because the deal has already shown the dealer's first card. A hand of
    // three cards puts indexes 1 and 2 at positions 2 and 3.
    for (std::int32_t i = 1; i < details_->dealer_cardCount(); ++i) {
        table_->showCard(details_->dealer().cardAt(i), i + 1, C::DEALER_HAND, details_->rules_hasSplit());
    }
    showScores(true);
    showPointer();
    messages_->showDealerMessage(*details_, details_->splitHand());
    showHandMessage(C::PLAYER_HAND1);
    if (details_->splitHand()) {
        showHandMessage(C::PLAYER_HAND2);
    }
    // The place for winnings is not in this list; the director puts those chips down after this
    // step is reported.
    for (const std::int32_t place : {C::CHIP_HAND1_SPLIT, C::CHIP_HAND2, C::CHIP_INS, C::CHIP_HAND1}) {
        chips_->removeChips(static_cast<std::uint32_t>(place));
    }
    feltBettingOn();
    complete(record);
}

// Draws a whole round from one answer, at startup or after a refused request, and so covers every
// state: betting, insurance on offer, a hand in play, a split or a finished round.
void GfxServer::onRefreshCards(TransportLayer& record) {
    const auto& answer = record.dataAs<PacketRecord>();
    // Both values are kept for cleanTable, which compares them to decide on the maximum bet
    // message.
    currentChipValue_ = Money::fromUnsigned(details_->financial_chipSize());
    maxBet_ = Money::fromUnsigned(details_->config_MaxBet());
    const bool split = details_->rules_hasSplit();
    table_->showCards(details_->player_H1_cards(), C::PLAYER_HAND1, split);
    table_->showCards(details_->player_H2_cards(), C::PLAYER_HAND2, split);
    table_->showCards(details_->dealer_cards(), C::DEALER_HAND, split);
    const platform::xml::Node response = answer.xml.child("Response");
    const platform::xml::Node config = response.child("GameConfig");
    // The limits are set before any chips are shown, so the pile never works with those of an
    // earlier answer.
    chips_->setLimits(
        {signedAmount(config, "minBet"), signedAmount(config, "maxBet"), signedAmount(config, "minInc")});
    const platform::xml::Node financial = response.child("Financial");
    const std::uint32_t chipSize = signedAmount(financial, "chipSize").clampedUnsigned();
    chips_->showChips(chipSize, C::CHIP_HAND1, true);
    if (split) {
        chips_->showChips(chipSize, C::CHIP_HAND1_SPLIT);
        chips_->showChips(chipSize, C::CHIP_HAND2);
        // After a split the bet lies at the two split places, so the single pile shown above is
        // taken away again.
        chips_->removeChips(C::CHIP_HAND1);
    }
    if (details_->player_H1_ins() == 1) {
        chips_->showChips(signedAmount(financial, "insBet").clampedUnsigned(), C::CHIP_INS);
    }
    // Scores count as final only if the model allows a new deal, which means that no hand is still
    // being played.
    showScores(details_->canDeal());
    showPointer();
    // The dealer's turn marks a finished round: betting opens, the results are shown, and all
    // stakes make way for the winnings, if there are any.
    if (details_->rules_currentHandNumber() == C::DEALER_HAND) {
        feltBettingOn();
        messages_->showDealerMessage(*details_, split);
        showHandMessage(C::PLAYER_HAND1);
        if (split) {
            showHandMessage(C::PLAYER_HAND2);
        }
        chips_->removeAllChips();
        if (details_->financial_winnings() > 0) {
            chips_->showChips(details_->financial_winnings(), C::CHIP_WIN);
        }
    } else if (details_->canInsureH1() || details_->canInsureH2()) {
        showHandMessage(C::PLAYER_HAND1);
    }
    complete(record);
}

// Lays card backs at the three positions that onDealSequence fills when the answer arrives.
void GfxServer::onPrepareForInitialDeal(TransportLayer&) {
    const bool first = details_->firstTimePlayer();
    table_->showCardBackDaisy(1, C::DEALER_HAND, first, true);
    table_->showCardBackDaisy(1, C::PLAYER_HAND1, first, true);
    table_->showCardBackDaisy(2, C::PLAYER_HAND1, first, true);
}

// Marks where the next card will fall. It reads the model in the record, which is the director's
// own at the time of the click.
void GfxServer::onPrepareForDealCard(TransportLayer& record) {
    const auto& prepare = record.dataAs<utility::DirectorServices::DealCardRecord>();
    const auto& model = *prepare.packetDetails;
    const bool split = model.rules_hasSplit();
    const std::int32_t hand = model.rules_currentHandNumber();
    const auto nextOfHand2 = [&] {
        table_->showCardBackDaisy(model.player_H2_cardCount() + 1, C::PLAYER_HAND2);
    };
    if (prepare.button == utility::ArtConstants::BTN_STAND) {
        // The last hand to stand hands over to the dealer, whose second card comes next. If the
        // first hand of a split stands, the second hand is next instead.
        if ((split && hand == C::PLAYER_HAND2) || (!split && hand == C::PLAYER_HAND1)) {
            table_->showCardBackDaisy(2, C::DEALER_HAND);
        } else {
            nextOfHand2();
        }
    } else if (hand == C::PLAYER_HAND2) {
        nextOfHand2();
    } else {
        // The back goes one position past the cards held: a hand of two gets it at position 3.
        table_->showCardBackDaisy(model.player_H1_cardCount() + 1, C::PLAYER_HAND1);
    }
}

void GfxServer::onCleanTableForNewDeal(TransportLayer& record) {
    // A record without a bet, or with no such data at all, gives a null pointer and only cleans.
    // The pointer leads into the record, so it must not be kept after this call.
    const auto* deal = record.data().tryAs<utility::DirectorServices::CleanTableRecord>();
    const Money* bet = deal && deal->currentBet ? &*deal->currentBet : nullptr;
    cleanTable(bet);
}

void GfxServer::cleanTable(const Money* bet) {
    // Set first, so that a report from the pile during the chip changes below finds the table
    // marked as cleaned and does not start this again.
    tableCleaned_ = true;
    clearMessages();
    scores_->clearScores();
    // The bet at CHIP_HAND1 is left out on purpose of this list: it is the stake of the coming
    // round and stays on the felt.
    for (const std::int32_t place : {C::CHIP_HAND1_SPLIT, C::CHIP_HAND2, C::CHIP_WIN, C::CHIP_INS}) {
        chips_->removeChips(static_cast<std::uint32_t>(place));
    }
    table_->removeAllCards();
    pointer_->hide();
    // The message has to be put back, since clearMessages() above has just removed it while the
    // bet is still at the maximum.
    if (currentChipValue_ == maxBet_) {
        messages_->showMessage(MAX_BET_REACHED, C::PLAYER_HAND1);
    }
    // A bet means that the deal has begun: the chips and the selector stop taking input before the
    // stake is drawn, until feltBettingOn() starts them again.
    if (bet) {
        chips_->stopEvents();
        selector_->stopEvents();
        chips_->showChips(bet->clampedUnsigned(), C::CHIP_HAND1);
    }
}

// Passes a new pile value to the director. Both remembered values are updated first, as cleanTable
// compares them, and the publish comes last, so the old round is gone when the buttons change.
void GfxServer::onBetValueChanged(platform::events::Event& event) {
    const std::int32_t value = event.as<games::events::ChipPileEvent>().chipPileValue;
    currentChipValue_ = Money::fromSigned(value);
    maxBet_ = chips_->limits().maxBet;
    if (!tableCleaned_) {
        cleanTable(nullptr);
    }
    publish(SERVICE_BET_VALUE_CHANGED, utility::DirectorServices::BetValueRecord{Money::fromSigned(value)});
}

void GfxServer::onShowChips(TransportLayer& record) {
    const auto& chips = record.dataAs<utility::DirectorServices::ChipsRecord>();
    chips_->showChips(chips.value.clampedUnsigned(), static_cast<std::uint32_t>(chips.place),
                      chips.ignoreServerSettings);
}

void GfxServer::onRemoveChips(TransportLayer& record) {
    chips_->removeChips(
        static_cast<std::uint32_t>(record.dataAs<utility::DirectorServices::PlaceRecord>().place));
}

void GfxServer::onRemoveAllChips(TransportLayer&) {
    chips_->removeAllChips();
}

void GfxServer::onClearMessages(TransportLayer&) {
    clearMessages();
}

// Shows the same text as cleanTable does at the maximum, but leaves the rest of the table alone.
void GfxServer::onMaxBetReached(TransportLayer&) {
    messages_->showMessage(MAX_BET_REACHED, C::PLAYER_HAND1);
}

void GfxServer::releaseWidgets() {
    // The connections go first, so that no event raised while the widgets are disposed of reaches
    // a handler here.
    widgets_.clear();
    // The table is the first widget built, so without it there is nothing else to release. This
    // covers disposal before the art setup and a second call.
    if (!table_) {
        return;
    }
    selector_->dispose();
    chips_->dispose();
    table_->dispose();
    scores_->dispose();
    pointer_->dispose();
    messages_->dispose();
    // The Felt is looked up by name and emptied only after the widgets have let go of it. A
    // missing level or Felt gives a null pointer and is skipped.
    const auto level = games::framework::StageReference::getLevel(gfx::Felt::LEVEL);
    if (const auto felt = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            level ? level->getChildByName(gfx::Felt::NAME) : nullptr)) {
        utility::DisposeUtility::cleanContainer(felt);
    }
    selector_.reset();
    chips_.reset();
    table_.reset();
    scores_.reset();
    pointer_.reset();
    messages_.reset();
}

void GfxServer::dispose() {
    // Has to come before the model is dropped, because the bet and chip handlers stay connected
    // until the widgets are released.
    releaseWidgets();
    details_.reset();
    Publisher::dispose();
}

}  // namespace brx::corvid::tablegames::silverdeal::agents
