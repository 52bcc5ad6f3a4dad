#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/agents/DirectorAgent.hpp"
#include "tablegames/silverdeal/agents/GfxServer.hpp"
#include "tablegames/silverdeal/packets/SilverDealResponsePacketPublisher.hpp"

namespace silverdeal_test {

using brx::corvid::tablegames::silverdeal::agents::ConsoleAgent;
using brx::corvid::tablegames::silverdeal::agents::DirectorAgent;
using brx::corvid::tablegames::silverdeal::agents::GfxServer;

// The round director between the framework's answer road and stand-ins for the loader, the
// conductor, the console and the sequencer, which completes every presentation at once as the real
// one does. Everything the director publishes is written to `log`, one line each, with what the
// payload says that matters ("SERVICE_SHOW_CHIPS 250@4").
class DirectorStack {
public:
    using TransportLayer = brx::corvid::games::framework::server::TransportLayer;
    using Broker = brx::corvid::games::framework::Broker;
    using Diplomat = brx::corvid::games::framework::Diplomat;
    using NeoLoad = brx::corvid::games::logicblocks::publishers::NeoLoadServerCore;

    explicit DirectorStack(std::uint32_t balance = 10000) {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        sim::host::LocalHostSetup setup;
        // Has to be set before the next line, which moves the setup into the host.
        setup.balance = balance;
        host = sim::host::LocalHost::create(std::move(setup));
        // Both references are static, so they are pointed at this host before the publishers below
        // are built and can reach for them.
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
        brx::corvid::games::framework::StageReference::setStage(host->gameStage());
        Broker& broker = Broker::instance();
        broker.registerPublisher(
            std::make_shared<brx::corvid::games::logicblocks::publishers::ResponseServerCore>());
        reader = std::make_shared<
            brx::corvid::tablegames::silverdeal::packets::SilverDealResponsePacketPublisher>();
        broker.registerPublisher(reader);
        director = std::make_shared<DirectorAgent>();
        broker.registerPublisher(director);
        loader = test_support::StandInPublisher::registered(
            NeoLoad::PUBLISHER_NAME,
            {std::string(NeoLoad::SERVICE_ON_VIEW_READY), std::string(NeoLoad::SERVICE_CONFIG_RECEIVED)});
        conductor = test_support::StandInPublisher::registered(
            brx::corvid::games::logicblocks::agents::ConductorAgentCore::PUBLISHER_NAME, {"READY"});
        std::vector<std::string> clicks;
        for (const auto service :
             {ConsoleAgent::SERVICE_ON_DEAL_CLICKED, ConsoleAgent::SERVICE_ON_HIT_CLICKED,
              ConsoleAgent::SERVICE_ON_STAND_CLICKED, ConsoleAgent::SERVICE_ON_DOUBLE_CLICKED,
              ConsoleAgent::SERVICE_ON_SPLIT_CLICKED, ConsoleAgent::SERVICE_ON_INSURANCE_CLICKED,
              ConsoleAgent::SERVICE_ON_INSURANCE_NO_CLICKED, ConsoleAgent::SERVICE_ON_CLEAR_CLICKED,
              ConsoleAgent::SERVICE_ON_REBET_CLICKED}) {
            clicks.emplace_back(service);
        }
        console = test_support::StandInPublisher::registered(ConsoleAgent::PUBLISHER_NAME, std::move(clicks));
        sequencer = test_support::StandInPublisher::registered(
            GfxServer::PUBLISHER_NAME,
            {std::string(GfxServer::SERVICE_CARD_ANIMATION_COMPLETE),
             std::string(GfxServer::SERVICE_BET_VALUE_CHANGED), std::string(GfxServer::SERVICE_BET_CHANGED)});
        // Answers a presentation with the sequencer's completion, so the round goes on without a
        // timer or a drawn frame. The lambda holds `this`; `sequencer` is assigned just above,
        // before any presentation can trigger it.
        presenter.then = [this](TransportLayer&) {
            sequencer->publish(GfxServer::SERVICE_CARD_ANIMATION_COMPLETE);
        };
        // The services that start a card presentation. One left out of this list would get no
        // completion from this stack.
        for (const auto service :
             {DirectorAgent::SERVICE_DEAL_INITIAL_CARDS, DirectorAgent::SERVICE_DEAL_PLAYER_CARD,
              DirectorAgent::SERVICE_DEAL_CARDS_TO_FINISH, DirectorAgent::SERVICE_DEAL_CARDS_ON_REFRESH,
              DirectorAgent::SERVICE_DEAL_SPLIT_PLAYER_CARDS,
              DirectorAgent::SERVICE_DEAL_HITSTAYSPLIT_PLAYER_CARDS}) {
            presenter.follow(DirectorAgent::PUBLISHER_NAME, service);
        }
        // Set before the recorder follows anything, so that the first line logged already has its
        // payload text.
        recorder.describe = &DirectorStack::describe;
        // Walks the director's own service list instead of a fixed set of names, so a service
        // added to that list is logged with no change here.
        for (const auto& [name, service] : director->serviceList()) {
            recorder.follow(DirectorAgent::PUBLISHER_NAME, name, 100);
        }
    }
    // The body runs before the members are destroyed, so the framework is reset while the host and
    // the publishers are still held.
    ~DirectorStack() { brx::corvid::games::framework::ModuleTeardown::startAfresh(); }
    // A copy's `presenter.then` would still point at the first object, and its recorder would not
    // be tied to its own log. Declaring these also suppresses the implicit moves, so the object
    // stays where it was built.
    DirectorStack(const DirectorStack&) = delete;
    DirectorStack& operator=(const DirectorStack&) = delete;

    // The configuration file as the host delivers it.
    void configuration(std::string_view xml) {
        auto response = std::make_shared<platform::host::FileResponse>();
        response->xml = platform::xml::Document::parse(xml).root();
        loader->publish(NeoLoad::SERVICE_CONFIG_RECEIVED, NeoLoad::FileArrival(response));
    }
    // By default the director is the one component the view lists; pass another list to try a view
    // without it.
    void viewReady(std::string view, std::vector<std::string> components = {"PUBLISHER_ON_DIRECTORAGENT"}) {
        loader->publish(NeoLoad::SERVICE_ON_VIEW_READY,
                        brx::corvid::games::logicblocks::data::types::TransViewReady{
                            std::move(view), "mustHave", std::move(components)});
    }
    // Delivers an answer whatever its verb: the root element is wrapped in a record and syndicated
    // under the refresh service, so "Start", "Hit" and "Refresh" packets enter at the same point.
    // The lookup by name relies on the constructor having registered ResponseServerCore.
    void answer(std::string_view xml) {
        TransportLayer record{platform::lang::Any(platform::xml::Document::parse(xml).root())};
        Diplomat::syndicate(
            *Diplomat::publisherByName(
                brx::corvid::games::logicblocks::publishers::ResponseServerCore::PUBLISHER_NAME),
            brx::corvid::games::logicblocks::publishers::ResponseServerCore::SERVICE_ON_REFRESH, &record);
    }
    void click(std::string_view service, std::string id) {
        console->publish(service, ConsoleAgent::ClickRecord{std::move(id)});
    }
    // Configuration, the first "Refresh" answer and the view "BASEGAME": the table is set up.
    void setUp(std::string_view refreshXml) {
        configuration("<config><BJConsole/><SoundList/></config>");
        answer(refreshXml);
        viewReady("BASEGAME");
        // Drops what the set-up itself published, so the next `take` shows what the test's own
        // steps caused.
        log.clear();
    }
    // Puts a newline between lines and none at the end, then empties the log, so a call covers
    // just what came since the last one. Lines "A" and "B" come back as two lines of text; a
    // second call straight after gives an empty string.
    std::string take() {
        std::string text;
        for (const auto& line : log) {
            text += (text.empty() ? "" : "\n") + line;
        }
        log.clear();
        return text;
    }

    // Static, so the recorder can use it without an object. The payload's type picks the text; a
    // type not listed here leaves the bare service name. A PlaceRecord for place 4 adds " @4", and
    // a ChipsRecord of 250 there adds " 250@4", with " unclamped" after it when the server's
    // settings are ignored.
    static std::string describe(const TransportLayer& record) {
        std::string text(record.service());
        const auto& data = record.data();
        if (data.is<DirectorAgent::ChipsRecord>()) {
            const auto& chips = *data.tryAs<DirectorAgent::ChipsRecord>();
            text += " " + chips.value.toString() + "@" + std::to_string(chips.place) +
                    (chips.ignoreServerSettings ? " unclamped" : "");
        } else if (data.is<DirectorAgent::PlaceRecord>()) {
            text += " @" + std::to_string(data.tryAs<DirectorAgent::PlaceRecord>()->place);
        } else if (data.is<DirectorAgent::BalanceRecord>()) {
            text += " " + data.tryAs<DirectorAgent::BalanceRecord>()->value;
        } else if (data.is<DirectorAgent::ButtonRecord>()) {
            text += " " + data.tryAs<DirectorAgent::ButtonRecord>()->name;
        } else if (data.is<brx::corvid::games::dataTypes::Money>()) {
            text += " " + data.tryAs<brx::corvid::games::dataTypes::Money>()->toString();
        } else if (data.is<DirectorAgent::FinishRecord>()) {
            text += data.tryAs<DirectorAgent::FinishRecord>()->showPlayerCards ? " player" : " dealer";
        } else if (data.is<DirectorAgent::CleanTableRecord>()) {
            // The bet may be absent; writing "none" keeps that apart from a bet of zero.
            const auto& bet = data.tryAs<DirectorAgent::CleanTableRecord>()->currentBet;
            text += bet ? " " + bet->toString() : " none";
        } else if (data.is<DirectorAgent::DealCardRecord>()) {
            text += " " + data.tryAs<DirectorAgent::DealCardRecord>()->button;
        }
        return text;
    }

    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<brx::corvid::tablegames::silverdeal::packets::SilverDealResponsePacketPublisher> reader;
    std::shared_ptr<DirectorAgent> director;
    std::shared_ptr<test_support::StandInPublisher> loader;
    std::shared_ptr<test_support::StandInPublisher> conductor;
    std::shared_ptr<test_support::StandInPublisher> console;
    std::shared_ptr<test_support::StandInPublisher> sequencer;
    std::vector<std::string> log;
    // Writes into `log`, which is declared above it and so is constructed before it and destroyed
    // after it; keep that order.
    test_support::PublicationRecorder recorder{log};
    // Used for its `then` action, so it is given no log.
    test_support::PublicationRecorder presenter;
};

}  // namespace silverdeal_test
