/*
 * Drives one game module on a local stage and records what passes between the two. startModule
 * keeps the module weakly, tells the guard of it and listens to its events before starting it;
 * further direct calls go through callModule, which needs a living module and the guard's consent.
 * Events coming back reach onModuleEvent, which logs them, updates the host's state and may queue
 * a stop. Queued work runs in pump or pumpUntilIdle, so a caller has to keep pumping for that stop
 * to happen.
 */
#include "sim/host/LocalHost.hpp"

#include <array>
#include <string>
#include <utility>

#include "platform/art/PackageReader.hpp"
#include "platform/host/ApiHostNotificationsEvent.hpp"
#include "platform/host/DeviceGameEvents.hpp"
#include "platform/lang/Conversions.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"

namespace sim::host {

using platform::host::DeviceGameEvents;
using platform::host::IDeviceGame;

namespace {

// The module events the host subscribes to; a type left out here is neither logged nor acted on.
// onModuleEvent reacts to INITIALIZED, EXIT and CLEANEDUP, and the others are only written to the
// log.
constexpr std::array moduleEventTypes{
    DeviceGameEvents::DEVICEGAME_MODULE_INITIALIZED,
    DeviceGameEvents::DEVICEGAME_MODULE_BALANCE_UPDATE,
    DeviceGameEvents::DEVICEGAME_MODULE_EXIT,
    DeviceGameEvents::DEVICEGAME_MODULE_BANK,
    DeviceGameEvents::DEVICEGAME_MODULE_INSUFFICIENT_CREDITS,
    DeviceGameEvents::DEVICEGAME_MODULE_PRACTICE_TO_REAL,
    DeviceGameEvents::DEVICEGAME_MODULE_PRELOADER_SHOW,
    DeviceGameEvents::DEVICEGAME_MODULE_CLEANEDUP,
};

std::vector<platform::xml::Node> parseTables(const std::vector<std::string>& texts) {
    std::vector<platform::xml::Node> tables;
    for (const std::string& text : texts) {
        tables.push_back(platform::xml::Document::parse(text).root());
    }
    return tables;
}

std::shared_ptr<platform::display::Sprite> namedSprite(std::string_view name) {
    auto sprite = platform::display::Sprite::create();
    sprite->setName(std::string(name));
    return sprite;
}

}  // namespace

std::shared_ptr<LocalHost> LocalHost::create(LocalHostSetup setup) {
    return std::make_shared<LocalHost>(Passkey{}, std::move(setup));
}

// Members are built in the order the class declares them, not in the order of this list. The log,
// queue and guard come first there because the services take them here, and currency_ must stay
// declared ahead of banking_, which receives it as its display.
LocalHost::LocalHost(Passkey, LocalHostSetup setup)
    : stage_(setup.stage ? setup.stage : platform::display::Stage::create(platform::time::Clock::instance())),
      gameStage_(namedSprite("game")),
      frame_(namedSprite("frame")),
      status_(log_, guard_, queue_),
      server_(log_, guard_, queue_, std::move(setup.files), std::move(setup.table)),
      currency_(log_, std::move(setup.currency)),
      banking_(log_, guard_, currency_, setup.balance),
      sounds_(log_, &guard_),
      strings_(log_),
      storage_(log_, std::move(setup.storage)),
      session_(setup.userType),
      preloader_(log_, guard_),
      moduleInformation_(setup.gameSetXml, setup.showPlayForReal),
      dialogs_(log_),
      casinoSettings_(log_, std::move(setup.casinoInformation)),
      stopOnModuleExit_(setup.stopOnModuleExit) {
    // The frame lies over the game, as the host's own controls do.
    stage_->addChild(gameStage_);
    stage_->addChild(frame_);
    if (!setup.stringTables.empty()) {
        strings_.registerStrings(parseTables(setup.stringTables));
    }
    if (!setup.moduleArt.empty()) {
        server_.localApplicationDomain().load(platform::art::PackageReader::readFile(setup.moduleArt));
    }
}

// Listeners come off first, so a module that outlives the host keeps none of them.
LocalHost::~LocalHost() {
    stopListening();
    // A stage that was given outlives the host: the host's layers leave it.
    try {
        // Only layers still lying directly on this stage are removed; one that was moved to
        // another parent is left there.
        for (const auto& layer : {frame_, gameStage_}) {
            if (layer->parent() == stage_) {
                stage_->removeChild(layer);
            }
        }
    } catch (...) {
        // A listener of the removal failed; the layers go with the host all the same.
    }
}

void LocalHost::openInBrowser(std::string_view address) {
    log_.add("host.openInBrowser address=" + std::string(address));
}

// A host is used up by its first start: started_ is never reset, so even a start that throws
// leaves the host refusing another module. A null module is refused before that and uses up
// nothing.
void LocalHost::startModule(std::shared_ptr<IDeviceGame> module) {
    if (!module) {
        throw std::invalid_argument("startModule needs a module");
    }
    // One module per host: what an earlier one left behind must stay under the guard.
    if (started_) {
        throw std::logic_error("A local host runs one module; make a new host for the next");
    }
    started_ = true;
    log_.add("host.startModule");
    module_ = module;
    guard_.moduleStarted(module);
    // Listening comes before the start, so that events the module raises inside start() are
    // already logged and acted on.
    listenTo(*module);
    callModule("start", [this](IDeviceGame& game) { game.start(shared_from_this()); });
}

void LocalHost::stopModule() {
    callModule("stop", [](IDeviceGame& game) { game.stop(); });
}

void LocalHost::requestModuleStop() {
    callModule("requestStop", [](IDeviceGame& game) { game.requestStop(); });
}

void LocalHost::moduleSystemError(std::string_view message) {
    callModule("systemError message=" + std::string(message),
               [message = std::string(message)](IDeviceGame& game) { game.systemError(message); });
}

void LocalHost::moduleBalanceUpdate(std::uint32_t balance) {
    callModule("balanceUpdate balance=" + std::to_string(balance),
               [balance](IDeviceGame& game) { game.balanceUpdate(balance); });
}

void LocalHost::cancelModuleBankDialog() {
    callModule("cancelBankDialog", [](IDeviceGame& game) { game.cancelBankDialog(); });
}

void LocalHost::background() {
    notify("host.background", platform::host::ApiHostNotificationsEvent::BACKGROUND);
}

void LocalHost::foreground() {
    notify("host.foreground", platform::host::ApiHostNotificationsEvent::FOREGROUND);
}

void LocalHost::systemReady() {
    log_.add("host.systemReady");
    status_.announceSystemReady();
}

void LocalHost::systemError() {
    log_.add("host.systemError");
    status_.announceSystemError();
}

void LocalHost::bankLaunched() {
    log_.add("host.bankLaunched");
    banking_.announceLaunch();
}

void LocalHost::bankInsufficientFunds() {
    log_.add("host.bankInsufficientFunds");
    banking_.announceInsufficientFunds();
}

void LocalHost::changeBalance(std::uint32_t balance) {
    banking_.changeBalance(balance);
}

void LocalHost::broadcast(platform::host::AdHocPacketTypes type, std::span<const std::byte> bytes) {
    server_.localAdHocPackets().broadcast(type, bytes);
}

// A delivery may let go of the host's last other owner (the module drops it at its clean-up).
std::size_t LocalHost::pump() {
    const auto keep = shared_from_this();
    return queue_.runTurn();
}

// The queue is checked before the limit, so work that finishes exactly on the last allowed turn is
// no fault. With a limit of 2 and a delivery that always queues one more, two turns run, the third
// pass finds one delivery left, records the fault and returns 2. An exception from a delivery
// leaves this method and the count is lost.
std::size_t LocalHost::pumpUntilIdle(std::size_t turnLimit) {
    const auto keep = shared_from_this();
    std::size_t delivered = 0;
    for (std::size_t turn = 0; !queue_.empty(); ++turn) {
        if (turn == turnLimit) {
            log_.fault("still busy after " + std::to_string(turnLimit) +
                       " turns: " + std::to_string(queue_.size()) + " deliveries left");
            break;
        }
        delivered += queue_.runTurn();
    }
    return delivered;
}

void LocalHost::listenTo(IDeviceGame& module) {
    // Weak: the listeners stay on a module that may outlive the host.
    std::weak_ptr<LocalHost> self = weak_from_this();
    for (std::string_view type : moduleEventTypes) {
        moduleListeners_.push_back(
            module.events().addEventListener(type, [self](platform::events::Event& event) {
                if (auto host = self.lock()) {
                    host->onModuleEvent(event);
                }
            }));
    }
}

// If the module is already gone there is nothing to unsubscribe from, and only the tokens are
// dropped.
void LocalHost::stopListening() {
    if (auto module = module_.lock()) {
        for (auto token : moduleListeners_) {
            module->events().removeEventListener(token);
        }
    }
    moduleListeners_.clear();
}

void LocalHost::onModuleEvent(platform::events::Event& event) {
    const auto& notice = event.as<DeviceGameEvents>();
    std::string entry = "module " + notice.type();
    // Optional fields appear only when the notice carries them: a balance of 0 is still written as
    // " balance=0", an unset one adds nothing.
    if (notice.balance) {
        entry += " balance=" + std::to_string(*notice.balance);
    }
    if (notice.visible) {
        entry += " visible=" + platform::lang::booleanToText(*notice.visible);
    }
    log_.add(entry);
    if (notice.type() == DeviceGameEvents::DEVICEGAME_MODULE_INITIALIZED) {
        moduleInitialized_ = true;
    }
    if (notice.type() == DeviceGameEvents::DEVICEGAME_MODULE_CLEANEDUP) {
        guard_.moduleCleanedUp();
    } else if (notice.type() == DeviceGameEvents::DEVICEGAME_MODULE_EXIT && stopOnModuleExit_) {
        // Queued rather than called here, because the module is still in the middle of dispatching
        // its exit event. Capturing plain `this` holds because the queue belongs to the host and
        // both pump methods keep the host alive while a turn runs.
        queue_.push([this] { stopModule(); });
    }
}

void LocalHost::callModule(std::string_view call,
                           const std::function<void(platform::host::IDeviceGame&)>& action) {
    // The lock owns the module until the call returns, so it survives even if its last other owner
    // lets go of it during the call. A module that is already gone is a fault in the log, not an
    // exception.
    auto module = module_.lock();
    if (!module) {
        log_.fault("call module." + std::string(call) + ": no module is running");
        return;
    }
    if (guard_.mayCall("module." + std::string(call))) {
        action(*module);
    }
}

void LocalHost::notify(std::string_view notice, std::string_view type) {
    // Logged before it is raised, so the notice stands in the log ahead of whatever the listeners
    // do in answer.
    log_.add(std::string(notice));
    platform::host::ApiHostNotificationsEvent event(type);
    guard_.raise(hostNotifications_, "hostNotifications", event);
}

}  // namespace sim::host
