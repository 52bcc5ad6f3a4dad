#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "platform/host/ApiPacketEvent.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/StandInPublisher.hpp"
#include "tablegames/silverdeal/agents/DirectorAgent.hpp"
#include "tablegames/silverdeal/agents/SendPacketAgent.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"

namespace silverdeal_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::agents::ConfigAgentCore;
using brx::corvid::games::logicblocks::publishers::ResponseServerCore;
using brx::corvid::tablegames::silverdeal::agents::DirectorAgent;
using brx::corvid::tablegames::silverdeal::agents::SendPacketAgent;
using brx::corvid::tablegames::silverdeal::packets::PacketDetails;
using brx::corvid::tablegames::silverdeal::packets::PacketRecord;
using brx::corvid::tablegames::silverdeal::packets::SilverDealResponsePacketPublisher;
using test_support::StandInPublisher;

// The client's side of the table on a local host: the framework's response publisher, the answer
// reader and the request sender, with stand-ins for the configuration publisher and the round
// director, and the start-up object's relay of the host's packets. Everything the reader announces
// is kept.
class ClientStack : public brx::corvid::games::interfaces::ISubscriber,
                    public brx::corvid::games::base::BaseClass {
public:
    // The fresh start comes before the first registration and is repeated in the destructor, so
    // that publishers of one test do not carry over into the next. The host is set as the shared
    // reference before the publishers are built.
    explicit ClientStack(std::shared_ptr<sim::host::LocalHost> host) : host_(std::move(host)) {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        CorvidReference::setCorvid(host_);
        Broker& broker = Broker::instance();
        broker.registerPublisher(std::make_shared<ResponseServerCore>());
        reader_ = std::make_shared<SilverDealResponsePacketPublisher>();
        broker.registerPublisher(reader_);
        broker.registerPublisher(std::make_shared<SendPacketAgent>());
        config_ = StandInPublisher::registered(ConfigAgentCore::PUBLISHER_NAME,
                                               {std::string(ConfigAgentCore::SERVICE_COMPLETE)});
        std::vector<std::string> sends;
        // These six services are the ones request() is meant to publish; a new kind of request
        // needs its service in this list too.
        for (const auto service :
             {DirectorAgent::SERVICE_SEND_PACKET_DEAL, DirectorAgent::SERVICE_SEND_PACKET_HIT,
              DirectorAgent::SERVICE_SEND_PACKET_STAND, DirectorAgent::SERVICE_SEND_PACKET_DOUBLE,
              DirectorAgent::SERVICE_SEND_PACKET_SPLIT, DirectorAgent::SERVICE_SEND_PACKET_INSURANCE}) {
            sends.emplace_back(service);
        }
        director_ = StandInPublisher::registered(DirectorAgent::PUBLISHER_NAME, std::move(sends));
        // Announcements are appended in order of arrival. The callback captures this object, which
        // therefore has to stay at one address.
        Diplomat::subscribe(
            *this, [this](TransportLayer& record) { announced.push_back(record.dataAs<PacketRecord>()); },
            SilverDealResponsePacketPublisher::PUBLISHER_NAME,
            SilverDealResponsePacketPublisher::SERVICE_ON_PACKET_COMPLETE);
        // The token is kept because the destructor needs it to take this callback off the host
        // again.
        listener_ = host_->server().addEventListener(
            platform::host::ApiPacketEvent::RECEIVED, [this](platform::events::Event& event) {
                deliver(event.as<platform::host::ApiPacketEvent>().response->packet);
            });
        setClassDescription("brx.corvid.test.ClientStack");
    }
    // The host is shared and can outlive the stack. Its listener is removed first, since a later
    // packet would otherwise call deliver() on a destroyed object.
    ~ClientStack() override {
        host_->server().removeEventListener(listener_);
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
    }
    // A copy would hold the same listener token, while the callbacks would still point at the
    // first object.
    ClientStack(const ClientStack&) = delete;
    ClientStack& operator=(const ClientStack&) = delete;

    // The details are fetched from the reader on each call and must exist by then. Taking
    // modelText() of them before and after an answer shows whether it changed anything.
    PacketDetails& model() { return *reader_->details(); }
    const std::shared_ptr<SilverDealResponsePacketPublisher>& reader() const { return reader_; }

    // An answer as the host delivers it, without a request.
    void answer(std::string_view xml) { deliver(platform::xml::Document::parse(xml).root()); }
    // The record is a local passed by address, so it is valid only until this call returns. When
    // the call comes from answer(), the parsed document is a temporary that also lasts just that
    // long.
    void deliver(platform::xml::Node root) {
        TransportLayer record{platform::lang::Any(std::move(root))};
        Diplomat::syndicate(*Diplomat::publisherByName(ResponseServerCore::PUBLISHER_NAME),
                            ResponseServerCore::SERVICE_ON_REFRESH, &record);
    }

    // The round director's request, sent through the host; the answer arrives on a later turn.
    void request(std::string_view service, platform::lang::Any payload = {}) {
        director_->publish(service, std::move(payload));
    }
    // The constructor does not publish this, so a test chooses whether the configuration completes
    // before or after an answer.
    void configurationComplete() { config_->publish(ConfigAgentCore::SERVICE_COMPLETE); }

    // Nothing here empties the list, so a test that counts announcements after a second answer has
    // to allow for the earlier ones.
    std::vector<PacketRecord> announced;

private:
    std::shared_ptr<sim::host::LocalHost> host_;
    std::shared_ptr<SilverDealResponsePacketPublisher> reader_;
    std::shared_ptr<StandInPublisher> config_;
    std::shared_ptr<StandInPublisher> director_;
    // Zero is only a placeholder until the constructor stores the real token.
    platform::events::EventDispatcher::ListenerToken listener_ = 0;
};

// Everything the model holds, one line, so that "unchanged" and "as expected" compare in one go.
inline std::string modelText(const PacketDetails& m) {
    // The comma goes before every value but the first: 1 and 2 give "[1,2]", and no values give
    // "[]".
    auto list = [](const std::vector<std::int32_t>& values) {
        std::string text = "[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            text += (i ? "," : "") + std::to_string(values[i]);
        }
        return text + "]";
    };
    // The stated count is printed beside the list itself, so a mismatch between them is visible.
    // Cards come before scores: two cards 0 and 12 with the score 20 read "ins=0 n=2 [0,12][20]".
    auto hand = [&](std::int32_t ins, std::int32_t count, const auto& cards, const auto& scores) {
        return "ins=" + std::to_string(ins) + " n=" + std::to_string(count) + " " + list(cards) +
               list(scores);
    };
    // Flags print as 0 or 1. The limits read minimum, maximum, increment, so 100, 50000 and 25
    // give "limits=100/50000/25"; the money reads chip size, insurance bet, winnings, balance. The
    // late "ins=" joins two flags without a separator, so "ins=10" means that only hand 1 may be
    // insured.
    return "verb=" + m.verb() + " limits=" + std::to_string(m.config_MinBet()) + "/" +
           std::to_string(m.config_MaxBet()) + "/" + std::to_string(m.config_MinInc()) +
           " hand#=" + std::to_string(m.rules_currentHandNumber()) +
           " doubled=" + std::to_string(m.rules_hasDoubled()) +
           " split=" + std::to_string(m.rules_hasSplit()) +
           " surr=" + std::to_string(m.rules_hasSurrendered()) + " dealer{" +
           hand(m.dealer_ins(), m.dealer_cardCount(), m.dealer_cards(), m.dealer_scores()) + "}" +
           " hands=" + std::to_string(m.player_hands()) + " h1{" +
           hand(m.player_H1_ins(), m.player_H1_cardCount(), m.player_H1_cards(), m.player_H1_scores()) +
           "} h2{" +
           hand(m.player_H2_ins(), m.player_H2_cardCount(), m.player_H2_cards(), m.player_H2_scores()) + "}" +
           " money=" + std::to_string(m.financial_chipSize()) + "/" + std::to_string(m.financial_insBet()) +
           "/" + std::to_string(m.financial_winnings()) + "/" + std::to_string(m.financial_balance()) +
           " first=" + std::to_string(m.firstTimePlayer()) +
           " scores=" + std::to_string(m.currentDealerScore()) + "/" +
           std::to_string(m.currentPlayerH1Score()) + "/" + std::to_string(m.currentPlayerH2Score()) +
           " bj=" + std::to_string(m.hasBlackJack()) + " hit=" + std::to_string(m.canHit()) +
           " stand=" + std::to_string(m.canStand()) + " deal=" + std::to_string(m.canDeal()) +
           " double=" + std::to_string(m.canDouble()) + " splitOk=" + std::to_string(m.canSplit()) +
           " ins=" + std::to_string(m.canInsureH1()) + std::to_string(m.canInsureH2()) +
           " splitHand=" + std::to_string(m.splitHand());
}

// The permissions and the hand in play, the part of the model the hand rules write.
inline std::string rulesText(const PacketDetails& m) {
    // The hand number is always printed, but a flag's name appears only when it is set. Hand 1
    // with hit and stand allowed gives "hand=1 hit stand". Names follow the order of this table,
    // so reordering it breaks the expected texts that tests compare with.
    std::string text = "hand=" + std::to_string(m.rules_currentHandNumber());
    const std::pair<const char*, bool> flags[] = {{"hit", m.canHit()},
                                                  {"stand", m.canStand()},
                                                  {"deal", m.canDeal()},
                                                  {"double", m.canDouble()},
                                                  {"split", m.canSplit()},
                                                  {"insure", m.canInsureH1()},
                                                  {"insure2", m.canInsureH2()},
                                                  {"bj", m.hasBlackJack()},
                                                  {"splitHand", m.splitHand()},
                                                  {"hasSplit", m.rules_hasSplit()},
                                                  {"hasDoubled", m.rules_hasDoubled()}};
    for (const auto& [name, on] : flags) {
        if (on) {
            text += std::string(" ") + name;
        }
    }
    return text;
}

}  // namespace silverdeal_test
