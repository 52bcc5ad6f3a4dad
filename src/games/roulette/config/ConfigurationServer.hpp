#pragma once

#include <string_view>

#include "games/logicblocks/agents/ConfigAgentCore.hpp"

namespace brx::corvid::games::roulette::config {

// The roulette's configuration publisher: it takes the configuration file from the start-up object's
// "CONFIG_RECEIVED" (the framework's loader is not registered here), publishes the chip-pile, felt and
// responsible-gaming sections, and then the framework's sections in their order. Every consumer runs
// inside its publication, so the layers are drawn and the components configured before the next file
// is asked for.
class ConfigurationServer : public logicblocks::agents::ConfigAgentCore {
public:
    static constexpr std::string_view SERVICE_CONFIG_RECEIVED = "CONFIG_RECEIVED";
    static constexpr std::string_view SERVICE_CHIP_PILE_CONFIG = "CHIP_PILE_CONFIG";
    static constexpr std::string_view SERVICE_FELT_AREA = "FELT_AREA";
    static constexpr std::string_view SERVICE_RESPONSIBLE_GAMING = "SERVICE_RESPONSIBLE_GAMING";

    ConfigurationServer();
    void defineServices() override;

protected:
    void defineSubscribers() override;
    void onConfig(TransportLayer& record) override;
};

}  // namespace brx::corvid::games::roulette::config
