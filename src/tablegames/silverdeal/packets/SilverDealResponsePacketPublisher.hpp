#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/packets/PacketRecord.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

// The response reader ("PUBLISHER_ON_SILVER_DEAL_RESPONSE_PACKET"), through which every request is
// also sent. Reads the blackjack sections of every whole answer into the one round model, derives what the
// player may do next and announces the parsed round, all inside the framework's delivery of the
// answer. An answer that does not hold together (a verb that does not answer the request in flight,
// a card id that is no card, a count past its list, a hand longer than a hand can be, a total its
// cards do not make, an amount beyond 32 bits, a card missing where one is added) is refused: the
// host shows an error naming it, the model stays as the previous answer left it, nothing is
// announced, and the table is asked for a "Refresh".
class SilverDealResponsePacketPublisher : public games::framework::server::Publisher,
                                          public games::interfaces::IActor {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_SILVER_DEAL_RESPONSE_PACKET";
    // Payload: PacketRecord.
    static constexpr std::string_view SERVICE_ON_PACKET_COMPLETE = "SERVICE_ON_PACKET_COMPLETE";
    // The title of the host's dialog that tells of a refused answer.
    static constexpr std::string_view REFUSAL_TITLE = "Error";

    SilverDealResponsePacketPublisher();

    void defineServices() override;

    // Hands a request to the host (packets::Requests) and tells the registered reader, when there is
    // one, that its answer comes next; every request of the module goes this way.
    static void sendRequest(std::string_view verb, const platform::xml::Node& body);

    // The request whose answer comes next; an answer while none is known to be in flight is read by
    // its verb alone.
    void requestSent(std::string_view verb);

    // The model, the same object for the module's life.
    const std::shared_ptr<PacketDetails>& details() const noexcept { return details_; }

    bool canShow() const override { return true; }
    bool canDo() const override { return true; }
    bool isReady() const override { return true; }
    bool canConfig() const override { return true; }

private:
    void onPacket(games::framework::server::TransportLayer& record);
    void refuse(const std::string& message, const std::optional<std::string>& asked);
    // Reads the answer into `model` by its verb; false when hand 1's totals are checked already.
    static bool read(PacketDetails& model, const platform::xml::Node& document);

    std::shared_ptr<PacketDetails> details_;
    std::optional<std::string> inFlight_;
};

}  // namespace brx::corvid::tablegames::silverdeal::packets
