/*
 * Turns two messages of the round logic into packets for the host. Each handler builds a small XML
 * body and passes it to sendPacket(), which adds the game's ids; the refresh body is fixed, while
 * the spin body carries the stakes flattened by betArea().
 */
#include "games/roulette/service/RequestAgent.hpp"

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/roulette/constants/Constants.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Document.hpp"

namespace brx::corvid::games::roulette::service {

using constants::Constants;
using framework::Diplomat;

RequestAgent::RequestAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.service.RequestAgent");
}

void RequestAgent::defineServices() {
    Diplomat::subscribe(this, &RequestAgent::sendRefresh, logic::RouletteLogic::PUBLISHER_NAME,
                        logic::RouletteLogic::SERVICE_REFRESH, 0);
    Diplomat::subscribe(this, &RequestAgent::sendSpin, logic::RouletteLogic::PUBLISHER_NAME,
                        logic::RouletteLogic::SERVICE_START_SPIN, 0);
}

// Group borders are not written: groups {5, 0} and {10} become "5,0,10". A reader has to know the
// group sizes to split the text again, so the order and the zero stakes must be kept.
std::string RequestAgent::betArea(const logic::Stakes& stakes) {
    std::string text;
    for (const auto& group : stakes) {
        for (const std::int32_t stake : group) {
            // Empty text marks the first stake, which works because a converted integer has at
            // least one character, even for 0.
            if (!text.empty()) {
                text += ',';
            }
            text += std::to_string(stake);
        }
    }
    return text;
}

void RequestAgent::sendPacket(std::string_view verb, const platform::xml::Node& body) {
    const auto& info = framework::ModuleReference::moduleInfo();
    // The verb fills both of the packet's leading fields.
    framework::CorvidReference::corvid().server().sendPacket(
        platform::host::PacketRequest{std::string(verb), std::string(verb), body, info.mid(), info.cid()});
}

void RequestAgent::sendRefresh(framework::server::TransportLayer&) {
    sendPacket(Constants::VERB_REFRESH, platform::xml::Document::parse("<Request/>").root());
}

// The stakes are integers the text carries as they are; nothing else goes into the body.
void RequestAgent::sendSpin(framework::server::TransportLayer& record) {
    const auto& layout = record.dataAs<logic::BetLayout>();
    const std::string body = "<Request><Spin betArea=\"" + betArea(layout.betLayout) + "\"/></Request>";
    sendPacket(Constants::VERB_SPIN, platform::xml::Document::parse(body).root());
}

}  // namespace brx::corvid::games::roulette::service
