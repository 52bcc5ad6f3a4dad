/*
 * Runs a blackjack round by turning parsed answers, console clicks and finished presentations into
 * published steps. Setup happens once, as soon as both a passing view and a Refresh answer have
 * arrived, in either order. From then on a click debits any stake, publishes the chip and
 * card-back steps and sends a request. The answer replaces details_ and picks a presentation by
 * its verb, and the end of that presentation stands, pays out or enables the console. currentBet_
 * follows the chip pile between rounds, and stakeInFlight_ lives only from a debit to the end of
 * the next answer's handling.
 */
#include "tablegames/silverdeal/agents/DirectorAgent.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/utils/StringFormatting.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/host/ApiBankingEvent.hpp"
#include "platform/lang/Conversions.hpp"
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"
#include "tablegames/silverdeal/utility/ArtConstants.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/ConsoleServices.hpp"
#include "tablegames/silverdeal/utility/SequencerServices.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

using games::framework::CorvidReference;
using games::framework::Diplomat;
using games::logicblocks::data::types::TransViewReady;
using games::logicblocks::publishers::NeoLoadServerCore;
using packets::PacketRecord;
using utility::ArtConstants;
using utility::BlackJackConstants;

namespace {

// Works from the real amount, so the text follows the credit format of the host instead of the
// formatted balance in an answer.
std::string asCredits(games::dataTypes::Money amount) {
    return games::utils::StringFormatting::formatAsCredits(amount.toReal());
}

// The model holds the balance as a real number, always a whole one written from an unsigned amount.
games::dataTypes::Money modelBalance(const packets::PacketDetails& model) {
    // A balance that Money cannot represent becomes zero here instead of failing.
    return games::dataTypes::Money::fromReal(model.financial_balance()).value_or(games::dataTypes::Money());
}

}  // namespace

DirectorAgent::DirectorAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.tablegames.silverdeal.agents.DirectorAgent");
}

void DirectorAgent::defineServices() {
    // Where a service names a type, that is the record its publishers pass and its subscribers
    // read with dataAs, so the two ends have to change together. Services without a type are
    // published bare.
    registerService<platform::xml::Node>(SERVICE_ART_SETUP);
    registerService<PacketRecord>(SERVICE_DEAL_INITIAL_CARDS);
    registerService<PacketRecord>(SERVICE_DEAL_PLAYER_CARD);
    registerService(SERVICE_DEAL_DEALER_CARD);
    registerService(SERVICE_REMOVE_ALL_CARDS);
    registerService<FinishRecord>(SERVICE_DEAL_CARDS_TO_FINISH);
    registerService<PacketRecord>(SERVICE_DEAL_CARDS_ON_REFRESH);
    registerService<PacketRecord>(SERVICE_DEAL_SPLIT_PLAYER_CARDS);
    registerService<PacketRecord>(SERVICE_DEAL_HITSTAYSPLIT_PLAYER_CARDS);
    registerService<utility::ConsoleServices::ClickRecord>(PREPARE_FOR_DEAL_INITIAL_CARDS);
    registerService<DealCardRecord>(PREPARE_FOR_DEAL_CARD);
    registerService<ChipsRecord>(SERVICE_SHOW_CHIPS);
    registerService<PlaceRecord>(SERVICE_REMOVE_CHIPS);
    registerService(SERVICE_REMOVE_ALL_CHIPS);
    registerService<Details>(SERVICE_BET_DATA);
    registerService<platform::xml::Node>(SERVICE_SOUND_SETUP);
    registerService<std::string>(SERVICE_SOUND_PLAY);
    registerService<CleanTableRecord>(SERVICE_CLEAN_TABLE_NEW_DEAL);
    registerService<platform::xml::Node>(SERVICE_CREATE_CONSOLE);
    registerService<Details>(SERVICE_ENABLE_CONSOLE);
    registerService(SERVICE_DISABLE_CONSOLE);
    registerService<ButtonRecord>(SERVICE_ENABLE_BUTTON);
    registerService<ButtonRecord>(SERVICE_DISABLE_BUTTON);
    registerService<BalanceRecord>(SERVICE_BALANCE_UPDATE);
    registerService(SERVICE_PRINT);
    registerService<Money>(SERVICE_SEND_PACKET_DEAL);
    registerService(SERVICE_SEND_PACKET_HIT);
    registerService(SERVICE_SEND_PACKET_STAND);
    registerService(SERVICE_SEND_PACKET_DOUBLE);
    registerService(SERVICE_SEND_PACKET_SPLIT);
    registerService(SERVICE_SEND_PACKET_INSURANCE);
    registerService(SERVICE_CLEAR_MESSAGES);
    registerService(SERVICE_MAX_BET_REACHED);

    using games::logicblocks::agents::ConductorAgentCore;
    Diplomat::subscribe(this, &DirectorAgent::onConductorReady, ConductorAgentCore::PUBLISHER_NAME,
                        ConductorAgentCore::SERVICE_READY);
    Diplomat::subscribe(this, &DirectorAgent::onViewReady, NeoLoadServerCore::PUBLISHER_NAME,
                        NeoLoadServerCore::SERVICE_ON_VIEW_READY);
    // The configuration has to be stored before a view is handled, because onViewReady publishes
    // configuration_ itself and one of its sections.
    Diplomat::subscribe(this, &DirectorAgent::onConfigReceived, NeoLoadServerCore::PUBLISHER_NAME,
                        NeoLoadServerCore::SERVICE_CONFIG_RECEIVED, 50000);
    Diplomat::subscribe(this, &DirectorAgent::onPacketComplete,
                        packets::SilverDealResponsePacketPublisher::PUBLISHER_NAME,
                        packets::SilverDealResponsePacketPublisher::SERVICE_ON_PACKET_COMPLETE);
    Diplomat::subscribe(this, &DirectorAgent::onArtAnimationCompleted,
                        utility::SequencerServices::PUBLISHER_NAME,
                        utility::SequencerServices::SERVICE_CARD_ANIMATION_COMPLETE);
    Diplomat::subscribe(this, &DirectorAgent::onBetValueChanged, utility::SequencerServices::PUBLISHER_NAME,
                        utility::SequencerServices::SERVICE_BET_VALUE_CHANGED);
    // All nine console buttons share one handler. It tells them apart by the id in the click
    // record and not by the service, so a new button needs an entry here and a branch in
    // onButtonClicked.
    for (const auto service : {utility::ConsoleServices::SERVICE_ON_DEAL_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_STAND_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_HIT_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_DOUBLE_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_SPLIT_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_INSURANCE_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_INSURANCE_NO_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_REBET_CLICKED,
                               utility::ConsoleServices::SERVICE_ON_CLEAR_CLICKED}) {
        Diplomat::subscribe(this, &DirectorAgent::onButtonClicked, utility::ConsoleServices::PUBLISHER_NAME,
                            service);
    }
    Diplomat::subscribe(this, &DirectorAgent::onBetChanged, utility::SequencerServices::PUBLISHER_NAME,
                        utility::SequencerServices::SERVICE_BET_CHANGED);
}

void DirectorAgent::onConfigReceived(TransportLayer& record) {
    configuration_ = record.dataAs<NeoLoadServerCore::FileArrival>()->xml;
}

// Handles each view notice. Only the base game's view starts the art and the sound, but every
// notice may complete the conditions for setup.
void DirectorAgent::onViewReady(TransportLayer& record) {
    const auto& notice = record.dataAs<TransViewReady>();
    // Once a view has passed the test the flag stays set, so a later notice with other components
    // cannot take it back.
    if (!viewReady_) {
        viewReady_ = testView(notice.components);
    }
    // Comes before the art setup, during which GfxServer may look up localized texts for its bet
    // limit dialog.
    registerStrings();
    if (notice.view == BASEGAME_VIEW) {
        publish(SERVICE_ART_SETUP, configuration_);
        publish(SERVICE_SOUND_SETUP, section("SoundList"));
        publish(SERVICE_SOUND_PLAY, std::string(BACKGROUND_SOUND));
    }
    setUpWhenReady();
}

// The host is handed the dialogs only once they have arrived: an empty document is no template.
void DirectorAgent::registerStrings() {
    auto& registry = games::components::loader::TheMostIntelligentLoader::instance();
    if (!registry.isResource("Strings")) {
        return;
    }
    auto& localized = CorvidReference::corvid().localized();
    // The strings are registered before the dialogs are translated, since the translation of their
    // text attributes draws on them.
    localized.registerStrings(std::vector<platform::xml::Node>{registry.getXml("Strings")});
    if (registry.isResource("Dialogs")) {
        if (const platform::xml::Node dialogs = registry.getXml("Dialogs")) {
            localized.translateAttributeValues(dialogs, "text");
        }
    }
}

void DirectorAgent::onConductorReady(TransportLayer&) {
    setUpWhenReady();
}

// Called from each event that can be the last one missing: the conductor, a view or a Refresh
// answer. Once setup has run, canConfig() is false and further calls do nothing.
void DirectorAgent::setUpWhenReady() {
    if (canConfig()) {
        setUp();
    }
}

void DirectorAgent::setUp() {
    // Set before anything is published, so that a notice raised by the publishes below finds
    // canConfig() false and cannot start a second setup.
    setUp_ = true;
    ready_ = true;
    publish(SERVICE_CREATE_CONSOLE, section("BJConsole"));
    // refresh_ holds a value here because canConfig() demands it. The answer may have come long
    // before the view, which is why it was kept.
    publish(SERVICE_DEAL_CARDS_ON_REFRESH, *refresh_);
    updateBalance(details_->financial_formatted_balance());
}

platform::xml::Node DirectorAgent::section(std::string_view name) const {
    return configuration_.child(name);
}

// Takes over each parsed answer. The model is replaced and handed round first, then the verb picks
// the step; a verb that is not listed changes the model and clears the stake but presents nothing.
void DirectorAgent::onPacketComplete(TransportLayer& record) {
    const auto& answer = record.dataAs<PacketRecord>();
    lastAnswer_ = answer.xml;
    details_ = answer.details;
    // Has to precede the presentation: GfxServer draws from the model received with this service,
    // and would otherwise show the cards of the previous answer.
    publish(SERVICE_BET_DATA, details_);
    const std::string& verb = details_->verb();
    using C = BlackJackConstants;
    if (verb == C::BLACKJACK_START_VERB) {
        // Kept as the chip size, so that a rebet places this bet again.
        details_->setFinancial_chipSize(currentBet_.toUnsigned("The bet"));
        publish(SERVICE_DEAL_INITIAL_CARDS, answer);
    } else if (verb == C::BLACKJACK_STAY_VERB) {
        // After a stay the player has no new card, so the flag is false and only the dealer's
        // cards are added. The verbs of the next branch do bring player cards and pass true.
        publish(SERVICE_DEAL_CARDS_TO_FINISH, FinishRecord{details_, false});
    } else if (verb == C::BLACKJACK_SPLITONACE_VERB || verb == C::BLACKJACK_HITSTAY_VERB ||
               verb == C::BLACKJACK_DOUBLE_VERB) {
        publish(SERVICE_DEAL_CARDS_TO_FINISH, FinishRecord{details_, true});
    } else if (verb == C::BLACKJACK_REFRESH_VERB) {
        onRefresh(answer);
    } else if (verb == C::BLACKJACK_HIT_VERB || verb == C::BLACKJACK_STAYSPLIT_VERB) {
        publish(SERVICE_DEAL_PLAYER_CARD, answer);
    } else if (verb == C::BLACKJACK_SPLIT_VERB) {
        publish(SERVICE_DEAL_SPLIT_PLAYER_CARDS, answer);
    } else if (verb == C::BLACKJACK_HITSTAYSPLIT_VERB) {
        publish(SERVICE_DEAL_HITSTAYSPLIT_PLAYER_CARDS, answer);
    } else if (verb == C::BLACKJACK_INSURANCE_VERB) {
        // An insurance answer deals no card, so no presentation follows and the round has to be
        // moved on from here.
        declineInsuranceOrStand();
    } else if (verb == ERROR_VERB) {
        onRefused();
    }
    // Cleared only after the branches, because onRefused still needs the stake to give it back.
    // Any answer settles the request, so a later refusal cannot return the same stake again.
    stakeInFlight_ = Money();
}

// Serves the first Refresh and later ones. The first is kept for setUp(), which presents it at
// once or when the view is ready; a later one is presented here.
void DirectorAgent::onRefresh(const PacketRecord& answer) {
    // Read before setUpWhenReady(), which may set setUp_. Read afterwards, it would make a first
    // Refresh that completes the setup be presented twice.
    const bool again = setUp_;
    refresh_ = answer;
    setUpWhenReady();
    currentBet_ = Money::fromUnsigned(details_->financial_chipSize());
    // On the first Refresh this write precedes the listener's connection, so the starting balance
    // does not come back through onHostBalanceChanged.
    CorvidReference::corvid().banking().setBalance(modelBalance(*details_).toUnsigned("The balance"));
    listenToHostBalance();
    if (again) {
        // Asked for after a refused answer: the table is shown afresh as the table holds it.
        publish(SERVICE_CLEAN_TABLE_NEW_DEAL, CleanTableRecord{});
        // Needed besides the cleaning, which leaves the pile at CHIP_HAND1 standing.
        publish(SERVICE_REMOVE_ALL_CHIPS);
        updateBalance(details_->financial_formatted_balance());
        publish(SERVICE_DEAL_CARDS_ON_REFRESH, answer);
    }
}

// The table refused the request and took no stake: the host's balance, debited before the request
// went, is set back to the table's, or without one to what it was before the request, and the
// console offers what the hand allowed before. The reader has refused a balance that is no amount.
void DirectorAgent::onRefused() {
    // Read from the raw answer and not from the model, since only the XML shows whether a balance
    // was given at all.
    const platform::xml::Node financial = lastAnswer_.child("Response").child("Financial");
    std::optional<Money> balance;
    // A given balance wins over the stake and loses its fraction: 1234.9 becomes 1234.
    if (const auto told = financial.attribute("balance"); told && !told->empty()) {
        // A balance the host cannot carry is no balance: the host keeps its own.
        balance = Money::fromReal(std::trunc(platform::lang::toNumber(*told)));
    } else if (!stakeInFlight_.isZero()) {
        // With 1500 left at the host after a debit of 500, this restores 2000. A refused hit or
        // stand has no stake in flight, so the balance is left as it is.
        balance = Money::fromUnsigned(CorvidReference::corvid().banking().balance()) + stakeInFlight_;
    }
    // The range is checked before setBalance, whose conversion to an unsigned number needs an
    // amount that fits.
    if (balance && balance->fitsUnsigned()) {
        setBalance(*balance);
        updateBalance(asCredits(*balance));
    }
    enableConsole();
}

void DirectorAgent::listenToHostBalance() {
    // Each Refresh comes through here, but only the first connects; otherwise every balance change
    // would be handled once per Refresh.
    if (host_.empty()) {
        host_.add(CorvidReference::corvid().banking().connect(platform::host::ApiBankingEvent::BALANCE_CHANGE,
                                                              this, &DirectorAgent::onHostBalanceChanged));
    }
}

// Copies a balance changed at the host into the model and onto the console. It needs a model,
// which holds because the listener is connected only after an answer has set details_.
void DirectorAgent::onHostBalanceChanged(platform::events::Event&) {
    const Money balance = Money::fromUnsigned(CorvidReference::corvid().banking().balance());
    details_->setFinancial_balance(balance.toReal());
    updateBalance(asCredits(balance));
}

// Decides what follows a finished presentation. A blackjack stands without a click, unless
// insurance is still on offer, which the player has to answer first.
void DirectorAgent::onArtAnimationCompleted(TransportLayer&) {
    if (details_->hasBlackJack() && !details_->canInsureH1()) {
        publish(SERVICE_SEND_PACKET_STAND);
    } else if (details_->canDeal() && details_->verb() != BlackJackConstants::BLACKJACK_REFRESH_VERB) {
        doWinAnimations();
    } else {
        enableConsole();
    }
}

void DirectorAgent::doWinAnimations() {
    const double winnings = platform::lang::toNumber(
        lastAnswer_.child("Response").child("Financial").attributeOr("winnings", ""));
    // A value that is not a number fails the comparison with 0 and so counts as no winnings, as a
    // negative one does.
    const Money won = Money::fromUnsigned(winnings > 0 ? platform::lang::toUint32(winnings) : 0);
    if (won > Money()) {
        showChips(won, BlackJackConstants::CHIP_WIN);
        updateBalance(details_->financial_formatted_balance());
        // The host was debited when the stake was placed, so a win moves it to the balance the
        // answer states. Without a win the debit simply stands.
        CorvidReference::corvid().banking().setBalance(modelBalance(*details_).toUnsigned("The balance"));
    }
    enableConsole();
}

// Debits before the request is sent. An amount equal to the balance is accepted: 500 out of 500
// leaves 0, while 501 is turned down and only the notices go out.
bool DirectorAgent::removeFromBalance(Money amount) {
    auto& banking = CorvidReference::corvid().banking();
    const Money balance = Money::fromUnsigned(banking.balance());
    if (amount > balance) {
        publish(SERVICE_CLEAR_MESSAGES);
        banking.insufficientFunds();
        platform::display::TouchEvent touchEnd(platform::display::TouchEvent::TOUCH_END);
        // Gives listeners on the stage the end of a touch after the insufficient funds notice.
        games::framework::StageReference::stage().dispatchEvent(touchEnd);
        return false;
    }
    setBalance(balance - amount);
    updateBalance(asCredits(balance - amount));
    // Remembered only once the debit has been made, so a refused answer returns exactly what was
    // taken.
    stakeInFlight_ = amount;
    return true;
}

void DirectorAgent::setBalance(Money balance) {
    // Converted before either write, so if the conversion throws, model and host still hold the
    // same old balance.
    const std::uint32_t carried = balance.toUnsigned("The balance");
    details_->setFinancial_balance(balance.toReal());
    CorvidReference::corvid().banking().setBalance(carried);
}

void DirectorAgent::onButtonClicked(TransportLayer& record) {
    const std::string& id = record.dataAs<utility::ConsoleServices::ClickRecord>().id;
    using A = ArtConstants;
    if (id == A::BTN_DEAL) {
        deal();
    } else if (id == A::BTN_HIT) {
        // The card back is asked for before the request goes out, so that it is placed before the
        // answer's card sequence removes it again.
        prepareForCard(id);
        publish(SERVICE_SEND_PACKET_HIT);
    } else if (id == A::BTN_STAND) {
        prepareForCard(id);
        publish(SERVICE_SEND_PACKET_STAND);
    } else if (id == A::BTN_DOUBLE) {
        doubleOrSplit(id, SERVICE_SEND_PACKET_DOUBLE, false);
    } else if (id == A::BTN_SPLIT) {
        doubleOrSplit(id, SERVICE_SEND_PACKET_SPLIT, true);
    } else if (id == A::BTN_INSURANCE) {
        placeInsuranceChips();
    } else if (id == A::BTN_INSURANCE_NO) {
        details_->resetOnInsurance();
        publish(SERVICE_CLEAR_MESSAGES);
        declineInsuranceOrStand();
    } else if (id == A::BTN_CLEAR) {
        publish(SERVICE_REMOVE_ALL_CHIPS);
        publish(SERVICE_CLEAR_MESSAGES);
        // Puts the hand's pile at zero. A zero reported back by the pile becomes the current bet
        // but enables no button.
        showChips(Money(), BlackJackConstants::CHIP_HAND1, true);
    } else if (id == A::BTN_REBET) {
        publish(SERVICE_CLEAN_TABLE_NEW_DEAL, CleanTableRecord{});
        // The chip size was set to the bet when the round's first answer arrived, so this brings
        // back the bet of the last round.
        currentBet_ = Money::fromUnsigned(details_->financial_chipSize());
        showChips(currentBet_, BlackJackConstants::CHIP_HAND1);
    }
}

// Order matters: the debit can fail and has to come first, the cleaning empties the table before
// the card backs are laid, and the request goes last.
void DirectorAgent::deal() {
    if (!removeFromBalance(currentBet_)) {
        // The bet cannot be paid, so its pile leaves the felt and the player can choose again.
        publish(SERVICE_REMOVE_CHIPS, PlaceRecord{BlackJackConstants::CHIP_HAND1});
        enableConsole();
        return;
    }
    // Passing the bet makes GfxServer close the betting and redraw the pile; a record without a
    // bet only cleans.
    publish(SERVICE_CLEAN_TABLE_NEW_DEAL, CleanTableRecord{currentBet_});
    publish(PREPARE_FOR_DEAL_INITIAL_CARDS,
            utility::ConsoleServices::ClickRecord{std::string(ArtConstants::BTN_DEAL)});
    publish(SERVICE_SEND_PACKET_DEAL, currentBet_);
}

void DirectorAgent::doubleOrSplit(std::string_view button, std::string_view sendService, bool split) {
    if (!removeFromBalance(currentBet_)) {
        enableConsole();
        return;
    }
    if (split) {
        details_->setRules_hasSplit(true);
    }
    // The single pile becomes two of the full bet each: with a bet of 500, 500 lies at either
    // place, which matches the second stake just debited.
    showChips(currentBet_, BlackJackConstants::CHIP_HAND1_SPLIT);
    showChips(currentBet_, BlackJackConstants::CHIP_HAND2);
    publish(SERVICE_REMOVE_CHIPS, PlaceRecord{BlackJackConstants::CHIP_HAND1});
    prepareForCard(button);
    publish(sendService);
}

void DirectorAgent::placeInsuranceChips() {
    const Money stake = currentBet_ / 2;
    // The hand is tested first, so that the short circuit keeps the stake from being debited when
    // the first hand is not the current one.
    if (details_->rules_currentHandNumber() != BlackJackConstants::PLAYER_HAND1 ||
        !removeFromBalance(stake)) {
        enableConsole();
        return;
    }
    showChips(stake, BlackJackConstants::CHIP_INS, true);
    publish(SERVICE_CLEAR_MESSAGES);
    publish(SERVICE_SEND_PACKET_INSURANCE);
}

// After the insurance offer is over: a blackjack stands at once, any other hand plays on.
void DirectorAgent::declineInsuranceOrStand() {
    details_->resetOnInsurance();
    if (details_->hasBlackJack()) {
        publish(SERVICE_SEND_PACKET_STAND);
    } else {
        enableConsole();
    }
}

void DirectorAgent::prepareForCard(std::string_view button) {
    publish(PREPARE_FOR_DEAL_CARD, DealCardRecord{details_, std::string(button)});
}

// Follows the chip pile. Half of the bet is kept in the model as the insurance stake, so a bet of
// 500 gives 250.
void DirectorAgent::onBetValueChanged(TransportLayer& record) {
    const Money value = record.dataAs<BetValueRecord>().value;
    currentBet_ = value;
    details_->setFinancial_insBet((value / 2).toUnsigned("The insurance stake"));
    // A bet on the felt can be dealt or cleared and takes away the rebet. At zero the buttons stay
    // as they are.
    if (value > Money()) {
        publish(SERVICE_ENABLE_BUTTON, ButtonRecord{std::string(ArtConstants::BTN_DEAL)});
        publish(SERVICE_ENABLE_BUTTON, ButtonRecord{std::string(ArtConstants::BTN_CLEAR)});
        publish(SERVICE_DISABLE_BUTTON, ButtonRecord{std::string(ArtConstants::BTN_REBET)});
    }
}

// GfxServer publishes this after moving the chip size inside the table's limits, so the bet is
// read from the model again.
void DirectorAgent::onBetChanged(TransportLayer&) {
    currentBet_ = Money::fromUnsigned(details_->financial_chipSize());
}

void DirectorAgent::enableConsole() {
    publish(SERVICE_ENABLE_CONSOLE, details_);
}

void DirectorAgent::showChips(Money value, std::int32_t place, bool ignoreServerSettings) {
    publish(SERVICE_SHOW_CHIPS, ChipsRecord{value, place, ignoreServerSettings});
}

// The balance as the console shows it: every change of the balance publishes its text here.
void DirectorAgent::updateBalance(std::string text) {
    publish(SERVICE_BALANCE_UPDATE, BalanceRecord{std::move(text)});
}

// The host connection goes first, because onHostBalanceChanged uses details_ and must not run once
// that is gone.
void DirectorAgent::dispose() {
    host_.clear();
    details_.reset();
    refresh_.reset();
    configuration_ = {};
    lastAnswer_ = {};
    Publisher::dispose();
}

}  // namespace brx::corvid::tablegames::silverdeal::agents
