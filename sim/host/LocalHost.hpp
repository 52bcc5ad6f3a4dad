#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/host/AdHocPacketTypes.hpp"
#include "platform/host/IDeviceGame.hpp"
#include "platform/host/IGamePlatform.hpp"
#include "sim/host/DeliveryQueue.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/LocalBanking.hpp"
#include "sim/host/LocalCasinoSettings.hpp"
#include "sim/host/LocalCurrencyDisplay.hpp"
#include "sim/host/LocalDialogs.hpp"
#include "sim/host/LocalHostSetup.hpp"
#include "sim/host/LocalModuleInformation.hpp"
#include "sim/host/LocalPreloader.hpp"
#include "sim/host/LocalServer.hpp"
#include "sim/host/LocalSession.hpp"
#include "sim/host/LocalSounds.hpp"
#include "sim/host/LocalStatus.hpp"
#include "sim/host/LocalStorage.hpp"
#include "sim/host/LocalStrings.hpp"
#include "sim/host/ModuleGuard.hpp"

namespace sim::host {

// The casino host on this machine, for tests and the desktop player: it drives one module, answers
// it on later turns of the loop (pump()), and writes everything that passes between them to log().
//
// The host holds the module weakly: the module holds the host (it keeps the platform it was started
// with), so whoever starts the module keeps it alive. Made only by create(), since the module is
// handed the host as a shared_ptr.
class LocalHost : public platform::host::IGamePlatform, public std::enable_shared_from_this<LocalHost> {
    // Keeps the constructor to create(), which make_shared needs public.
    class Passkey {
        friend class LocalHost;
        Passkey() = default;
    };

public:
    static std::shared_ptr<LocalHost> create(LocalHostSetup setup = {});
    LocalHost(Passkey, LocalHostSetup setup);
    ~LocalHost() override;
    LocalHost(const LocalHost&) = delete;
    LocalHost& operator=(const LocalHost&) = delete;

    // The module's view.
    platform::host::IApiStatus& status() override { return status_; }
    platform::host::IApiServer& server() override { return server_; }
    platform::host::IApiBanking& banking() override { return banking_; }
    platform::host::IApiSounds& sounds() override { return sounds_; }
    platform::host::ILocalized& localized() override { return strings_; }
    platform::host::IStorage& storage() override { return storage_; }
    platform::host::ISession& session() override { return session_; }
    platform::host::IPreloader& preloader() override { return preloader_; }
    platform::host::IModuleInformation& moduleInformation() override { return moduleInformation_; }
    platform::events::EventDispatcher& hostNotifications() override { return hostNotifications_; }
    std::shared_ptr<platform::display::DisplayObjectContainer> gameStage() override { return gameStage_; }
    platform::host::IDeviceDialogs& deviceDialogs() override { return dialogs_; }
    platform::host::ICasinoSettings& casinoSettings() override { return casinoSettings_; }
    std::shared_ptr<platform::display::DisplayObjectContainer> frame() override { return frame_; }
    // Recorded; the desktop player opens it.
    void openInBrowser(std::string_view address) override;

    // The host's own view of its members.
    HostLog& log() noexcept { return log_; }
    const std::shared_ptr<platform::display::Stage>& stage() const noexcept { return stage_; }
    LocalStatus& localStatus() noexcept { return status_; }
    LocalServer& localServer() noexcept { return server_; }
    LocalBanking& localBanking() noexcept { return banking_; }
    LocalSounds& localSounds() noexcept { return sounds_; }
    LocalStrings& localStrings() noexcept { return strings_; }
    LocalPreloader& localPreloader() noexcept { return preloader_; }
    LocalDialogs& localDialogs() noexcept { return dialogs_; }
    LocalCurrencyDisplay& currencyDisplay() noexcept { return currency_; }

    // Driving the module. startModule listens to the module's events, then starts it with this host.
    void startModule(std::shared_ptr<platform::host::IDeviceGame> module);
    void stopModule();
    void requestModuleStop();
    void moduleSystemError(std::string_view message = {});
    void moduleBalanceUpdate(std::uint32_t balance);
    void cancelModuleBankDialog();
    // Whether the module has reported DEVICEGAME_MODULE_CLEANEDUP.
    bool moduleCleanedUp() const noexcept { return guard_.cleanedUp(); }

    // Notices from the host's side, each recorded and raised at once.
    void background();
    void foreground();
    void systemReady();
    void systemError();
    void bankLaunched();
    void bankInsufficientFunds();
    // The balance changed at the casino: the module's balance-changed handler is called.
    void changeBalance(std::uint32_t balance);
    // An unasked packet from the server, for the handler registered for its kind, on the next turn.
    void broadcast(platform::host::AdHocPacketTypes type, std::span<const std::byte> bytes);

    // One turn of the loop: delivers what was queued before the call and returns how many.
    std::size_t pump();
    // Turns until nothing is queued; more than `turnLimit` turns is a fault (host and module keep
    // asking each other) and ends the pumping. Returns how many were delivered.
    std::size_t pumpUntilIdle(std::size_t turnLimit = 100);
    bool idle() const noexcept { return queue_.empty(); }
    // Whether the module has told the host it is initialised (DEVICEGAME_MODULE_INITIALIZED).
    bool moduleInitialized() const noexcept { return moduleInitialized_; }

private:
    void listenTo(platform::host::IDeviceGame& module);
    void stopListening();
    void onModuleEvent(platform::events::Event& event);
    // Makes the call on the module unless it is gone or cleaned up.
    void callModule(std::string_view call, const std::function<void(platform::host::IDeviceGame&)>& action);
    void notify(std::string_view notice, std::string_view type);

    HostLog log_;
    DeliveryQueue queue_;
    ModuleGuard guard_{log_};
    std::shared_ptr<platform::display::Stage> stage_;
    std::shared_ptr<platform::display::Sprite> gameStage_;
    std::shared_ptr<platform::display::Sprite> frame_;
    LocalStatus status_;
    LocalServer server_;
    LocalCurrencyDisplay currency_;
    LocalBanking banking_;
    LocalSounds sounds_;
    LocalStrings strings_;
    LocalStorage storage_;
    LocalSession session_;
    LocalPreloader preloader_;
    LocalModuleInformation moduleInformation_;
    platform::events::EventDispatcher hostNotifications_;
    LocalDialogs dialogs_;
    bool moduleInitialized_ = false;
    LocalCasinoSettings casinoSettings_;
    bool stopOnModuleExit_;
    std::weak_ptr<platform::host::IDeviceGame> module_;
    bool started_ = false;
    std::vector<platform::events::EventDispatcher::ListenerToken> moduleListeners_;
};

}  // namespace sim::host
