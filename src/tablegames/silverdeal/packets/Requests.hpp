#pragma once

#include <string_view>

#include "platform/xml/Node.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

// The requests of the conversation with the table: how one is handed to the host, and which answer
// verbs answer it.
class Requests {
public:
    Requests() = delete;

    // The verb of the table's refusal, which answers every request.
    static constexpr std::string_view ERROR_VERB = "Error";

    // Hands the request to the host with the game's ids from its game-set record; the module sends
    // through SilverDealResponsePacketPublisher::sendRequest, which also tells the answer reader.
    static void send(std::string_view verb, const platform::xml::Node& body);
    static platform::xml::Node emptyRequest();

    // Whether an answer of `answer` verb answers a request of `request` verb.
    static bool answers(std::string_view answer, std::string_view request);
};

}  // namespace brx::corvid::tablegames::silverdeal::packets
