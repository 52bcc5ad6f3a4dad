#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::art::detail {

// Standard base64 (RFC 4648 alphabet) as embedded in package text.
class Base64 {
public:
    // White space anywhere is skipped and the closing "=" padding may be left out; anything else
    // that is not base64 gives nullopt.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace platform::art::detail
