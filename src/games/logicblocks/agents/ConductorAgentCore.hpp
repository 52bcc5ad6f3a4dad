#pragma once

#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Announces once, with "READY", that the framework's start-up inputs are in: layers drawn,
// configuration complete, the first answer and the player's options read, and a ready view that
// lists the conductor. The UI kit and the games wait for it before they build anything.
class ConductorAgentCore : public framework::server::Publisher, public interfaces::IActor {
public:
    static constexpr std::string_view PUBLISHER_NAME = "AGENT_CONDUCTOR";
    // Payload: the conductor itself (Payload).
    static constexpr std::string_view SERVICE_READY = "READY";

    using Payload = ConductorAgentCore*;
    using PublisherRef = std::shared_ptr<framework::server::Publisher>;

    ConductorAgentCore();

    void defineServices() override;
    void dispose() override;

    // Publishes "READY" the first time it is called; later calls do nothing.
    void systemReady();

    std::string_view phase() const noexcept { return {}; }

    bool canShow() const override { return true; }
    bool canDo() const override { return true; }
    // All five start-up conditions hold.
    bool isReady() const override;
    bool canConfig() const override { return true; }

    // The publishers looked up on "ENGINE_REGISTERED"; null before that.
    const PublisherRef& response() const noexcept { return response_; }
    const PublisherRef& settings() const noexcept { return settings_; }
    const PublisherRef& view() const noexcept { return view_; }
    const PublisherRef& options() const noexcept { return options_; }

private:
    using TransportLayer = framework::server::TransportLayer;

    void onLayersDone(TransportLayer& record);
    void onConfigComplete(TransportLayer& record);
    void onResponse(TransportLayer& record);
    void onOptions(TransportLayer& record);
    void onViewReady(TransportLayer& record);
    void onEngineRegistered(TransportLayer& record);
    void conditionMet(bool& condition);
    void testReady();

    bool layersDrawn_ = false;
    bool configComplete_ = false;
    bool responseIn_ = false;
    bool optionsIn_ = false;
    bool viewListed_ = false;
    bool announced_ = false;

    PublisherRef response_;
    PublisherRef settings_;
    PublisherRef view_;
    PublisherRef options_;
};

}  // namespace brx::corvid::games::logicblocks::agents
