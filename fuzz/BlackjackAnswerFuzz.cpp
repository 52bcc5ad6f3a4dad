// The blackjack module's reading of the table's answers: the framework's response publisher and
// the module's answer reader and request sender on a local host, told a first Refresh and a deal,
// then the input as the answer to a request in flight (by the input's length: none or one of the
// seven requests). Refusals go to the host's dialog; crashes, leaks, undefined behaviour and hangs
// are what is sought.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "platform/xml/Document.hpp"
#include "platform/xml/XmlError.hpp"
#include "sim/host/LocalHost.hpp"
#include "tablegames/silverdeal/agents/SendPacketAgent.hpp"
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"

namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::publishers::ResponseServerCore;
using brx::corvid::tablegames::silverdeal::agents::SendPacketAgent;
using brx::corvid::tablegames::silverdeal::packets::SilverDealResponsePacketPublisher;

constexpr std::string_view REFRESH =
    R"(<Packet><Id verb="Refresh"/><Response><Player balance="100000" hands="0"><Hand1 ins="0" cards="1"><Card ids="-1" handTotals="0"/></Hand1></Player><GameConfig maxBet="50000" minBet="100" minInc="25"><Rules currentHand="2" hasDoubled="false" hasSplit="false" hasSurrendered="false"/></GameConfig><Dealer><Hand1 ins="0" cards="1"><Card ids="-1" handTotals="0"/></Hand1></Dealer><Financial chipSize="100" insBet="0" winnings="0" balance="100000"/></Response></Packet>)";
constexpr std::string_view DEAL =
    R"(<Packet><Id verb="Start"/><Response><Player balance="99500" hands="1"><Hand1 ins="0" cards="2"><Card ids="0,13" handTotals="10,23"/></Hand1></Player><Dealer><Hand1 ins="0" cards="1"><Card ids="26" handTotals="10"/></Hand1></Dealer><Financial chipSize="500" balance="99500"/></Response></Packet>)";
constexpr std::array<std::string_view, 7> REQUESTS{"Refresh", "Start", "Hit", "Stay", "Double", "Split", "Insurance"};

void deliver(const platform::xml::Node& answer) {
    TransportLayer record{platform::lang::Any(answer)};
    Diplomat::syndicate(*Diplomat::publisherByName(ResponseServerCore::PUBLISHER_NAME),
                        ResponseServerCore::SERVICE_ON_REFRESH, &record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::xml::Node answer;
    try {
        answer = platform::xml::Document::parse(std::string_view(reinterpret_cast<const char*>(data), size)).root();
    } catch (const platform::xml::XmlError&) {
        return 0;
    }
    ModuleTeardown::startAfresh();
    {
        auto host = sim::host::LocalHost::create();
        CorvidReference::setCorvid(host);
        Broker& broker = Broker::instance();
        broker.registerPublisher(std::make_shared<ResponseServerCore>());
        auto reader = std::make_shared<SilverDealResponsePacketPublisher>();
        broker.registerPublisher(reader);
        broker.registerPublisher(std::make_shared<SendPacketAgent>());
        try {
            deliver(platform::xml::Document::parse(REFRESH).root());
            deliver(platform::xml::Document::parse(DEAL).root());
            if (const std::size_t request = size % (REQUESTS.size() + 1); request > 0) {
                reader->requestSent(REQUESTS[request - 1]);
            }
            deliver(answer);
        } catch (const std::exception&) {
            // The framework refuses what is not an answer at all.
        }
        ModuleTeardown::startAfresh();
    }
    return 0;
}
