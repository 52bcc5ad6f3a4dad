/*
 * Starts the framework with one extra publisher and waits for the configuration before asking for
 * a refresh. The game creates the start-up object and runs its setup; that object adds the agent
 * to the broker, and the agent's subscription leads from the completed configuration to the packet
 * sent through the server.
 */
#include "sim/modules/MinimalGame.hpp"

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "platform/xml/Document.hpp"

namespace sim::modules {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::ModuleReference;
using brx::corvid::games::logicblocks::agents::ConfigAgentCore;

void MinimalGame::kickstart() {
    auto start = std::make_shared<MinimalKickStart>();
    // Held by the member before setup runs, so the start-up object outlives this call.
    _kickstart = start;
    start->setup(_api, _dOC);
}

void MinimalKickStart::registerPublishers() {
    KickStart::registerPublishers();
    Broker::instance().registerPublisher(std::make_shared<MinimalGameAgent>());
}

MinimalGameAgent::MinimalGameAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("sim.modules.MinimalGameAgent");
}

void MinimalGameAgent::defineServices() {
    Diplomat::subscribe(this, &MinimalGameAgent::onConfigComplete, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_COMPLETE);
}

void MinimalGameAgent::onConfigComplete(brx::corvid::games::framework::server::TransportLayer&) {
    // The module info is read here, once the configuration is complete, rather than when the agent
    // is built.
    const auto& info = ModuleReference::moduleInfo();
    CorvidReference::corvid().server().sendPacket({std::string(REFRESH_VERB), std::string(REFRESH_VERB),
                                                   platform::xml::Document::parse("<Request/>").root(),
                                                   info.mid(), info.cid()});
}

}  // namespace sim::modules
