#pragma once

#include <cstdint>

namespace platform::host {

// The text lines of the host's preloader that a module may set.
enum class PreloaderTextLabel : std::uint8_t { LOADING };

}  // namespace platform::host
