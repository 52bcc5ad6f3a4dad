#pragma once

#include <string>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::host {

// Every call the host makes into the module passes here, so that it is recorded and, once the module
// has reported that it is cleaned up, held back: a module that left a listener or a handler behind
// then shows up as a violation in the log instead of running code it has already torn down.
class ModuleGuard {
public:
    explicit ModuleGuard(HostLog& log) : log_(log) {}

    // A (new) module has started: its calls are allowed again.
    void moduleStarted() noexcept { cleanedUp_ = false; }
    void moduleCleanedUp() noexcept { cleanedUp_ = true; }
    bool cleanedUp() const noexcept { return cleanedUp_; }

    // Records "event <member>.<type><fields>" and dispatches the event on the member. After the
    // clean-up an event that would still reach a listener is a violation and is not dispatched.
    void raise(platform::events::EventDispatcher& member, std::string_view memberName,
               platform::events::Event& event, std::string_view fields = {});

    // Whether the host may make the call ("banking.balanceChangedHandler balance=5"): recorded as
    // "call ..." when it may, as a violation when the module is cleaned up.
    bool mayCall(std::string_view call);

private:
    HostLog& log_;
    bool cleanedUp_ = false;
};

}  // namespace sim::host
