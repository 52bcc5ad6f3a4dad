/*
 * Splits the received configuration into its sections and publishes each as a service of its own.
 * defineServices() registers one service per SECTIONS row; onConfig() later walks the same table
 * to publish, then signals completion. Nothing records that this has run, so another configuration
 * record sends the whole sequence again.
 */
#include "games/logicblocks/agents/ConfigAgentCore.hpp"

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"
#include "games/utils/FileContent.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;
using publishers::NeoLoadServerCore;

ConfigAgentCore::ConfigAgentCore() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.ConfigAgentCore");
}

void ConfigAgentCore::defineServices() {
    // A row added to SECTIONS is registered here and published by onConfig() without further code.
    for (const auto& [element, service] : SECTIONS) {
        registerService<Section>(service);
    }
    registerService(SERVICE_COMPLETE);
    defineSubscribers();
}

void ConfigAgentCore::defineSubscribers() {
    Diplomat::subscribe(this, &ConfigAgentCore::onConfig, NeoLoadServerCore::PUBLISHER_NAME,
                        NeoLoadServerCore::SERVICE_CONFIG_RECEIVED, 50000);
}

// Each consumer handles its section inside its publication, so the layers exist before the pages
// and the options page receive theirs, and everything is in place at SERVICE_COMPLETE.
void ConfigAgentCore::onConfig(TransportLayer& record) {
    // Read before anything is published: if this throws, no section has gone out.
    const platform::xml::Node root = configuration(record);
    for (const auto& [element, service] : SECTIONS) {
        publishSection(service, root, element);
    }
    syndicate(*this, SERVICE_COMPLETE);
}

platform::xml::Node ConfigAgentCore::configuration(const TransportLayer& record) {
    return utils::FileContent::xmlRoot(record, "config", "configuration");
}

void ConfigAgentCore::publishSection(std::string_view service, const platform::xml::Node& root,
                                     std::string_view element) {
    // Must remain the payload type given to registerService<Section>() above.
    publish(service, Section(root.children(element)));
}

}  // namespace brx::corvid::games::logicblocks::agents
