#pragma once

#include <string_view>

#include "platform/host/HostEvent.hpp"

namespace platform::host {

// The application went to the background or came back to the foreground.
class ApiHostNotificationsEvent : public HostEvent<ApiHostNotificationsEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ApiHostNotificationsEvent";
    static constexpr std::string_view BACKGROUND = "BACKGROUND";
    static constexpr std::string_view FOREGROUND = "FOREGROUND";

    using HostEvent::HostEvent;
};

}  // namespace platform::host
