/*
 * Maps internal services to host verbs. Subscriptions made in defineServices route the end of the
 * configuration and the round director's send services to one handler each, and each handler
 * passes a verb and a request body to SilverDealResponsePacketPublisher in a single call. Only the
 * deal reads its record and builds a body of its own; the other handlers ignore the record and
 * send the empty request. No handler keeps state, so the order of requests on the wire follows the
 * order in which the services are published.
 */
#include "tablegames/silverdeal/agents/SendPacketAgent.hpp"

#include <string>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/packets/Requests.hpp"
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

using games::framework::Diplomat;
using games::logicblocks::agents::ConfigAgentCore;
using packets::Requests;
using packets::SilverDealResponsePacketPublisher;
using platform::xml::ElementBuilder;
using utility::BlackJackConstants;

SendPacketAgent::SendPacketAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.tablegames.silverdeal.agents.SendPacket");
}

// A new move needs both a subscription here and a handler that picks its verb; a service without a
// subscription here sends no request.
void SendPacketAgent::defineServices() {
    Diplomat::subscribe(this, &SendPacketAgent::onConfigComplete, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_COMPLETE);
    Diplomat::subscribe(this, &SendPacketAgent::onDeal, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SEND_PACKET_DEAL);
    Diplomat::subscribe(this, &SendPacketAgent::onHit, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SEND_PACKET_HIT);
    Diplomat::subscribe(this, &SendPacketAgent::onStand, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SEND_PACKET_STAND);
    Diplomat::subscribe(this, &SendPacketAgent::onDouble, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SEND_PACKET_DOUBLE);
    Diplomat::subscribe(this, &SendPacketAgent::onSplit, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SEND_PACKET_SPLIT);
    Diplomat::subscribe(this, &SendPacketAgent::onInsurance, utility::DirectorServices::PUBLISHER_NAME,
                        utility::DirectorServices::SERVICE_SEND_PACKET_INSURANCE);
}

// The refresh is the one request that no director service starts: it follows the configuration
// agent's completion.
void SendPacketAgent::onConfigComplete(TransportLayer&) {
    SilverDealResponsePacketPublisher::sendRequest(BlackJackConstants::BLACKJACK_REFRESH_VERB,
                                                   Requests::emptyRequest());
}

// The record must carry a DealBet, since dataAs reads the payload as that type. The bet becomes
// the chipSize attribute of a Financial child, as decimal text without a currency or decimal
// point: a bet of 500 minor units gives a Request holding Financial with chipSize "500".
void SendPacketAgent::onDeal(TransportLayer& record) {
    ElementBuilder request("Request");
    request.appendChild("Financial")
        .setAttribute("chipSize", std::to_string(record.dataAs<DealBet>().toSigned("The bet")));
    SilverDealResponsePacketPublisher::sendRequest(BlackJackConstants::BLACKJACK_START_VERB, request.node());
}

void SendPacketAgent::onHit(TransportLayer&) {
    SilverDealResponsePacketPublisher::sendRequest(BlackJackConstants::BLACKJACK_HIT_VERB,
                                                   Requests::emptyRequest());
}

// The director's service says stand while the host's verb constant says stay; both mean this one
// move.
void SendPacketAgent::onStand(TransportLayer&) {
    SilverDealResponsePacketPublisher::sendRequest(BlackJackConstants::BLACKJACK_STAY_VERB,
                                                   Requests::emptyRequest());
}

// No stake goes out with a double, a split or insurance; the request names the move alone.
void SendPacketAgent::onDouble(TransportLayer&) {
    SilverDealResponsePacketPublisher::sendRequest(BlackJackConstants::BLACKJACK_DOUBLE_VERB,
                                                   Requests::emptyRequest());
}

void SendPacketAgent::onSplit(TransportLayer&) {
    SilverDealResponsePacketPublisher::sendRequest(BlackJackConstants::BLACKJACK_SPLIT_VERB,
                                                   Requests::emptyRequest());
}

void SendPacketAgent::onInsurance(TransportLayer&) {
    SilverDealResponsePacketPublisher::sendRequest(BlackJackConstants::BLACKJACK_INSURANCE_VERB,
                                                   Requests::emptyRequest());
}

}  // namespace brx::corvid::tablegames::silverdeal::agents
