#pragma once

#include <cstdint>

namespace platform::host {

// Who the player is: playing for real money or for practice.
enum class UserType : std::uint8_t { REAL, PRACTICE };

}  // namespace platform::host
