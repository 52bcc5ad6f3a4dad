#pragma once

#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/packets/PacketRecord.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

// Reads the blackjack sections of every whole answer into the one round model, derives what the
// player may do next and announces the parsed round, all inside the framework's delivery of the
// answer. An answer that does not hold together (a card id that is no card, a count past its list,
// a card missing where one is added) is refused with an error naming it, and the model stays as the
// previous answer left it.
class SilverDealResponsePacketPublisher : public games::framework::server::Publisher,
                                          public games::interfaces::IActor {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_SILVER_DEAL_RESPONSE_PACKET";
    // Payload: PacketRecord.
    static constexpr std::string_view SERVICE_ON_PACKET_COMPLETE = "SERVICE_ON_PACKET_COMPLETE";

    SilverDealResponsePacketPublisher();

    void defineServices() override;

    // The model, the same object for the module's life.
    const std::shared_ptr<PacketDetails>& details() const noexcept { return details_; }

    bool canShow() const override { return true; }
    bool canDo() const override { return true; }
    bool isReady() const override { return true; }
    bool canConfig() const override { return true; }

private:
    void onPacket(games::framework::server::TransportLayer& record);
    // Reads the answer into `model` by its verb.
    static void read(PacketDetails& model, const platform::xml::Node& document);

    std::shared_ptr<PacketDetails> details_;
};

}  // namespace brx::corvid::tablegames::silverdeal::packets
