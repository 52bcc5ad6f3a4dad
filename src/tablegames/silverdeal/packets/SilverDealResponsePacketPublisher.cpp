/*
 * Applies each delivered answer to the one shared round model as a whole or not at all. onPacket
 * reads the answer into a copy, checks it and derives the rules there, then moves the copy into
 * the shared object and publishes it. Requests leave through sendRequest, which notes the verb in
 * inFlight_ so that the next answer can be matched with it. A std::invalid_argument thrown on the
 * way leads to refuse, which may send a Refresh by the same route.
 */
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "platform/host/ApiDeviceDialogButtons.hpp"
#include "tablegames/silverdeal/packets/Requests.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

using games::framework::CorvidReference;
using games::framework::Diplomat;
using games::framework::server::TransportLayer;
using games::logicblocks::publishers::ResponseServerCore;
using platform::xml::Node;
using utility::BlackJackConstants;

SilverDealResponsePacketPublisher::SilverDealResponsePacketPublisher()
    : Publisher(PUBLISHER_NAME), details_(std::make_shared<PacketDetails>()) {
    setClassDescription("brx.corvid.tablegames.silverdeal.packets.SilverDealResponsePacket");
}

void SilverDealResponsePacketPublisher::defineServices() {
    registerService<PacketRecord>(SERVICE_ON_PACKET_COMPLETE);
    Diplomat::subscribe(this, &SilverDealResponsePacketPublisher::onPacket,
                        ResponseServerCore::PUBLISHER_NAME, ResponseServerCore::SERVICE_PACKET);
}

void SilverDealResponsePacketPublisher::sendRequest(std::string_view verb, const Node& body) {
    // The verb is noted before the send, so an answer delivered while the host is still sending
    // already finds its request.
    if (Diplomat::isPublisher(PUBLISHER_NAME)) {
        Diplomat::publisherByName<SilverDealResponsePacketPublisher>(PUBLISHER_NAME)->requestSent(verb);
    }
    Requests::send(verb, body);
}

void SilverDealResponsePacketPublisher::requestSent(std::string_view verb) {
    // A second request before the answer replaces the first; only the latest verb is matched.
    inFlight_ = std::string(verb);
}

void SilverDealResponsePacketPublisher::onPacket(TransportLayer& record) {
    const Node& document = record.dataAs<ResponseServerCore::Document>();
    const std::string verb(document.child("Id").attributeOr("verb", ""));
    // The verb is taken out before the checks, so a request is matched with one answer at most,
    // and the Refresh that refuse sends is not wiped afterwards.
    const std::optional<std::string> asked = std::exchange(inFlight_, std::nullopt);
    PacketDetails staged = *details_;
    try {
        if (asked && !Requests::answers(verb, *asked)) {
            throw std::invalid_argument("it does not answer the \"" + *asked + "\" request");
        }
        // read runs first, as an argument, so staged already holds the answer when checkTotals
        // compares it with the untouched previous model.
        staged.checkTotals(*details_, read(staged, document));
        // Derived only after read, so the rules_hasSplit test in there does not yet see this
        // result.
        staged.setRules();
    } catch (const std::invalid_argument& error) {
        refuse(toString() + " refused the \"" + verb + "\" answer: " + error.what(), asked);
        return;
    }
    *details_ = std::move(staged);
    // Published after the assignment, so listeners find the new round. Moving into the existing
    // object, instead of replacing the pointer, keeps the pointers handed out by details()
    // current.
    publish(SERVICE_ON_PACKET_COMPLETE, PacketRecord{document, details_});
}

// The player is told through the host, and the table is asked for the whole round again, so that
// the console comes back with what the table holds; a refused "Refresh" is not asked again.
void SilverDealResponsePacketPublisher::refuse(const std::string& message,
                                               const std::optional<std::string>& asked) {
    CorvidReference::corvid().deviceDialogs().showSystemDialog(message, REFUSAL_TITLE,
                                                               platform::host::ApiDeviceDialogButtons::OK);
    // An empty optional is unequal to the verb, so a refused answer without a known request also
    // leads to a Refresh. Without the test, Refresh answers that keep failing would be asked for
    // endlessly.
    if (asked != BlackJackConstants::BLACKJACK_REFRESH_VERB) {
        sendRequest(BlackJackConstants::BLACKJACK_REFRESH_VERB, Requests::emptyRequest());
    }
}

bool SilverDealResponsePacketPublisher::read(PacketDetails& model, const Node& document) {
    using C = BlackJackConstants;
    model.setVerb(document.child("Id").attributeOr("verb", ""));
    const std::string& verb = model.verb();
    const Node response = document.child("Response");
    const Node player = response.child("Player");
    if (verb == C::BLACKJACK_REFRESH_VERB) {
        // The only branch that reads GameConfig.
        model.readConfig(response.child("GameConfig"));
        model.readDealer(response.child("Dealer"));
        model.readPlayer(player);
        model.readMoney(response.child("Financial"));
    } else if (verb == C::BLACKJACK_START_VERB) {
        // BLACKJACK_DEAL_VERB has the same text as BLACKJACK_START_VERB, so a deal is read here
        // too.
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
        if (!model.rules_hasSplit()) {
            // A copy, because readPlayer works on the same model and checkClosingHand1 needs the
            // hand as it was before.
            const PacketDetails::Hand before = model.player_H1();
            model.readPlayer(player);
            model.checkClosingHand1(before);
            return false;
        }
        // After a split the answer may come without a Player section; the hands are then left
        // alone.
        if (player) {
            model.buildOnStaySplit(player);
        }
    } else if (verb == C::BLACKJACK_STAYSPLIT_VERB) {
        model.buildOnStaySplit(player);
    } else if (verb == Requests::ERROR_VERB) {
        // The table's own refusal is an ordinary answer: unless reading it throws, it is published
        // and never reaches refuse.
        model.readRefusal(response.child("Financial"));
    }
    // "Insurance", "Surrender" and unknown verbs read nothing; the rules are derived again all the same.
    return true;
}

}  // namespace brx::corvid::tablegames::silverdeal::packets
