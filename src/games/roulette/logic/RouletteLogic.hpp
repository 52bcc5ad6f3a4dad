#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/roulette/logic/FeltLogic.hpp"
#include "games/roulette/transportdata/ServiceResultData.hpp"

namespace brx::corvid::games::roulette::logic {

// The conductor of the roulette: it relays the layers and two configuration sections, holds the first
// "Refresh" back until the felt, chip, console and wheel controllers and three files are ready, owns
// the bet book and applies the placement rules against the table limits, checks the funds at a spin
// and drives every round through its state notices. Balance, win and winning number come from the
// server's answers; the round state is the last value published on "CHANGE_STATE".
//
// Felt and console notices are taken only between the first "Refresh" answer and a spin's
// "START_SPIN", and again once the win animation of that spin has completed: before the answer there
// are no table limits, and during the spin a second Spin would send the same stakes twice and a
// placement would hide under the win marker's clear. A "Refresh" answer after the first, or a "Spin"
// answer with no spin waiting for one, is refused with a std::runtime_error, as are limits that
// BetConfig refuses; the round stays as it was. The wheel's and the chips' notices of a round's end
// count only while a spin is under way and its answer is in. So that an answer it refuses cannot change the
// round's balance behind its back, it keeps a copy of the last answer it took rather than the
// parser's record, which every answer fills again.
class RouletteLogic : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ROULETTE_LOGIC";

    static constexpr std::string_view SERVICE_FILE_RECIEVED = "FILE_RECIEVED";
    static constexpr std::string_view SERVICE_LAYERS = "LAYERS";
    static constexpr std::string_view SERVICE_CONFIG_CHIP_PILES = "CONFIG_CHIP_PILES";
    static constexpr std::string_view SERVICE_CONFIG_FELT_HIT_AREA = "CONFIG_FELT_HIT_AREA";
    static constexpr std::string_view SERVICE_REFRESH = "REFRESH";
    static constexpr std::string_view SERVICE_COMPONENTS_READY = "COMPONENTS_READY";
    static constexpr std::string_view SERVICE_CHANGE_STATE = "CHANGE_STATE";
    static constexpr std::string_view SERVICE_UPDATE_BALANCE = "UPDATE_BALANCE";
    static constexpr std::string_view SERVICE_UPDATE_WIN = "UPDATE_WIN";
    static constexpr std::string_view SERVICE_UPDATE_BET = "UPDATE_BET";
    static constexpr std::string_view SERVICE_ANIMATE_BET_CHIP = "ANIMATE_BET_CHIP";
    static constexpr std::string_view SERVICE_SHOW_TOAST_MESSAGE = "SHOW_TOAST_MESSAGE";
    static constexpr std::string_view SERVICE_CLEAR_CHIP_PILE = "CLEAR_CHIP_PILE";
    static constexpr std::string_view SERVICE_CLEAR_FELT = "CLEAR_FELT";
    static constexpr std::string_view SERVICE_DRAW_CHIP_COLLECTION = "DRAW_CHIP_COLLECTION";
    static constexpr std::string_view SERVICE_START_WIN_ANIMATION = "START_WIN_ANIMATION";
    static constexpr std::string_view SERVICE_WHEEL_FADE_OUT_COMPLETE = "WHEEL_FADE_OUT_COMPLETE";
    static constexpr std::string_view SERVICE_START_SPIN = "START_SPIN";
    static constexpr std::string_view SERVICE_SPIN_PACKET_RECEIVED = "SPIN_PACKET_RECEIVED";
    static constexpr std::string_view SERVICE_REFRESH_PACKET_RECEIVED = "REFRESH_PACKET_RECEIVED";

    // The publishers it listens to that the later parts of the module bring.
    static constexpr std::string_view FELT_CONTROLLER = "PUBLISHER_FELT_CONTROLLER";
    static constexpr std::string_view CHIP_CONTROLLER = "PUBLISHER_CHIP_CONTROLLER";
    static constexpr std::string_view CONSOLE_CONTROLLER = "PUBLISHER_CONSOLE_CONTROLLER";
    static constexpr std::string_view WHEEL_CONTROLLER = "PUBLISHER_WHEEL_CONTROLLER";
    // Their services it listens to.
    static constexpr std::string_view READY = "READY";
    static constexpr std::string_view PLACE_BET = "PLACE_BET";
    static constexpr std::string_view CLEAR_BET = "CLEAR_BET";
    static constexpr std::string_view CHIP_SIZES_VALIDATED = "CHIP_SIZES_VALIDATED";
    static constexpr std::string_view CONSOLE_CLEAR = "CONSOLE_CLEAR";
    static constexpr std::string_view CONSOLE_SPIN = "CONSOLE_SPIN";
    static constexpr std::string_view CONSOLE_REBET = "CONSOLE_REBET";
    static constexpr std::string_view CHIP_SELECTOR_CHANGE = "CHIP_SELECTOR_CHANGE";
    static constexpr std::string_view SPIN_COMPLETE = "SPIN_COMPLETE";
    static constexpr std::string_view TRANSITION_IN_COMPLETE = "TRANSITION_IN_COMPLETE";
    static constexpr std::string_view TRANSITION_OUT_COMPLETE = "TRANSITION_OUT_COMPLETE";
    static constexpr std::string_view WIN_ANIMATION_COMPLETE = "WIN_ANIMATION_COMPLETE";

    // The files whose arrival opens the gate.
    static constexpr std::string_view FILE_REAL_MONEY = "RealMoney";
    static constexpr std::string_view FILE_SOUNDS = "Sounds";
    static constexpr std::string_view FILE_STRINGS = "Strings";

    static constexpr std::int32_t BACKGROUND_LOOPS = 2147483647;

    RouletteLogic();
    void defineServices() override;

    // Plays the background loop and publishes the first state.
    void startGame();

    // What it holds, for the parts that look it up and for tests.
    std::int32_t selectedChip() const noexcept { return selectedChip_; }
    const FeltLogic* betBook() const noexcept { return book_ ? &*book_ : nullptr; }
    const std::shared_ptr<const transportdata::ServiceResultData>& lastResult() const noexcept {
        return lastResult_;
    }
    // Whether a spin is under way: from "START_SPIN" until its win animation has completed.
    bool spinInPlay() const noexcept { return spinInPlay_; }
    // The last state published on "CHANGE_STATE"; none before the first.
    std::optional<std::int32_t> roundState() const noexcept { return roundState_; }

private:
    using TransportLayer = framework::server::TransportLayer;

    void passOn(std::string_view service, TransportLayer& record);
    void onLayers(TransportLayer& record);
    void onConfigChipPiles(TransportLayer& record);
    void onConfigFeltHitAreas(TransportLayer& record);
    void onFile(TransportLayer& record);
    void onFeltReady(TransportLayer& record);
    void onChipsReady(TransportLayer& record);
    void onConsoleReady(TransportLayer& record);
    void onWheelReady(TransportLayer& record);
    void markReady(std::string_view component);
    void init();

    void onChipSizesValidated(TransportLayer& record);
    void onRefreshPacketRecieved(TransportLayer& record);
    void onClearBets(TransportLayer& record);
    void onSpin(TransportLayer& record);
    void onRebet(TransportLayer& record);
    void onChipSelectorChange(TransportLayer& record);
    void onSpinComplete(TransportLayer& record);
    void onPlaceBet(TransportLayer& record);
    void onClearBet(TransportLayer& record);
    void onWheelTransitionInComplete(TransportLayer& record);
    void onWheelTransitionOutComplete(TransportLayer& record);
    void onSpinPacketRecieved(TransportLayer& record);
    void onWinAnimationComplete(TransportLayer& record);

    // Whether a felt or console notice is taken now.
    bool takesBets() const noexcept { return refreshed_ && !spinInPlay_; }
    // Whether a spin is under way and its answer is in: the wheel's and the chips' ends of a round
    // apply only then.
    bool spinSettled() const noexcept { return spinInPlay_ && !answerAwaited_; }
    void changeState(std::int32_t state);
    void publishBalance(dataTypes::Money balance, dataTypes::Money win);
    void publishBetTotal();
    void playSound(std::string_view id, std::int32_t loops = 0);

    std::int32_t selectedChip_ = 0;
    std::optional<FeltLogic> book_;
    std::shared_ptr<const transportdata::ServiceResultData> lastResult_;
    std::map<std::string, bool, std::less<>> components_;
    std::map<std::string, bool, std::less<>> files_;
    bool setUp_ = false;
    bool refreshed_ = false;
    bool spinInPlay_ = false;
    bool answerAwaited_ = false;
    std::optional<std::int32_t> roundState_;
};

}  // namespace brx::corvid::games::roulette::logic
