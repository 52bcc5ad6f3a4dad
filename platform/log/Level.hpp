#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::log {

// From the most to the least talkative; `off` writes nothing.
enum class Level : std::uint8_t { debug, info, warn, error, off };

// "debug", "info", "warn" (or "warning"), "error", "off", in any case; none for anything else.
std::optional<Level> levelFromText(std::string_view text);

}  // namespace platform::log
