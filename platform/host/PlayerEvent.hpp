#pragma once

#include <string_view>

#include "platform/host/HostEvent.hpp"

namespace platform::host {

// Raised on the host's session object when a practice player asks to play for real money.
class PlayerEvent : public HostEvent<PlayerEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "PlayerEvent";
    static constexpr std::string_view PRACTICE_TO_REAL = "PRACTICE_TO_REAL";

    using HostEvent::HostEvent;
};

}  // namespace platform::host
