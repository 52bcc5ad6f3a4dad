#pragma once

#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Node.hpp"

namespace sim::host {

// The game server behind the local host. Scripted in tests; a simulated table in the player.
class TableServer {
public:
    virtual ~TableServer() = default;
    // The server's packet for the request. Throws, saying why, when it has no answer; the host then
    // records a fault and sends nothing.
    virtual platform::xml::Node answer(const platform::host::PacketRequest& request) = 0;
};

}  // namespace sim::host
