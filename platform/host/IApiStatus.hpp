#pragma once

#include <string_view>

#include "platform/events/EventDispatcher.hpp"

namespace platform::host {

// The host's status object. The module raises ApiStatusEvents on it for its own listeners; the host
// answers a set flag with a ModuleStatusEvent (initialized -> INITIALIZED_UPDATED, cleanedUp ->
// CLEANEDUP_UPDATED, busy -> BUSY_UPDATED) and raises ModuleStatusEvent EXIT when the player leaves.
class IApiStatus : public events::EventDispatcher {
public:
    virtual bool initialized() const = 0;
    virtual void setInitialized(bool value) = 0;
    virtual bool cleanedUp() const = 0;
    virtual void setCleanedUp(bool value) = 0;
    virtual bool busy() const = 0;
    virtual void setBusy(bool value) = 0;

    // The module has taken the exit in hand; the host stops its own way out.
    virtual void cancelExit() = 0;
    // Asks the host to leave the game.
    virtual void exit() = 0;
    // Ends the module with a message.
    virtual void fatalError(std::string_view message) = 0;
};

}  // namespace platform::host
