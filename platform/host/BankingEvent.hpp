#pragma once

#include <string_view>

#include "platform/host/HostEvent.hpp"

namespace platform::host {

// The host's banking notices: the player opened the bank, or a stake exceeded the balance.
class BankingEvent : public HostEvent<BankingEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "BankingEvent";
    static constexpr std::string_view LAUNCH = "LAUNCH";
    static constexpr std::string_view INSUFFICIENT_FUNDS = "INSUFFICIENT_FUNDS";

    using HostEvent::HostEvent;
};

}  // namespace platform::host
