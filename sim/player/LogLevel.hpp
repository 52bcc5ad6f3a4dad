#pragma once

#include <cstdint>

namespace sim::player {

// How much the player writes to stderr: each level includes those before it. debug adds the host's
// log, one line per call between host and module.
enum class LogLevel : std::uint8_t { error, warning, info, debug };

}  // namespace sim::player
