#pragma once

#include <cstdint>
#include <string_view>

#include "games/dataTypes/Money.hpp"
#include "games/framework/server/Publisher.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

// The request sender ("PUBLISHER_ON_SENDPACKET"). Turns the round director's send services, and the end of
// the configuration, into request packets for the host. It sends at once and keeps nothing: it neither waits
// for answers nor refuses a second request.
class SendPacketAgent : public games::framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_SENDPACKET";

    // The deal's payload on the round director's send service: the bet in minor units; the other send
    // services carry none.
    using DealBet = games::dataTypes::Money;

    SendPacketAgent();

    void defineServices() override;

private:
    using TransportLayer = games::framework::server::TransportLayer;

    void onConfigComplete(TransportLayer& record);
    void onDeal(TransportLayer& record);
    void onHit(TransportLayer& record);
    void onStand(TransportLayer& record);
    void onDouble(TransportLayer& record);
    void onSplit(TransportLayer& record);
    void onInsurance(TransportLayer& record);
};

}  // namespace brx::corvid::tablegames::silverdeal::agents
