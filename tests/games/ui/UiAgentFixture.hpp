#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UiFixture.hpp"
#include "games/components/loader/LoaderContainer.hpp"
#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/ModuleInfo.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/xml/Document.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace ui_test {

// The six orders of the agents' three start-up events, by index.
inline std::vector<std::array<int, 3>> everyOrder() {
    std::vector<std::array<int, 3>> orders;
    std::array<int, 3> order{0, 1, 2};
    do {
        orders.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

// What the UI kit's agents wait for, played by stand-ins: the conductor's readiness, a ready view
// and their configuration section. The host serves the UI kit's art as the resource "UiArt", whose
// clips are the assets "Tutorial", "TutorialClose" and "Promo"; the stage has the layers "Table",
// "TutorialLayer" and "RealPlayLayer".
class UiAgentTest : public UiTest {
protected:
    using Loader = brx::corvid::games::components::loader::TheMostIntelligentLoader;
    using StageReference = brx::corvid::games::framework::StageReference;
    using StandInPublisher = test_support::StandInPublisher;
    using TransViewReady = brx::corvid::games::logicblocks::data::types::TransViewReady;

    static sim::host::LocalHostSetup agentSetup(std::string gameType = "blackjack", bool playForReal = true) {
        auto setup = uiSetup();
        setup.gameSetXml = "<gameset type=\"" + gameType + "\" url=\"uikit/\"/>";
        setup.showPlayForReal = playForReal;
        return setup;
    }

    explicit UiAgentTest(sim::host::LocalHostSetup hostSetup = agentSetup()) : UiTest(std::move(hostSetup)) {
        brx::corvid::games::framework::ModuleReference::setModuleInfo(
            std::make_shared<brx::corvid::games::framework::ModuleInfo>(host->moduleInformation().gameSet()));
        StageReference::setStage(host->gameStage());
        for (const char* name : {"Table", "TutorialLayer", "RealPlayLayer"}) {
            auto layer = platform::display::Sprite::create();
            layer->setName(name);
            StageReference::addChild(layer);
        }
        using brx::corvid::games::components::loader::LoaderContainer;
        Loader::instance().addResource("UiArt", "uikit.art.xml", LoaderContainer::TYPE_SWF);
        for (const auto& [asset, className] :
             {std::pair{"Tutorial", "uikit.Tutorial"}, std::pair{"TutorialClose", "uikit.TutorialClose"},
              std::pair{"Promo", "uikit.Promo"}}) {
            Loader::instance().addAsset(asset, "UiArt", className, Loader::TYPE_MOVIECLIP);
        }
        Loader::instance().getResourceContainer("UiArt")->setContent(*artResponse);
        conductor = StandInPublisher::registered("AGENT_CONDUCTOR", {"READY"});
        loader = std::make_shared<StandInPublisher>("PUBLISHER_NEOLOADER");
        loader->typed<TransViewReady>("ON_VIEW_READY");
        brx::corvid::games::framework::Broker::instance().registerPublisher(loader);
        config = StandInPublisher::registered("AGENT_CONFIG", {"SERVICE_TUTORIAL", "SERVICE_PRACTICE"});
    }

    template <class Agent, class... Args>
    static std::shared_ptr<Agent> registered(Args&&... args) {
        auto agent = std::make_shared<Agent>(std::forward<Args>(args)...);
        brx::corvid::games::framework::Broker::instance().registerPublisher(agent);
        return agent;
    }

    void conductorReady() {
        conductor->publish("READY",
                           brx::corvid::games::logicblocks::agents::ConductorAgentCore::Payload(nullptr));
    }
    void viewReady(std::vector<std::string> components) {
        loader->publish("ON_VIEW_READY", TransViewReady{"BASEGAME", "mustHave", std::move(components)});
    }
    // The section's elements from a text holding them, none for the empty text.
    void section(const std::string& service, const std::string& elements) {
        auto root = platform::xml::Document::parse("<config>" + elements + "</config>").root();
        config->publish(service,
                        brx::corvid::games::logicblocks::agents::ConfigAgentCore::Section(root.children()));
    }

    // The agent under test: its name in the ready view, its section's service and the section.
    void startUpEvents(std::string agentName, std::string service, std::string sectionText) {
        agentName_ = std::move(agentName);
        service_ = std::move(service);
        sectionText_ = std::move(sectionText);
    }
    // One of the three start-up events by index (see everyOrder()): the conductor, the view, the section.
    void meet(int which) {
        if (which == 0) {
            conductorReady();
        } else if (which == 1) {
            viewReady({"AGENT_CORVID_SYSTEM", agentName_});
        } else {
            section(service_, sectionText_);
        }
    }
    void meetAll() {
        for (int which = 0; which < 3; ++which) {
            meet(which);
        }
    }

    static std::shared_ptr<platform::display::DisplayObjectContainer> layer(std::string_view name) {
        return StageReference::getLevel(name);
    }

    std::shared_ptr<StandInPublisher> conductor;
    std::shared_ptr<StandInPublisher> loader;
    std::shared_ptr<StandInPublisher> config;

private:
    std::string agentName_;
    std::string service_;
    std::string sectionText_;
};

}  // namespace ui_test
