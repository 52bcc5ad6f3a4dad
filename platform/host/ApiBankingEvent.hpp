#pragma once

#include <string_view>

#include "platform/host/HostEvent.hpp"

namespace platform::host {

// Raised on the host's banking object by the module after it has written the balance.
class ApiBankingEvent : public HostEvent<ApiBankingEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ApiBankingEvent";
    static constexpr std::string_view BALANCE_CHANGE = "BALANCE_CHANGE";

    using HostEvent::HostEvent;
};

}  // namespace platform::host
