#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "platform/host/AdHocPacketTypes.hpp"

namespace platform::host {

// Handlers of packets the server sends unasked. One handler per kind; registering again replaces it.
// ("register" is a keyword here, hence the longer names.)
class IAdHocPackets {
public:
    // Called with the packet's bytes (UTF-8 XML for XmlBroadcast).
    using Handler = std::function<void(std::span<const std::byte>)>;

    virtual ~IAdHocPackets() = default;
    virtual void registerHandler(AdHocPacketTypes type, Handler handler) = 0;
    // Does nothing when no handler is registered for the kind.
    virtual void unregisterHandler(AdHocPacketTypes type) = 0;
};

}  // namespace platform::host
