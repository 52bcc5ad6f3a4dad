#pragma once

#include <cstdint>

namespace platform::host {

// The button sets of the host's system dialogs.
enum class ApiDeviceDialogButtons : std::uint8_t { OK };

}  // namespace platform::host
