/*
 * Lets host events and calls through to the module or holds them back, leaving one log line either
 * way: an entry before the event or call goes ahead, or a violation in its place.
 */
#include "sim/host/ModuleGuard.hpp"

namespace sim::host {

void ModuleGuard::raise(platform::events::EventDispatcher& member, std::string_view memberName,
                        platform::events::Event& event, std::string_view fields) {
    const std::string entry = "event " + std::string(memberName) + "." + event.type() + std::string(fields);
    // Without a listener on the member the event still passes, even after the clean-up.
    if (moduleGone() && member.hasEventListener(event.type())) {
        log_.violation(entry + " would reach a listener left after clean-up");
        return;
    }
    log_.add(entry);
    member.dispatchEvent(event);
}

bool ModuleGuard::mayCall(std::string_view call) {
    if (moduleGone()) {
        log_.violation("call " + std::string(call) + " after clean-up");
        return false;
    }
    log_.add("call " + std::string(call));
    return true;
}

}  // namespace sim::host
