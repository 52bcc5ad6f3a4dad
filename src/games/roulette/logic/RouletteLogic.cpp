/*
 * Runs the roulette round as a chain of notice handlers. Readiness notices and file arrivals feed
 * init, which opens the book and asks for the Refresh; that answer sets the limits and starts the
 * game. Placements, clears and rebets then change the book and publish the outcome, until onSpin
 * closes betting and publishes the stakes. The Spin answer replaces lastResult_, and the notices
 * of the wheel and the chips walk the round to its end, where betting opens again. refreshed_,
 * spinInPlay_ and answerAwaited_ decide which handlers act.
 */
#include "games/roulette/logic/RouletteLogic.hpp"

#include <stdexcept>
#include <utility>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/constants/Constants.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "games/roulette/transportdata/BetData.hpp"
#include "games/roulette/transportdata/FeltControllerData.hpp"
#include "games/roulette/transportdata/ServiceRefreshData.hpp"
#include "games/roulette/transportdata/ToastData.hpp"
#include "games/utils/StringFormatting.hpp"
#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::roulette::logic {

using config::BetConfig;
using dataTypes::Money;
using constants::Constants;
using framework::CorvidReference;
using framework::Diplomat;
using service::ResponseServer;
using transportdata::FeltControllerData;

namespace {

// The layout names the configuration publisher's services.
constexpr std::string_view CONFIG_PUBLISHER = logicblocks::agents::ConfigAgentCore::PUBLISHER_NAME;
constexpr std::string_view CHIP_PILE_CONFIG = "CHIP_PILE_CONFIG";
constexpr std::string_view FELT_AREA = "FELT_AREA";
constexpr std::string_view LAYERS_PUBLISHER = "AGENT_LAYERS";
constexpr std::string_view LAYERS_DONE = "LAYERSDONE";

std::string money(Money amount) {
    return utils::StringFormatting::formatAsCredits(amount.toReal(), "");
}

}  // namespace

RouletteLogic::RouletteLogic() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.logic.RouletteLogic");
    // Both maps are filled here with every name that init and markReady look up, since those two
    // use the result of find without testing it. A new component needs an entry here before its
    // ready handler may run.
    for (const std::string_view component : {FELT_CONTROLLER, CHIP_CONTROLLER, CONSOLE_CONTROLLER, WHEEL_CONTROLLER}) {
        components_.emplace(component, false);
    }
    for (const std::string_view file : {FILE_SOUNDS, FILE_REAL_MONEY, FILE_STRINGS}) {
        files_.emplace(file, false);
    }
}

void RouletteLogic::defineServices() {
    registerService<std::shared_ptr<const platform::host::FileResponse>>(SERVICE_FILE_RECIEVED);
    registerService(SERVICE_LAYERS);
    registerService(SERVICE_CONFIG_CHIP_PILES);
    registerService(SERVICE_CONFIG_FELT_HIT_AREA);
    registerService(SERVICE_REFRESH);
    registerService(SERVICE_COMPONENTS_READY);
    registerService<std::int32_t>(SERVICE_CHANGE_STATE);
    registerService<Money>(SERVICE_UPDATE_BALANCE);
    registerService<Money>(SERVICE_UPDATE_WIN);
    registerService<Money>(SERVICE_UPDATE_BET);
    registerService<transportdata::BetData>(SERVICE_ANIMATE_BET_CHIP);
    registerService<transportdata::ToastData>(SERVICE_SHOW_TOAST_MESSAGE);
    registerService(SERVICE_CLEAR_CHIP_PILE);
    registerService<bool>(SERVICE_CLEAR_FELT);
    registerService<BetLayout>(SERVICE_DRAW_CHIP_COLLECTION);
    registerService<std::int32_t>(SERVICE_START_WIN_ANIMATION);
    registerService<std::shared_ptr<const transportdata::ServiceResultData>>(SERVICE_WHEEL_FADE_OUT_COMPLETE);
    registerService<BetLayout>(SERVICE_START_SPIN);
    registerService(SERVICE_SPIN_PACKET_RECEIVED);
    registerService(SERVICE_REFRESH_PACKET_RECEIVED);

    Diplomat::subscribe(this, &RouletteLogic::onLayers, LAYERS_PUBLISHER, LAYERS_DONE);
    Diplomat::subscribe(this, &RouletteLogic::onConfigChipPiles, CONFIG_PUBLISHER, CHIP_PILE_CONFIG);
    Diplomat::subscribe(this, &RouletteLogic::onConfigFeltHitAreas, CONFIG_PUBLISHER, FELT_AREA);
    Diplomat::subscribe(this, &RouletteLogic::onFile, PUBLISHER_NAME, SERVICE_FILE_RECIEVED);
    Diplomat::subscribe(this, &RouletteLogic::onFeltReady, FELT_CONTROLLER, READY);
    Diplomat::subscribe(this, &RouletteLogic::onChipsReady, CHIP_CONTROLLER, READY);
    Diplomat::subscribe(this, &RouletteLogic::onConsoleReady, CONSOLE_CONTROLLER, READY);
    Diplomat::subscribe(this, &RouletteLogic::onWheelReady, WHEEL_CONTROLLER, READY);
    Diplomat::subscribe(this, &RouletteLogic::onChipSizesValidated, CONSOLE_CONTROLLER, CHIP_SIZES_VALIDATED);
    Diplomat::subscribe(this, &RouletteLogic::onRefreshPacketRecieved, ResponseServer::PUBLISHER_NAME,
                        ResponseServer::SERVICE_REFRESH);
    Diplomat::subscribe(this, &RouletteLogic::onClearBets, CONSOLE_CONTROLLER, CONSOLE_CLEAR);
    Diplomat::subscribe(this, &RouletteLogic::onSpin, CONSOLE_CONTROLLER, CONSOLE_SPIN);
    Diplomat::subscribe(this, &RouletteLogic::onRebet, CONSOLE_CONTROLLER, CONSOLE_REBET);
    Diplomat::subscribe(this, &RouletteLogic::onChipSelectorChange, CONSOLE_CONTROLLER, CHIP_SELECTOR_CHANGE);
    Diplomat::subscribe(this, &RouletteLogic::onSpinComplete, WHEEL_CONTROLLER, SPIN_COMPLETE);
    Diplomat::subscribe(this, &RouletteLogic::onPlaceBet, FELT_CONTROLLER, PLACE_BET);
    Diplomat::subscribe(this, &RouletteLogic::onClearBet, FELT_CONTROLLER, CLEAR_BET);
    Diplomat::subscribe(this, &RouletteLogic::onWheelTransitionInComplete, WHEEL_CONTROLLER, TRANSITION_IN_COMPLETE);
    Diplomat::subscribe(this, &RouletteLogic::onWheelTransitionOutComplete, WHEEL_CONTROLLER,
                        TRANSITION_OUT_COMPLETE);
    Diplomat::subscribe(this, &RouletteLogic::onSpinPacketRecieved, ResponseServer::PUBLISHER_NAME,
                        ResponseServer::SERVICE_SPIN);
    Diplomat::subscribe(this, &RouletteLogic::onWinAnimationComplete, CHIP_CONTROLLER, WIN_ANIMATION_COMPLETE);
    // The components start as not ready, so this call gets through the gate only if their notices
    // have already arrived during the subscriptions above; otherwise a later notice calls init
    // again.
    init();
}

void RouletteLogic::passOn(std::string_view service, TransportLayer& record) {
    // The received record itself goes on under the new service, so its payload is not rebuilt.
    syndicate(*this, service, &record);
}

void RouletteLogic::onLayers(TransportLayer& record) {
    passOn(SERVICE_LAYERS, record);
}

void RouletteLogic::onConfigChipPiles(TransportLayer& record) {
    passOn(SERVICE_CONFIG_CHIP_PILES, record);
}

void RouletteLogic::onConfigFeltHitAreas(TransportLayer& record) {
    passOn(SERVICE_CONFIG_FELT_HIT_AREA, record);
}

// Ids other than the three are kept and do not count.
void RouletteLogic::onFile(TransportLayer& record) {
    const auto& response = record.dataAs<std::shared_ptr<const platform::host::FileResponse>>();
    // An empty response marks nothing, so the gate stays closed for that file until a response
    // with its id arrives.
    if (response) {
        files_[response->request.id] = true;
    }
    init();
}

void RouletteLogic::onFeltReady(TransportLayer&) {
    markReady(FELT_CONTROLLER);
}

void RouletteLogic::onChipsReady(TransportLayer&) {
    markReady(CHIP_CONTROLLER);
}

void RouletteLogic::onConsoleReady(TransportLayer&) {
    markReady(CONSOLE_CONTROLLER);
}

void RouletteLogic::onWheelReady(TransportLayer&) {
    markReady(WHEEL_CONTROLLER);
}

void RouletteLogic::markReady(std::string_view component) {
    // The name must be one of the four entered by the constructor; the find result is used
    // unchecked. Marking the same component twice changes nothing.
    components_.find(component)->second = true;
    init();
}

void RouletteLogic::init() {
    // Each arrival calls this method, so arrivals after the setup must stop here; a second pass
    // would replace the book and request another Refresh.
    if (setUp_) {
        return;
    }
    for (const auto& [name, ready] : components_) {
        if (!ready) {
            return;
        }
    }
    for (const std::string_view file : {FILE_SOUNDS, FILE_REAL_MONEY, FILE_STRINGS}) {
        if (!files_.find(file)->second) {
            return;
        }
    }
    // The flag rises before anything is published, so a notice arriving during the publishing
    // cannot repeat the setup. The book is made before SERVICE_REFRESH goes out, because
    // onRefreshPacketRecieved refuses an answer while there is none.
    setUp_ = true;
    book_.emplace();
    book_->init();
    // With no chip sizes, selectedChip_ keeps the value it had, 0 unless a console notice has set
    // it.
    if (!BetConfig::CHIP_SIZES().empty()) {
        selectedChip_ = BetConfig::CHIP_SIZES().front();
    }
    publish(SERVICE_COMPONENTS_READY);
    publish(SERVICE_REFRESH);
}

void RouletteLogic::onChipSizesValidated(TransportLayer& record) {
    selectedChip_ = record.dataAs<std::int32_t>();
}

void RouletteLogic::onChipSelectorChange(TransportLayer& record) {
    selectedChip_ = record.dataAs<std::int32_t>();
}

// The limits are checked before anything of the answer is kept, so a refused answer changes nothing.
void RouletteLogic::onRefreshPacketRecieved(TransportLayer& record) {
    const auto& refresh = record.dataAs<ResponseServer::RefreshRecord>();
    if (refreshed_) {
        throw std::runtime_error("ERROR: A second Refresh answer is refused: the table is set up once per start. - " +
                                 toString());
    }
    if (!book_) {
        throw std::runtime_error("ERROR: A Refresh answer came before the Refresh request. - " + toString());
    }
    BetConfig::init(refresh->minBet, refresh->maxBet, refresh->maxBetGroup);
    lastResult_ = std::make_shared<const transportdata::ServiceRefreshData>(*refresh);
    // Raised before the answer is passed on, since takesBets() depends on it: by then the limits
    // and lastResult_, which the betting handlers read, are in place.
    refreshed_ = true;
    // A last bet the limits would refuse cannot be offered again.
    if (!refresh->newUser && BetConfig::withinLimits(refresh->lastBet)) {
        book_->createRebetRefreshVector(refresh->lastBet);
    }
    passOn(SERVICE_REFRESH_PACKET_RECEIVED, record);
    publishBalance(Money::fromUnsigned(refresh->balance), Money::fromUnsigned(refresh->winAmount));
    CorvidReference::corvid().status().setInitialized(true);
    startGame();
}

// The Refresh handler calls this last, so START_STATE is announced after the limits, any rebet
// layout and the balance have been set.
void RouletteLogic::startGame() {
    playSound("snd_background", BACKGROUND_LOOPS);
    changeState(GameState::START_STATE);
}

void RouletteLogic::onPlaceBet(TransportLayer& record) {
    if (!takesBets()) {
        return;
    }
    const auto& spot = record.dataAs<FeltControllerData>();
    const auto group = static_cast<std::size_t>(spot.betTypeId);
    const auto index = static_cast<std::size_t>(spot.betId);
    // This read also checks the spot: indices outside the book throw std::out_of_range here,
    // before any limit is looked up or notice published.
    const Money current = Money::fromSigned(book_->betAmountById(group, index));
    const Money minimum = Money::fromSigned(BetConfig::minBet());
    const Money limit = Money::fromSigned(BetConfig::ALL_LIMITS().at(group));
    const std::string atLimit = "Max Bet " + money(limit);
    Money stake = Money::fromSigned(selectedChip_);
    std::string message;
    // A full spot ends here with a toast, so limit - current is above 0 in the cases below.
    if (current >= limit) {
        publish(SERVICE_SHOW_TOAST_MESSAGE, transportdata::ToastData{spot.betTypeId, spot.betId, atLimit});
        return;
    }
    // The chip is fitted to the spot's range. With a minimum of 100 and a limit of 1000, a chip of
    // 25 on an empty spot is raised to 100; a chip of 50 on a spot holding 980 is cut to 20; a
    // chip of 50 on a spot holding 200 goes down whole, and the message shows the new stake of
    // 250.
    if (stake + current < minimum) {
        stake = minimum;
        message = "Minimum Bet " + money(minimum);
    } else if (stake > limit - current) {
        stake = limit - current;
        message = atLimit;
    } else {
        message = money(current + stake);
    }
    // A selected chip of 0 can get this far on a spot that already holds the minimum; without this
    // test it would be booked and animated as a bet of 0.
    if (stake <= Money()) {
        publish(SERVICE_SHOW_TOAST_MESSAGE, transportdata::ToastData{spot.betTypeId, spot.betId, atLimit});
        return;
    }
    // Asked before placeBet raises the flag, so only the first stake of a bet announces
    // SPIN_READY_STATE.
    if (!book_->hasBet()) {
        changeState(GameState::SPIN_READY_STATE);
    }
    // Within the spot's limit, which a signed 32-bit stake carries.
    const std::int32_t added = stake.toSigned("the stake placed");
    book_->placeBet(group, index, added);
    publish(SERVICE_ANIMATE_BET_CHIP,
            transportdata::BetData{spot.betTypeId, spot.betId, added, selectedChip_, std::move(message)});
    publishBetTotal();
}

void RouletteLogic::onClearBet(TransportLayer& record) {
    if (!takesBets()) {
        return;
    }
    const auto& spot = record.dataAs<FeltControllerData>();
    const auto group = static_cast<std::size_t>(spot.betTypeId);
    const auto index = static_cast<std::size_t>(spot.betId);
    // An empty spot has no pile to remove, so neither the total nor the state is published again.
    if (book_->betAmountById(group, index) == 0) {
        return;
    }
    book_->clearBet(group, index);
    publishBetTotal();
    passOn(SERVICE_CLEAR_CHIP_PILE, record);
    // The state changes only when the last stake has gone. With stakes on two spots, clearing the
    // first leaves the round ready to spin; clearing the second leads to REBET_STATE if a rebet is
    // on offer, otherwise to START_STATE.
    if (!book_->hasBet()) {
        changeState(book_->hasReBet() ? GameState::REBET_STATE : GameState::START_STATE);
    }
}

void RouletteLogic::onClearBets(TransportLayer&) {
    if (!takesBets()) {
        return;
    }
    book_->clearAllBets();
    publish(SERVICE_CLEAR_FELT, true);
    changeState(GameState::START_STATE);
}

void RouletteLogic::onRebet(TransportLayer&) {
    if (!takesBets() || !book_->hasReBet()) {
        return;
    }
    // lastBetLayout replaces the current stakes rather than adding to them, and does so before the
    // layout is published. The total published below is therefore that of the restored bet. The
    // hasReBet test above has to come first, because restoring without a layout throws.
    publish(SERVICE_DRAW_CHIP_COLLECTION, book_->lastBetLayout());
    changeState(GameState::SPIN_READY_STATE);
    publishBetTotal();
}

// The funds are those of the last answer, tested in 64 bits; a spin without a stake is nothing to
// send and leaves the rebet memory alone.
void RouletteLogic::onSpin(TransportLayer&) {
    if (!takesBets() || !book_->hasBet() || book_->totalBet() <= Money()) {
        return;
    }
    BetLayout layout = book_->betLayout();
    book_->createRebetVector();
    // lastResult_ still holds the balance from before this spin. A balance of 1000 and a bet of
    // 300 leave 700 to show; a bet of 1200 gives -200, and the method returns with the stakes
    // still in the book and betting still open.
    const Money remaining = Money::fromUnsigned(lastResult_->balance) - book_->totalBet();
    if (remaining.isNegative()) {
        CorvidReference::corvid().banking().insufficientFunds();
        return;
    }
    // Both flags rise before START_SPIN is published, so an answer that comes straight back is
    // expected, and felt or console notices raised meanwhile are turned away.
    spinInPlay_ = true;
    answerAwaited_ = true;
    publishBalance(remaining, Money());
    publish(SERVICE_START_SPIN, std::move(layout));
}

void RouletteLogic::onWheelTransitionInComplete(TransportLayer&) {
    if (!spinInPlay_) {
        return;
    }
    changeState(GameState::SPIN_STATE);
    // The felt stakes can go now: onSpin has already published its own copy and stored another for
    // the rebet.
    book_->clearAllBets();
}

void RouletteLogic::onSpinPacketRecieved(TransportLayer& record) {
    if (!answerAwaited_) {
        throw std::runtime_error("ERROR: A Spin answer came with no spin waiting for one. - " + toString());
    }
    // Lowered on the first answer, so a second one for the same spin is refused. lastResult_ is
    // replaced before the record is passed on, so listeners that read lastResult() find the new
    // outcome.
    answerAwaited_ = false;
    lastResult_ = std::make_shared<const transportdata::ServiceResultData>(*record.dataAs<ResponseServer::ResultRecord>());
    passOn(SERVICE_SPIN_PACKET_RECEIVED, record);
}

void RouletteLogic::onSpinComplete(TransportLayer&) {
    if (!spinSettled()) {
        return;
    }
    // Both states are published in one go, and roundState_ ends at NEW_ROUND_STATE. The balance
    // follows them: until now the display has shown the balance less the stakes from onSpin, and
    // here the server's balance and win replace it.
    changeState(GameState::WIN_STATE);
    changeState(GameState::NEW_ROUND_STATE);
    publishBalance(Money::fromUnsigned(lastResult_->balance), Money::fromUnsigned(lastResult_->winAmount));
}

void RouletteLogic::onWheelTransitionOutComplete(TransportLayer&) {
    if (!spinSettled()) {
        return;
    }
    publish(SERVICE_WHEEL_FADE_OUT_COMPLETE, lastResult_);
    // The winning position is sent even when nothing was won; only the sound depends on the win
    // amount.
    publish(SERVICE_START_WIN_ANIMATION, static_cast<std::int32_t>(lastResult_->winPos));
    if (lastResult_->winAmount > 0) {
        playSound("snd_playerwins");
    }
}

void RouletteLogic::onWinAnimationComplete(TransportLayer&) {
    if (!spinSettled()) {
        return;
    }
    // Lowered before the state is published, so a listener that places a bet in response is no
    // longer refused. It also makes a repeated notice fail spinSettled() and end above.
    spinInPlay_ = false;
    changeState(GameState::WIN_ANIMATION_COMPLETE_STATE);
    // onSpin stored a rebet layout before the spin began, so a finished round moves on from
    // WIN_ANIMATION_COMPLETE_STATE to REBET_STATE.
    if (book_ && book_->hasReBet()) {
        changeState(GameState::REBET_STATE);
    }
}

void RouletteLogic::changeState(std::int32_t state) {
    // Stored before publishing, so a listener that calls roundState() while handling the notice
    // reads the new state.
    roundState_ = state;
    publish(SERVICE_CHANGE_STATE, state);
}

void RouletteLogic::publishBalance(Money balance, Money win) {
    publish(SERVICE_UPDATE_BALANCE, balance);
    publish(SERVICE_UPDATE_WIN, win);
}

void RouletteLogic::publishBetTotal() {
    publish(SERVICE_UPDATE_BET, book_->totalBet());
}

void RouletteLogic::playSound(std::string_view id, std::int32_t loops) {
    CorvidReference::corvid().sounds().play(id, Constants::SOUND_GROUP, 0, loops);
}

}  // namespace brx::corvid::games::roulette::logic
