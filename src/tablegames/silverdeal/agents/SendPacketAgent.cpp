#include "tablegames/silverdeal/agents/SendPacketAgent.hpp"

#include <string>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "tablegames/silverdeal/agents/DirectorAgent.hpp"
#include "platform/host/PacketRequest.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "tablegames/silverdeal/statics/BlackJackConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

using games::framework::CorvidReference;
using games::framework::Diplomat;
using games::logicblocks::agents::ConfigAgentCore;
using platform::xml::ElementBuilder;
using statics::BlackJackConstants;

SendPacketAgent::SendPacketAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.tablegames.silverdeal.agents.SendPacket");
}

void SendPacketAgent::defineServices() {
    Diplomat::subscribe(this, &SendPacketAgent::onConfigComplete, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_COMPLETE);
    Diplomat::subscribe(this, &SendPacketAgent::onDeal, DirectorAgent::PUBLISHER_NAME, DirectorAgent::SERVICE_SEND_PACKET_DEAL);
    Diplomat::subscribe(this, &SendPacketAgent::onHit, DirectorAgent::PUBLISHER_NAME, DirectorAgent::SERVICE_SEND_PACKET_HIT);
    Diplomat::subscribe(this, &SendPacketAgent::onStand, DirectorAgent::PUBLISHER_NAME, DirectorAgent::SERVICE_SEND_PACKET_STAND);
    Diplomat::subscribe(this, &SendPacketAgent::onDouble, DirectorAgent::PUBLISHER_NAME,
                        DirectorAgent::SERVICE_SEND_PACKET_DOUBLE);
    Diplomat::subscribe(this, &SendPacketAgent::onSplit, DirectorAgent::PUBLISHER_NAME, DirectorAgent::SERVICE_SEND_PACKET_SPLIT);
    Diplomat::subscribe(this, &SendPacketAgent::onInsurance, DirectorAgent::PUBLISHER_NAME,
                        DirectorAgent::SERVICE_SEND_PACKET_INSURANCE);
}

void SendPacketAgent::onConfigComplete(TransportLayer&) {
    send(BlackJackConstants::BLACKJACK_REFRESH_VERB, emptyRequest());
}

void SendPacketAgent::onDeal(TransportLayer& record) {
    ElementBuilder request("Request");
    request.appendChild("Financial").setAttribute("chipSize", std::to_string(record.dataAs<DealBet>().toSigned("The bet")));
    send(BlackJackConstants::BLACKJACK_START_VERB, request.node());
}

void SendPacketAgent::onHit(TransportLayer&) {
    send(BlackJackConstants::BLACKJACK_HIT_VERB, emptyRequest());
}

void SendPacketAgent::onStand(TransportLayer&) {
    send(BlackJackConstants::BLACKJACK_STAY_VERB, emptyRequest());
}

void SendPacketAgent::onDouble(TransportLayer&) {
    send(BlackJackConstants::BLACKJACK_DOUBLE_VERB, emptyRequest());
}

void SendPacketAgent::onSplit(TransportLayer&) {
    send(BlackJackConstants::BLACKJACK_SPLIT_VERB, emptyRequest());
}

void SendPacketAgent::onInsurance(TransportLayer&) {
    send(BlackJackConstants::BLACKJACK_INSURANCE_VERB, emptyRequest());
}

platform::xml::Node SendPacketAgent::emptyRequest() {
    return ElementBuilder("Request").node();
}

void SendPacketAgent::send(std::string_view verb, const platform::xml::Node& body) {
    auto& corvid = CorvidReference::corvid();
    const platform::xml::Node art = corvid.moduleInformation().gameSet().child("art");
    corvid.server().sendPacket(platform::host::PacketRequest{std::string(verb), std::string(verb), body,
                                                             std::string(art.attributeOr("mid", "")),
                                                             std::string(art.attributeOr("cid", ""))});
}

}  // namespace brx::corvid::tablegames::silverdeal::agents
