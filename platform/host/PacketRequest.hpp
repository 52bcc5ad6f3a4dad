#pragma once

#include <string>

#include "platform/xml/Node.hpp"

namespace platform::host {

// A request for the game server, sent through the host. `verb` names the request to the server;
// `name` is what the host files it under (the games give the verb for both). `mid` and `cid` identify
// the game to the server.
struct PacketRequest {
    std::string verb;
    std::string name;
    xml::Node body;
    std::string mid;
    std::string cid;
};

}  // namespace platform::host
