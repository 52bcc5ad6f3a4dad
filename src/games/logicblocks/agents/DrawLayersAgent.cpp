/*
 * Waits for the layers section of the configuration, fits the stage to the screen if needed, adds
 * one display node per listed layer and then announces that the layers are there. Scaling comes
 * first, then the layers, then the announcement, so a subscriber finds the stage finished. A flag
 * lets the first section through and drops later ones. An error while scaling leaves the stage
 * without layers and the announcement unsent.
 */
#include "games/logicblocks/agents/DrawLayersAgent.hpp"

#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>

#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::agents {

using framework::Diplomat;
using framework::StageReference;
using platform::lang::textToInt32;

namespace {

// An absent attribute is read as empty text, which counts as 0, so callers cannot tell a missing
// number from a written 0.
std::int32_t intAttribute(const platform::xml::Node& node, std::string_view name) {
    return textToInt32(node.attributeOr(name, ""));
}

// A layer without a type, or with an unknown one, becomes a plain container and is not refused.
// The node takes its name from the layer's id, which is empty when the attribute is absent.
std::shared_ptr<platform::display::Sprite> makeLayer(const platform::xml::Node& layer) {
    std::shared_ptr<platform::display::Sprite> node;
    if (layer.attributeOr("type", "") == DrawLayersAgent::TYPE_CLIP) {
        node = std::make_shared<platform::display::MovieClip>();
    } else {
        node = platform::display::Sprite::create();
    }
    node->setName(std::string(layer.attributeOr("id", "")));
    node->setCacheAsBitmap(platform::lang::isExactlyTrue(layer.attributeOr("cacheAsBitmap", "")));
    return node;
}

}  // namespace

DrawLayersAgent::DrawLayersAgent() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.agents.DrawLayersAgent");
}

void DrawLayersAgent::defineServices() {
    registerService(SERVICE_DRAWLAYERS);
    Diplomat::subscribe(this, &DrawLayersAgent::onDrawLayers, ConfigAgentCore::PUBLISHER_NAME,
                        ConfigAgentCore::SERVICE_LAYERS, 0);
}

void DrawLayersAgent::onDrawLayers(TransportLayer& record) {
    if (drawn_) {
        return;
    }
    const auto& section = record.dataAs<LayersSection>();
    // Set before the work starts, so a section that arrives during scaling, adding or the
    // announcement cannot build the layers a second time. It also stays set if scaling throws, and
    // no later section is then tried.
    drawn_ = true;
    // A configuration without a layers section gets no layers, but whoever waits for them goes on.
    if (!section.empty()) {
        scaleWhenLarger(section.front());
        addLayers(section.front());
    }
    syndicate(*this, SERVICE_DRAWLAYERS);
}

// A section without startScaleHeight asks for no scaling at all, whatever its other attributes
// say.
void DrawLayersAgent::scaleWhenLarger(const platform::xml::Node& layers) {
    if (!layers.attribute("startScaleHeight")) {
        return;
    }
    const std::int32_t startWidth = intAttribute(layers, "startScaleWidth");
    const std::int32_t startHeight = intAttribute(layers, "startScaleHeight");
    // One larger side is enough to scale. With a start size of 1024 x 768, a stage of 1280 x 720
    // is scaled for its width although its height is smaller, while 1024 x 768 itself is left
    // alone.
    if (StageReference::stageHeight() <= startHeight && StageReference::stageWidth() <= startWidth) {
        return;
    }
    const std::int32_t gameWidth = intAttribute(layers, "gameWidth");
    const std::int32_t gameHeight = intAttribute(layers, "gameHeight");
    // Checked once scaling is known to be needed, so a section without a game size passes
    // unnoticed on a screen within the start size.
    if (gameWidth <= 0 || gameHeight <= 0) {
        throw std::runtime_error(
            "The layers section needs a gameWidth and gameHeight above 0 to scale to, not " +
            std::to_string(gameWidth) + " x " + std::to_string(gameHeight));
    }
    StageReference::scaleStage(gameWidth, gameHeight);
}

// From the last listed to the first, each on top of the others: the first listed ends frontmost.
void DrawLayersAgent::addLayers(const platform::xml::Node& layers) {
    const auto listed = layers.children("layer");
    for (const auto& layer : std::views::reverse(listed)) {
        StageReference::addChild(makeLayer(layer));
    }
}

}  // namespace brx::corvid::games::logicblocks::agents
