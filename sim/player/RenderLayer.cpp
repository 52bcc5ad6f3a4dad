/*
 * Swaps the shared text engine and node drawer for the pango and raster ones while a layer exists,
 * and puts the defaults back when it goes.
 */
#include "sim/player/RenderLayer.hpp"

#include <memory>

#include "platform/display/FixedTextEngine.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/RasterNodeDrawer.hpp"

namespace sim::player {

RenderLayer::RenderLayer() {
    platform::display::TextEngine::install(std::make_shared<platform::render::PangoTextEngine>());
    platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
}

RenderLayer::~RenderLayer() {
    platform::display::NodeDrawer::install(nullptr);
    platform::display::TextEngine::install(std::make_shared<platform::display::FixedTextEngine>());
}

platform::render::Rasteriser::TextPainter RenderLayer::textPainter() {
    // The cast gives null when some other engine is current, and the caller then gets an empty
    // painter instead of an error.
    const auto* pango = dynamic_cast<const platform::render::PangoTextEngine*>(&platform::display::TextEngine::current());
    return pango ? pango->painter() : platform::render::Rasteriser::TextPainter{};
}

}  // namespace sim::player
