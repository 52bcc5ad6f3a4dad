#pragma once

#include <string_view>

#include "platform/host/IApiStatus.hpp"
#include "sim/host/DeliveryQueue.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/ModuleGuard.hpp"

namespace sim::host {

// The status flags and the way out of the game. A flag set by the module is answered at once, as a
// real host does, so the module may rely on the answer within its own call.
class LocalStatus : public platform::host::IApiStatus {
public:
    LocalStatus(HostLog& log, ModuleGuard& guard, DeliveryQueue& queue);

    bool initialized() const override { return initialized_; }
    void setInitialized(bool value) override;
    bool cleanedUp() const override { return cleanedUp_; }
    void setCleanedUp(bool value) override;
    bool busy() const override { return busy_; }
    void setBusy(bool value) override;

    void cancelExit() override;
    // Raises ModuleStatusEvent EXIT on a later turn.
    void exit() override;
    void fatalError(std::string_view message) override;

    // The host's own notices.
    void announceExit();
    void announceSystemReady();
    void announceSystemError();

private:
    void setFlag(bool& flag, bool value, std::string_view call, std::string_view answer);

    HostLog& log_;
    ModuleGuard& guard_;
    DeliveryQueue& queue_;
    bool initialized_ = false;
    bool cleanedUp_ = false;
    bool busy_ = false;
};

}  // namespace sim::host
