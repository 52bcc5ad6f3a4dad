#pragma once

#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::service {

// Sends the roulette's two requests through the host: "Refresh" when the round logic opens its gate
// and "Spin" with the 157 stakes when a spin is accepted. It has no services of its own and reads
// nothing back; the answer arrives later as the host's packet event.
class RequestAgent : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_REQUEST";

    RequestAgent();
    void defineServices() override;

    // The 157 stakes, group after group and spot after spot, as decimal integers joined by ",".
    static std::string betArea(const logic::Stakes& stakes);

    // Sends one request with the game set's mid and cid.
    static void sendPacket(std::string_view verb, const platform::xml::Node& body);

private:
    void sendRefresh(framework::server::TransportLayer& record);
    void sendSpin(framework::server::TransportLayer& record);
};

}  // namespace brx::corvid::games::roulette::service
