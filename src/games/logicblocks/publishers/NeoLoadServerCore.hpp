#pragma once

#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::logicblocks::publishers {

// The view-driven file loader. It carries the start-up object's file arrivals (configuration,
// rulesets, every other file) to their consumers.
class NeoLoadServerCore : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_NEOLOADER";
    static constexpr std::string_view SERVICE_ON_VIEW_READY = "ON_VIEW_READY";
    static constexpr std::string_view SERVICE_COMPLETE = "COMPLETE";
    static constexpr std::string_view SERVICE_CONFIG_RECEIVED = "CONFIG_RECEIVED";
    static constexpr std::string_view SERVICE_RULESET_RECEIVED = "RULESET_RECEIVED";
    static constexpr std::string_view SERVICE_ON_FILE_LOADED = "ON_FILE_LOADED";
    static constexpr std::string_view SERVICE_ON_GOT_IT = "GOT_IT";
    static constexpr std::string_view SERVICE_SHOW_LOADER = "SHOW_LOADER";
    static constexpr std::string_view SERVICE_HIDE_LOADER = "HIDE_LOADER";

    // What CONFIG_RECEIVED, RULESET_RECEIVED and GOT_IT carry.
    using FileArrival = std::shared_ptr<const platform::host::FileResponse>;

    NeoLoadServerCore();

    void defineServices() override;
};

}  // namespace brx::corvid::games::logicblocks::publishers
