/*
 * Builds the stage's layers from the configuration and tells the other publishers when they are in
 * place. The static registration fills the art class registry, and the section handler later looks
 * up each layer's type there, so the registration has to come first. A flag lets only the first
 * section draw.
 */
#include "games/roulette/display/RouletteLayersAgent.hpp"

#include <ranges>
#include <stdexcept>
#include <string>

#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::roulette::display {

using framework::Diplomat;
using logicblocks::agents::ConfigAgentCore;
using platform::art::ClassRegistry;

RouletteLayersAgent::RouletteLayersAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.display.DrawLayersAgent");
}

void RouletteLayersAgent::defineServices() {
    registerService(SERVICE_LAYERSDONE);
    Diplomat::subscribe(this, &RouletteLayersAgent::onLayers, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_LAYERS, 0);
}

void RouletteLayersAgent::registerLayerClasses() {
    auto& classes = ClassRegistry::instance();
    // The container is added only when the registry lacks it, so an earlier registration under
    // that name stays in force.
    if (!classes.contains(TYPE_CONTAINER)) {
        classes.add(std::string(TYPE_CONTAINER), [] { return platform::display::Sprite::create(); });
    }
    classes.add(std::string(multitouch::GestureSprite::CLASS_NAME), [] { return multitouch::GestureSprite::create(); });
}

// From the last listed to the first, each on top: the first listed ends frontmost, and each layer is
// made after those listed below it (the felt layer finds the event layer while it is made).
void RouletteLayersAgent::onLayers(framework::server::TransportLayer& record) {
    if (drawn_) {
        return;
    }
    // Set before the drawing, so a section that arrives after a failed attempt is ignored too, and
    // no layer is added twice.
    drawn_ = true;
    const auto& section = record.dataAs<ConfigAgentCore::Section>();
    if (!section.empty()) {
        const auto& classes = ClassRegistry::instance();
        for (const auto& layer : std::views::reverse(section.front().children("layer"))) {
            const std::string type(layer.attributeOr("type", ""));
            const std::string id(layer.attributeOr("id", ""));
            // The check comes per layer, so when it throws, the layers listed below the unknown
            // one are already on the stage and stay there.
            if (!classes.contains(type)) {
                throw std::runtime_error("ERROR: The layer [" + id + "] has the type [" + type +
                                         "], which names no known class. - " + toString());
            }
            auto node = classes.create(type);
            node->setName(id);
            node->setCacheAsBitmap(platform::lang::isExactlyTrue(layer.attributeOr("cacheAsBitmap", "")));
            framework::StageReference::addChild(node);
        }
    }
    // An empty section draws nothing but still reports completion, so subscribers waiting for the
    // layers are not held up.
    publish(SERVICE_LAYERSDONE);
}

}  // namespace brx::corvid::games::roulette::display
