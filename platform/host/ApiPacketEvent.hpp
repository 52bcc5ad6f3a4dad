#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"
#include "platform/host/PacketResponse.hpp"

namespace platform::host {

// Raised on the host's server object when the answer to a sent packet has arrived.
class ApiPacketEvent : public events::Event {
public:
    static constexpr std::string_view RECEIVED = "RECEIVED";

    ApiPacketEvent(std::string_view type, std::shared_ptr<const PacketResponse> response);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    // Never null.
    std::shared_ptr<const PacketResponse> response;
};

}  // namespace platform::host
