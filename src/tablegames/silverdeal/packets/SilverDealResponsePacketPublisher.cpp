/*
 * Turns each server answer into an updated round model and announces it. defineServices registers
 * the outgoing service and subscribes onPacket to the response server's packets. onPacket lets
 * read fill a copy of the model according to the answer's verb, derives the rules on that copy,
 * and only then writes it over the shared model and publishes. The object behind details_ is
 * assigned to and not replaced, so holders of the pointer see each accepted answer.
 */
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"

#include <stdexcept>
#include <string>

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "tablegames/silverdeal/statics/BlackJackConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

using games::framework::Diplomat;
using games::framework::server::TransportLayer;
using games::logicblocks::publishers::ResponseServerCore;
using platform::xml::Node;
using statics::BlackJackConstants;

SilverDealResponsePacketPublisher::SilverDealResponsePacketPublisher()
    : Publisher(PUBLISHER_NAME), details_(std::make_shared<PacketDetails>()) {
    setClassDescription("brx.corvid.tablegames.silverdeal.packets.SilverDealResponsePacket");
}

void SilverDealResponsePacketPublisher::defineServices() {
    registerService<PacketRecord>(SERVICE_ON_PACKET_COMPLETE);
    Diplomat::subscribe(this, &SilverDealResponsePacketPublisher::onPacket,
                        ResponseServerCore::PUBLISHER_NAME, ResponseServerCore::SERVICE_PACKET);
}

void SilverDealResponsePacketPublisher::onPacket(TransportLayer& record) {
    const Node& document = record.dataAs<ResponseServerCore::Document>();
    // All reading happens on this copy, so an exception from any step below leaves the shared
    // model untouched.
    PacketDetails staged = *details_;
    try {
        read(staged, document);
        // The rules come last because they are derived from the values just read.
        staged.setRules();
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument is reworded here; any other exception passes through as it
        // is, and nothing is published in either case.
        throw std::runtime_error(toString() + " refused the \"" +
                                 std::string(document.child("Id").attributeOr("verb", "")) +
                                 "\" answer: " + error.what());
    }
    *details_ = std::move(staged);
    // The record shares the model, so a listener that keeps it will later see the values of newer
    // answers in details.
    publish(SERVICE_ON_PACKET_COMPLETE, PacketRecord{document, details_});
}

void SilverDealResponsePacketPublisher::read(PacketDetails& model, const Node& document) {
    using C = BlackJackConstants;
    model.setVerb(document.child("Id").attributeOr("verb", ""));
    const std::string& verb = model.verb();
    const Node response = document.child("Response");
    const Node player = response.child("Player");
    if (verb == C::BLACKJACK_REFRESH_VERB) {
        model.readConfig(response.child("GameConfig"));
        model.readDealer(response.child("Dealer"));
        model.readPlayer(player);
        model.readMoney(response.child("Financial"));
    } else if (verb == C::BLACKJACK_START_VERB) {
        // The reset must come before the two reads, or it would wipe what they bring.
        model.resetOnDeal();
        model.readDealer(response.child("Dealer"));
        model.readPlayer(player);
    } else if (verb == C::BLACKJACK_HIT_VERB) {
        model.buildOnHit(player);
    } else if (verb == C::BLACKJACK_HITSTAYSPLIT_VERB) {
        model.buildOnHitStaySplit(player);
    } else if (verb == C::BLACKJACK_SPLIT_VERB) {
        model.buildPlayHandInitialSplit(player);
    } else if (verb == C::BLACKJACK_STAY_VERB || verb == C::BLACKJACK_SPLITONACE_VERB ||
               verb == C::BLACKJACK_DOUBLE_VERB || verb == C::BLACKJACK_HITSTAY_VERB) {
        model.readDealer(response.child("Dealer"));
        model.readMoney(response.child("Financial"));
        // Without a split the player section is read as it comes; after a split it is read only
        // when present, so an answer lacking it still updates dealer and money.
        if (!model.rules_hasSplit()) {
            model.readPlayer(player);
        } else if (player) {
            model.buildOnStaySplit(player);
        }
    } else if (verb == C::BLACKJACK_STAYSPLIT_VERB) {
        model.buildOnStaySplit(player);
    }
    // "Insurance", "Surrender" and unknown verbs read nothing; the rules are derived again all the same.
}

}  // namespace brx::corvid::tablegames::silverdeal::packets
