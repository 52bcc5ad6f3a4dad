#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/events/EventDispatcher.hpp"
#include "platform/host/IGamePlatform.hpp"

namespace platform::host {

// A game module as the host drives it. The host listens to events() for the module's
// DeviceGameEvents.
class IDeviceGame {
public:
    virtual ~IDeviceGame() = default;

    virtual void start(std::shared_ptr<IGamePlatform> platform) = 0;
    // Begins the module's clean-up; it ends with the status flag cleanedUp set.
    virtual void stop() = 0;
    virtual void requestStop() = 0;
    // Ends the module with a message.
    virtual void systemError(std::string_view message = {}) = 0;
    // Minor units.
    virtual void balanceUpdate(std::uint32_t balance) = 0;
    virtual void cancelBankDialog() = 0;

    virtual events::EventDispatcher& events() = 0;
};

}  // namespace platform::host
