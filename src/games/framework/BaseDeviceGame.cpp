/*
 * Connects a game module to its host and takes it down again. start() stores the host interface
 * and game container, connects the host's notices in three lists by lifetime, runs the game's own
 * start-up and then announces the module. From then on the handlers turn host notices into events
 * raised on the module itself, while calls such as balanceUpdate() go the other way, to the host.
 * stop() sends the exit and waits for the clean-up notice, whose handler disconnects the rest,
 * empties the container and drops the host.
 */
#include "games/framework/BaseDeviceGame.hpp"

#include <stdexcept>
#include <utility>

#include "games/framework/KickStart.hpp"
#include "games/utils/DisplayObjectUtils.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/ApiBankingEvent.hpp"
#include "platform/host/ApiHostNotificationsEvent.hpp"
#include "platform/host/ApiStatusEvent.hpp"
#include "platform/host/BankingEvent.hpp"
#include "platform/host/DeviceGameEvents.hpp"
#include "platform/host/ModuleStatusEvent.hpp"
#include "platform/host/PlayerEvent.hpp"
#include "platform/host/PreloaderEvent.hpp"

namespace brx::corvid::games::framework {

using platform::events::Event;
using platform::host::ApiHostNotificationsEvent;
using platform::host::ApiStatusEvent;
using platform::host::BankingEvent;
using platform::host::DeviceGameEvents;
using platform::host::ModuleStatusEvent;
using platform::host::PlayerEvent;
using platform::host::PreloaderEvent;

// Every use of the host outside start() comes through here. The pointer is empty before start()
// and again after onGameDisposed(), so a late call such as a second stop() after the clean-up
// throws instead of dereferencing null.
platform::host::ICorvidApi& BaseDeviceGame::api() const {
    if (!_api) {
        throw std::logic_error("The module is not started");
    }
    return *_api;
}

void BaseDeviceGame::start(std::shared_ptr<platform::host::IGamePlatform> platform) {
    if (!platform) {
        throw std::invalid_argument("A module is started with the host's platform");
    }
    _api = std::move(platform);
    auto& status = _api->status();
    // All notices are connected before MODULE_INIT is dispatched at the end, so an answer the host
    // gives inside that dispatch is already relayed.
    initializedNotice_.add(
        status.connect(ModuleStatusEvent::INITIALIZED_UPDATED, this, &BaseDeviceGame::onInitializeUpdated));
    untilStop_.add(
        _api->preloader().connect(PreloaderEvent::VISIBILE, this, &BaseDeviceGame::onShowPreloader));
    _api->banking().setBalanceChangedHandler(
        [this](std::uint32_t balance) { onGameUpdatedBalance(balance); });
    _dOC = _api->gameStage();
    // A missing container, or one that is not on a stage, skips the screen settings and the start
    // goes on.
    if (auto screen = _dOC ? _dOC->stage() : nullptr) {
        screen->setAlign(platform::display::StageAlign::topLeft);
        screen->setScaleMode(platform::display::StageScaleMode::noScale);
        // Touches arrive as touch points rather than gestures.
        screen->setInputMode(platform::display::InputMode::touchPoint);
    }
    untilStop_.add(status.connect(ModuleStatusEvent::EXIT, this, &BaseDeviceGame::onExit));
    untilCleanUp_.add(
        _api->session().connect(PlayerEvent::PRACTICE_TO_REAL, this, &BaseDeviceGame::onPracticeToReal));
    auto& banking = _api->banking();
    untilStop_.add(banking.connect(BankingEvent::LAUNCH, this, &BaseDeviceGame::onBanking));
    untilStop_.add(
        banking.connect(BankingEvent::INSUFFICIENT_FUNDS, this, &BaseDeviceGame::onInsufficientCredits));
    auto& notifications = _api->hostNotifications();
    untilStop_.add(
        notifications.connect(ApiHostNotificationsEvent::BACKGROUND, this, &BaseDeviceGame::onBackground));
    untilStop_.add(
        notifications.connect(ApiHostNotificationsEvent::FOREGROUND, this, &BaseDeviceGame::onForeground));
    // Comes after _api and _dOC are set, because the start-up object is given both, and before
    // MODULE_INIT. If it throws, the host is never told that the module is there.
    kickstart();
    ApiStatusEvent init(ApiStatusEvent::MODULE_INIT);
    status.dispatchEvent(init);
}

// A game must override this. The base version throws, which ends start() before the module is
// announced.
void BaseDeviceGame::kickstart() {
    throw std::runtime_error("Kickstart not provided");
}

// Meant for a kickstart() override: both pointers are filled by start() before kickstart() runs,
// and are null before that and after the clean-up.
void BaseDeviceGame::createGameEntry(KickStart& kickStart) {
    kickStart.setup(_api, _dOC);
}

void BaseDeviceGame::stop() {
    auto& status = api().status();
    // First, because the whole exit chain runs inside the MODULE_EXIT below and ends by setting
    // cleanedUp, on which the host answers at once.
    untilCleanUp_.add(
        status.connect(ModuleStatusEvent::CLEANEDUP_UPDATED, this, &BaseDeviceGame::onGameDisposed));
    // The exit ends the relays of the exit, bank, preloader and background notices; the status's
    // initialised and clean-up notices and the session's stay until the clean-up.
    untilStop_.clear();
    ApiStatusEvent exit(ApiStatusEvent::MODULE_EXIT);
    status.dispatchEvent(exit);
}

void BaseDeviceGame::requestStop() {
    ApiStatusEvent request(ApiStatusEvent::MODULE_REQUEST_EXIT);
    api().status().dispatchEvent(request);
}

void BaseDeviceGame::systemError(std::string_view message) {
    api().status().fatalError(message);
}

void BaseDeviceGame::balanceUpdate(std::uint32_t balance) {
    auto& banking = api().banking();
    // The balance is stored before the change is announced, so that a listener which reads it back
    // gets the new amount.
    banking.setBalance(balance);
    platform::host::ApiBankingEvent change(platform::host::ApiBankingEvent::BALANCE_CHANGE);
    banking.dispatchEvent(change);
}

// For events that carry nothing but their type. The event lives on the stack for this one
// dispatch, so a listener must not keep a reference to it. Handlers with a value to pass build
// their own event.
void BaseDeviceGame::raise(std::string_view type) {
    DeviceGameEvents event(type);
    dispatchEvent(event);
}

void BaseDeviceGame::onInitializeUpdated(Event&) {
    // Disconnected before the hook runs, so that just the first notice is handled, even if the
    // hook causes another one.
    initializedNotice_.clear();
    onInitialize(api().status().initialized());
}

void BaseDeviceGame::onInitialize(bool initialized) {
    // A notice that carries false raises nothing.
    if (initialized) {
        raise(DeviceGameEvents::DEVICEGAME_MODULE_INITIALIZED);
    }
}

void BaseDeviceGame::onGameUpdatedBalance(std::uint32_t balance) {
    DeviceGameEvents event(DeviceGameEvents::DEVICEGAME_MODULE_BALANCE_UPDATE);
    event.balance = balance;
    dispatchEvent(event);
}

void BaseDeviceGame::onExit(Event&) {
    raise(DeviceGameEvents::DEVICEGAME_MODULE_EXIT);
}
void BaseDeviceGame::onBanking(Event&) {
    raise(DeviceGameEvents::DEVICEGAME_MODULE_BANK);
}
void BaseDeviceGame::onInsufficientCredits(Event&) {
    raise(DeviceGameEvents::DEVICEGAME_MODULE_INSUFFICIENT_CREDITS);
}
void BaseDeviceGame::onPracticeToReal(Event&) {
    raise(DeviceGameEvents::DEVICEGAME_MODULE_PRACTICE_TO_REAL);
}

void BaseDeviceGame::onShowPreloader(Event& event) {
    DeviceGameEvents show(DeviceGameEvents::DEVICEGAME_MODULE_PRELOADER_SHOW);
    show.visible = event.as<PreloaderEvent>().visible;
    dispatchEvent(show);
}

// Only the change into the background saves the mute: a second notice would save the mute set by the
// first, and the sounds would stay muted after the return.
void BaseDeviceGame::onBackground(Event&) {
    auto& sounds = api().sounds();
    if (!inBackground_) {
        _muteState = sounds.mute();
        inBackground_ = true;
    }
    sounds.setMute(true);
}

void BaseDeviceGame::onForeground(Event&) {
    // Reset so that the next move to the background saves the mute afresh. With the sound on, the
    // first background notice saves false and mutes, a second saves nothing, and the return sets
    // false again.
    inBackground_ = false;
    api().sounds().setMute(_muteState);
}

void BaseDeviceGame::onGameDisposed(Event&) {
    // Fetched up front, since api() throws once _api is reset below.
    auto& host = api();
    // Nothing of the host may reach the module after its clean-up: the initialised notice never came
    // when the module never got that far, and the balance callback would outlive the module.
    initializedNotice_.clear();
    untilStop_.clear();
    untilCleanUp_.clear();
    host.banking().setBalanceChangedHandler({});
    if (_dOC) {
        utils::DisplayObjectUtils::emptyContainer(*_dOC);
        cleanDisplayObject(*_dOC);
    }
    _api.reset();
    _dOC.reset();
    // Raised last, when the module has let go of host and container: a listener that calls back
    // into a method using api() gets the logic_error.
    raise(DeviceGameEvents::DEVICEGAME_MODULE_CLEANEDUP);
}

void BaseDeviceGame::cleanDisplayObject(platform::display::DisplayObjectContainer& container) {
    utils::DisplayObjectUtils::cleanDisplayObject(container);
}

}  // namespace brx::corvid::games::framework
