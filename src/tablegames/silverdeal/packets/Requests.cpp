/*
 * Sends the table's requests to the server and decides whether a received verb is a valid answer
 * to the one sent. A fixed table pairs each request with its possible answers, and the refusal
 * verb is accepted apart from it. A new request verb needs a row there, or answers will turn down
 * everything but a refusal.
 */
#include "tablegames/silverdeal/packets/Requests.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "games/framework/CorvidReference.hpp"
#include "platform/host/PacketRequest.hpp"
#include "platform/xml/ElementBuilder.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

using games::framework::CorvidReference;
using utility::BlackJackConstants;

namespace {

using C = BlackJackConstants;

// Rows with fewer than three answers leave the remaining views empty.
struct Answering {
    std::string_view request;
    std::array<std::string_view, 3> answers;
};

// Each request and the verbs the table may answer it with, besides its refusal.
constexpr std::array<Answering, 7> ANSWERS{{
    {C::BLACKJACK_REFRESH_VERB, {C::BLACKJACK_REFRESH_VERB}},
    {C::BLACKJACK_START_VERB, {C::BLACKJACK_START_VERB}},
    {C::BLACKJACK_HIT_VERB,
     {C::BLACKJACK_HIT_VERB, C::BLACKJACK_HITSTAY_VERB, C::BLACKJACK_HITSTAYSPLIT_VERB}},
    {C::BLACKJACK_STAY_VERB, {C::BLACKJACK_STAY_VERB, C::BLACKJACK_STAYSPLIT_VERB}},
    {C::BLACKJACK_DOUBLE_VERB, {C::BLACKJACK_DOUBLE_VERB}},
    {C::BLACKJACK_SPLIT_VERB, {C::BLACKJACK_SPLIT_VERB, C::BLACKJACK_SPLITONACE_VERB}},
    {C::BLACKJACK_INSURANCE_VERB, {C::BLACKJACK_INSURANCE_VERB}},
}};

}  // namespace

void Requests::send(std::string_view verb, const platform::xml::Node& body) {
    auto& corvid = CorvidReference::corvid();
    // Looked up on each send, and a missing attribute goes out as empty text instead of stopping
    // the request.
    const platform::xml::Node art = corvid.moduleInformation().gameSet().child("art");
    corvid.server().sendPacket(platform::host::PacketRequest{std::string(verb), std::string(verb), body,
                                                             std::string(art.attributeOr("mid", "")),
                                                             std::string(art.attributeOr("cid", ""))});
}

platform::xml::Node Requests::emptyRequest() {
    return platform::xml::ElementBuilder("Request").node();
}

bool Requests::answers(std::string_view answer, std::string_view request) {
    if (answer == ERROR_VERB) {
        return true;
    }
    const auto found = std::find_if(ANSWERS.begin(), ANSWERS.end(),
                                    [&](const Answering& each) { return each.request == request; });
    // The end test comes first because `found` is dereferenced after it. An empty verb is refused
    // explicitly, as it would match the unused places in short rows. A hit may be answered by
    // HITSTAY, but a stay may not.
    return found != ANSWERS.end() && !answer.empty() &&
           std::find(found->answers.begin(), found->answers.end(), answer) != found->answers.end();
}

}  // namespace brx::corvid::tablegames::silverdeal::packets
