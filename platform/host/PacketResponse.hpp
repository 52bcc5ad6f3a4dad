#pragma once

#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Node.hpp"

namespace platform::host {

// The game server's answer to one PacketRequest.
struct PacketResponse {
    PacketRequest request;
    xml::Node packet;
};

}  // namespace platform::host
