#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "games/framework/server/Publisher.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Splits the game configuration into its shared sections and hands each to its consumer, one after
// the other in a fixed order, then announces that the configuration is complete. A game replaces it
// by a subclass that publishes sections of its own before the shared ones.
class ConfigAgentCore : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "AGENT_CONFIG";
    static constexpr std::string_view SERVICE_LAYERS = "LAYERS";
    static constexpr std::string_view SERVICE_LOAD_PRIORITIES = "LOAD_PRIORITIES";
    static constexpr std::string_view SERVICE_PAGES = "PAGES";
    static constexpr std::string_view SERVICE_OPTIONS = "OPTIONS";
    static constexpr std::string_view SERVICE_FORMATTING = "FORMATTING";
    static constexpr std::string_view SERVICE_TEXTFIELD_CONFIG = "TEXTFIELD_CONFIG";
    static constexpr std::string_view SERVICE_SETTINGS = "SETTINGS";
    static constexpr std::string_view SERVICE_PRACTICE = "SERVICE_PRACTICE";
    static constexpr std::string_view SERVICE_TUTORIAL = "SERVICE_TUTORIAL";
    static constexpr std::string_view SERVICE_PROGRESSIVE_TICKER = "PROGRESSIVE";
    // No payload; always the last publication of a configuration.
    static constexpr std::string_view SERVICE_COMPLETE = "CONFIG_COMPLETE";

    // What every section service carries: the root's child elements of the section's name, in
    // document order; empty when the configuration lacks the section.
    using Section = std::vector<platform::xml::Node>;

    // (element, service) of each shared section, in the order of publication.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> SECTIONS{{
        {"layers", SERVICE_LAYERS},
        {"loadInfo", SERVICE_LOAD_PRIORITIES},
        {"devicePages", SERVICE_PAGES},
        {"options", SERVICE_OPTIONS},
        {"formatting", SERVICE_FORMATTING},
        {"textfields", SERVICE_TEXTFIELD_CONFIG},
        {"settings", SERVICE_SETTINGS},
        {"practice", SERVICE_PRACTICE},
        {"tutorial", SERVICE_TUTORIAL},
        {"progressiveticker", SERVICE_PROGRESSIVE_TICKER},
    }};

    ConfigAgentCore();

    // Registers the eleven services in the order of SECTIONS then SERVICE_COMPLETE, then calls
    // defineSubscribers(). A subclass adding services calls this first.
    void defineServices() override;

protected:
    using TransportLayer = framework::server::TransportLayer;

    // Subscribes onConfig to the loader's "CONFIG_RECEIVED" at priority 50000. A subclass with another
    // trigger replaces it without calling it.
    virtual void defineSubscribers();
    // The payload is the host's file response of the configuration. Publishes the shared sections and
    // then SERVICE_COMPLETE; a subclass publishes its own sections first and then calls this. A file
    // that failed or is not a <config> document is an error, and nothing is published.
    virtual void onConfig(TransportLayer& record);

    // The configuration document of a file arrival, refused as onConfig describes.
    static platform::xml::Node configuration(const TransportLayer& record);
    // Publishes the root's children named `element` on `service`.
    void publishSection(std::string_view service, const platform::xml::Node& root, std::string_view element);
};

}  // namespace brx::corvid::games::logicblocks::agents
