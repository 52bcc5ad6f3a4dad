#pragma once

#include <string_view>

#include "platform/host/ApiDeviceDialogButtons.hpp"

namespace platform::host {

// The device's own dialogs. The call returns at once; nothing waits for the player's answer.
class IDeviceDialogs {
public:
    virtual ~IDeviceDialogs() = default;
    virtual void showSystemDialog(std::string_view text, std::string_view title,
                                  ApiDeviceDialogButtons buttons) = 0;
};

}  // namespace platform::host
