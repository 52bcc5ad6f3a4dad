#include "games/roulette/config/ConfigurationServer.hpp"

#include "games/framework/Diplomat.hpp"
#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::roulette::config {

using framework::Diplomat;

ConfigurationServer::ConfigurationServer() {
    setClassDescription("brx.corvid.games.roulette.config.ConfigurationServer");
}

void ConfigurationServer::defineServices() {
    ConfigAgentCore::defineServices();
    registerService<std::shared_ptr<const platform::host::FileResponse>>(SERVICE_CONFIG_RECEIVED);
    registerService<Section>(SERVICE_CHIP_PILE_CONFIG);
    registerService<Section>(SERVICE_FELT_AREA);
    registerService<Section>(SERVICE_RESPONSIBLE_GAMING);
}

// Replaces the framework's trigger rather than adding to it.
void ConfigurationServer::defineSubscribers() {
    Diplomat::subscribe(this, &ConfigurationServer::onConfig, PUBLISHER_NAME, SERVICE_CONFIG_RECEIVED, 50000);
}

// A file that failed or is no <config> is refused by the framework's check before any section goes.
void ConfigurationServer::onConfig(TransportLayer& record) {
    const platform::xml::Node root = configuration(record);
    publishSection(SERVICE_CHIP_PILE_CONFIG, root, "chipPileConfig");
    publishSection(SERVICE_FELT_AREA, root, "felthitarea");
    publishSection(SERVICE_RESPONSIBLE_GAMING, root, "responsibleGaming");
    ConfigAgentCore::onConfig(record);
}

}  // namespace brx::corvid::games::roulette::config
