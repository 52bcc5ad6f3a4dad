#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "platform/host/AdHocPacketTypes.hpp"
#include "platform/host/IAdHocPackets.hpp"
#include "sim/host/DeliveryQueue.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/ModuleGuard.hpp"

namespace sim::host {

// The module's handlers of unasked packets, and the host's side that sends such packets.
class LocalAdHocPackets : public platform::host::IAdHocPackets {
public:
    LocalAdHocPackets(HostLog& log, ModuleGuard& guard, DeliveryQueue& queue);

    void registerHandler(platform::host::AdHocPacketTypes type, Handler handler) override;
    void unregisterHandler(platform::host::AdHocPacketTypes type) override;

    bool hasHandler(platform::host::AdHocPacketTypes type) const { return handlers_.contains(type); }

    // The server sends a packet: the handler registered then gets it on the next turn. Without a
    // handler the packet is recorded and dropped, as a real host drops it.
    void broadcast(platform::host::AdHocPacketTypes type, std::span<const std::byte> bytes);

private:
    void deliver(platform::host::AdHocPacketTypes type, const std::vector<std::byte>& bytes);

    HostLog& log_;
    ModuleGuard& guard_;
    DeliveryQueue& queue_;
    std::map<platform::host::AdHocPacketTypes, Handler> handlers_;
};

}  // namespace sim::host
