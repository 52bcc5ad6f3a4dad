/*
 * Carries a broadcast to the module in two stages: broadcast logs it and queues a delivery, and
 * deliver later looks up the handler and asks the guard before calling it. Handlers are kept one
 * per type, so registering again replaces the earlier one.
 */
#include "sim/host/LocalAdHocPackets.hpp"

#include <string>
#include <utility>
#include <vector>

namespace sim::host {

using platform::host::AdHocPacketTypes;

namespace {

std::string typeField(AdHocPacketTypes type) {
    return std::string(" type=") + (type == AdHocPacketTypes::XmlBroadcast ? "XmlBroadcast" : "?");
}

}  // namespace

LocalAdHocPackets::LocalAdHocPackets(HostLog& log, ModuleGuard& guard, DeliveryQueue& queue)
    : log_(log), guard_(guard), queue_(queue) {}

void LocalAdHocPackets::registerHandler(AdHocPacketTypes type, Handler handler) {
    log_.add("adHoc.registerHandler" + typeField(type));
    // An empty handler clears the registration, so what the map holds can be called.
    if (handler) {
        handlers_[type] = std::move(handler);
    } else {
        handlers_.erase(type);
    }
}

void LocalAdHocPackets::unregisterHandler(AdHocPacketTypes type) {
    log_.add("adHoc.unregisterHandler" + typeField(type));
    handlers_.erase(type);
}

void LocalAdHocPackets::broadcast(AdHocPacketTypes type, std::span<const std::byte> bytes) {
    const std::string entry = "host.broadcast" + typeField(type) + " bytes=" + std::to_string(bytes.size());
    if (!hasHandler(type)) {
        log_.add(entry + " dropped: no handler");
        return;
    }
    log_.add(entry);
    // The bytes are copied because the span may no longer be valid on the next turn. The delivery
    // also captures this object, which must still exist when the queue runs it.
    queue_.push(
        [this, type, packet = std::vector<std::byte>(bytes.begin(), bytes.end())] { deliver(type, packet); });
}

void LocalAdHocPackets::deliver(AdHocPacketTypes type, const std::vector<std::byte>& bytes) {
    const auto found = handlers_.find(type);
    if (found == handlers_.end()) {
        log_.add("adHoc packet" + typeField(type) + " dropped: handler unregistered meanwhile");
        return;
    }
    if (guard_.mayCall("adHoc.handler" + typeField(type))) {
        // A copy: the handler may unregister itself.
        const Handler handler = found->second;
        handler(bytes);
    }
}

}  // namespace sim::host
