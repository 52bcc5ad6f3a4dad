#pragma once

#include <cstdint>

namespace platform::host {

// Kinds of packets the server sends unasked, for which a module may register a handler.
enum class AdHocPacketTypes : std::uint8_t { XmlBroadcast };

}  // namespace platform::host
