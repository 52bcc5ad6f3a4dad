#pragma once

#include "platform/render/Rasteriser.hpp"

namespace sim::player {

// While it lives, text fields are laid out by pango and nodes drawn by the rasteriser; after, the
// platform's defaults are back (the fixed text engine, no node drawer).
class RenderLayer {
public:
    RenderLayer();
    ~RenderLayer();
    RenderLayer(const RenderLayer&) = delete;
    RenderLayer& operator=(const RenderLayer&) = delete;

    // The installed pango engine's painter, for a renderer of the player's own; none without one.
    static platform::render::Rasteriser::TextPainter textPainter();
};

}  // namespace sim::player
