#pragma once

#include <memory>
#include <string_view>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/host/IApiBanking.hpp"
#include "platform/host/IApiServer.hpp"
#include "platform/host/IApiSounds.hpp"
#include "platform/host/IApiStatus.hpp"
#include "platform/host/ICasinoSettings.hpp"
#include "platform/host/IDeviceDialogs.hpp"
#include "platform/host/ILocalized.hpp"
#include "platform/host/IModuleInformation.hpp"
#include "platform/host/IPreloader.hpp"
#include "platform/host/ISession.hpp"
#include "platform/host/IStorage.hpp"

namespace platform::host {

// The casino host as a game module sees it. Everything runs on the one thread: calls are synchronous,
// and what the host has to say comes back as events on its members.
class ICorvidApi {
public:
    virtual ~ICorvidApi() = default;

    virtual IApiStatus& status() = 0;
    virtual IApiServer& server() = 0;
    virtual IApiBanking& banking() = 0;
    virtual IApiSounds& sounds() = 0;
    virtual ILocalized& localized() = 0;
    virtual IStorage& storage() = 0;
    virtual ISession& session() = 0;
    virtual IPreloader& preloader() = 0;
    virtual IModuleInformation& moduleInformation() = 0;
    // ApiHostNotificationsEvent BACKGROUND and FOREGROUND are raised here.
    virtual events::EventDispatcher& hostNotifications() = 0;
    // The container the module shows itself in, on the host's stage.
    virtual std::shared_ptr<display::DisplayObjectContainer> gameStage() = 0;
    virtual IDeviceDialogs& deviceDialogs() = 0;
    virtual ICasinoSettings& casinoSettings() = 0;
    // The host's frame; its stage receives the key events.
    virtual std::shared_ptr<display::DisplayObjectContainer> frame() = 0;
    // Opens the web address in the system's browser, outside the game.
    virtual void openInBrowser(std::string_view address) = 0;
};

}  // namespace platform::host
