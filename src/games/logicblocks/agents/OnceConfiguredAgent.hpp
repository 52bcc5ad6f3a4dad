#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Base of the UI kit's publishers that set themselves up once, at the first moment when three things
// have happened, in any order: their configuration section has arrived, the conductor has announced
// readiness, and a ready view has listed their publisher name.
class OnceConfiguredAgent : public framework::server::Publisher, public interfaces::IActor {
public:
    bool canShow() const override { return false; }
    bool canDo() const override { return false; }
    bool isReady() const override { return configured_; }
    bool canConfig() const override { return !configured_ && sectionIn_ && conductorReady_ && viewListed_; }

    void dispose() override;

protected:
    // `configService` is the service of "AGENT_CONFIG" that carries the section.
    OnceConfiguredAgent(std::string_view name, std::string_view configService);

    // The three subscriptions, at priority 0; a subclass calls it from defineServices().
    void subscribeReadiness();
    // Runs once, already marked configured, when canConfig() first holds.
    virtual void configure() = 0;

    // Configures when canConfig() holds; a subclass with further conditions calls it when one is met.
    void tryConfigure();
    // The conductor as it announced itself; null before.
    ConductorAgentCore::Payload conductor() const noexcept { return conductor_; }
    // Whether the section has arrived (possibly empty), for a subclass with conditions of its own.
    bool sectionArrived() const noexcept { return sectionIn_; }
    // The section's first element; an empty node when the configuration has none.
    const platform::xml::Node& section() const noexcept { return section_; }
    // A whole-number attribute of the section, the fraction cut; 0 when absent or empty.
    std::int32_t intAttribute(std::string_view name) const;
    // Puts the node at the section's position on the reference canvas, the stage's offsets added.
    void placeOnCanvas(platform::display::DisplayObject& node, std::string_view xName,
                       std::string_view yName) const;
    // The stage layer the section's `layer` names; one the stage does not hold is an error.
    std::shared_ptr<platform::display::DisplayObjectContainer> sectionLayer() const;

private:
    using TransportLayer = framework::server::TransportLayer;

    void onConductorReady(TransportLayer& record);
    void onViewReady(TransportLayer& record);
    void onSection(TransportLayer& record);

    std::string configService_;
    bool sectionIn_ = false;
    bool conductorReady_ = false;
    bool viewListed_ = false;
    bool configured_ = false;
    ConductorAgentCore::Payload conductor_ = nullptr;
    platform::xml::Node section_;
};

}  // namespace brx::corvid::games::logicblocks::agents
