#pragma once

namespace sim::player {

// While it lives, text fields are laid out by pango and nodes drawn by the rasteriser; after, the
// platform's defaults are back (the fixed text engine, no node drawer).
class RenderLayer {
public:
    RenderLayer();
    ~RenderLayer();
    RenderLayer(const RenderLayer&) = delete;
    RenderLayer& operator=(const RenderLayer&) = delete;
};

}  // namespace sim::player
