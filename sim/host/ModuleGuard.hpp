#pragma once

#include <memory>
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

    // The module has started: calls into it are allowed while it lives and until its clean-up.
    void moduleStarted(std::weak_ptr<const void> module) noexcept {
        module_ = std::move(module);
        started_ = true;
        cleanedUp_ = false;
    }
    void moduleCleanedUp() noexcept { cleanedUp_ = true; }
    bool cleanedUp() const noexcept { return cleanedUp_; }
    // Cleaned up, or released by its owner without a clean-up: what it left on the host points into
    // freed memory then.
    // Without a module (a test driving framework pieces on the host directly) nothing is gone.
    bool moduleGone() const noexcept { return cleanedUp_ || (started_ && module_.expired()); }

    // Records "event <member>.<type><fields>" and dispatches the event on the member. After the
    // clean-up an event that would still reach a listener is a violation and is not dispatched.
    void raise(platform::events::EventDispatcher& member, std::string_view memberName,
               platform::events::Event& event, std::string_view fields = {});

    // Whether the host may make the call ("banking.balanceChangedHandler balance=5"): recorded as
    // "call ..." when it may, as a violation when the module is cleaned up.
    bool mayCall(std::string_view call);

private:
    HostLog& log_;
    std::weak_ptr<const void> module_;
    bool started_ = false;
    bool cleanedUp_ = false;
};

}  // namespace sim::host
