#pragma once

#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::roulette::display {

// The roulette's layer publisher, under the framework's name: on the first "LAYERS" section it
// creates each listed layer, from the last to the first, as the class its `type` names in the art
// class registry, names it by `id`, sets its bitmap caching and puts it on top through the stage
// holder; then it publishes "LAYERSDONE". A later section changes nothing. A `type` the registry does
// not know stops the drawing with an error naming it, and "LAYERSDONE" is not published.
class RouletteLayersAgent : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "AGENT_LAYERS";
    static constexpr std::string_view SERVICE_LAYERSDONE = "LAYERSDONE";
    // The runtime's plain display container, as a configuration names it.
    static constexpr std::string_view TYPE_CONTAINER = "platform.display.Sprite";

    RouletteLayersAgent();
    void defineServices() override;

    // Registers the layer classes the shipped configuration names with the art class registry.
    static void registerLayerClasses();

    bool drawn() const noexcept { return drawn_; }

private:
    void onLayers(framework::server::TransportLayer& record);

    bool drawn_ = false;
};

}  // namespace brx::corvid::games::roulette::display
