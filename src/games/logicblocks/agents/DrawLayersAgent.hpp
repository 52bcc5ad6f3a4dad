#pragma once

#include <string_view>
#include <vector>

#include "games/framework/server/Publisher.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Builds the game container's layers from the configuration's layers section, scaling the stage
// first when the screen is larger than the game's start size, and announces when they exist.
class DrawLayersAgent : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "AGENT_LAYERS";
    // Published once, with no payload, when every layer has been added.
    static constexpr std::string_view SERVICE_DRAWLAYERS = "LAYERSDONE";

    // The `type` of a layer that is a clip; any other text makes a plain container, and the
    // configuration writes the second for those.
    static constexpr std::string_view TYPE_CLIP = "platform.display.MovieClip";
    static constexpr std::string_view TYPE_CONTAINER = "platform.display.Sprite";

    // What "AGENT_CONFIG"/"LAYERS" carries: the configuration's `layers` elements.
    using LayersSection = std::vector<platform::xml::Node>;

    DrawLayersAgent();

    void defineServices() override;

    bool layersDrawn() const noexcept { return drawn_; }

private:
    using TransportLayer = framework::server::TransportLayer;

    void onDrawLayers(TransportLayer& record);
    static void scaleWhenLarger(const platform::xml::Node& layers);
    static void addLayers(const platform::xml::Node& layers);

    bool drawn_ = false;
};

}  // namespace brx::corvid::games::logicblocks::agents
