#pragma once

#include <string_view>

#include "platform/host/HostEvent.hpp"

namespace platform::host {

// Raised on the host's status object: the module's own announcements (init, exit, a request to
// leave), which reach the module's listeners within the raising call, and the host's system notices.
class ApiStatusEvent : public HostEvent<ApiStatusEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ApiStatusEvent";
    static constexpr std::string_view MODULE_INIT = "MODULE_INIT";
    static constexpr std::string_view MODULE_EXIT = "MODULE_EXIT";
    static constexpr std::string_view MODULE_REQUEST_EXIT = "MODULE_REQUEST_EXIT";
    static constexpr std::string_view SYSTEM_READY = "SYSTEM_READY";
    static constexpr std::string_view SYSTEM_ERROR = "SYSTEM_ERROR";

    using HostEvent::HostEvent;
};

}  // namespace platform::host
