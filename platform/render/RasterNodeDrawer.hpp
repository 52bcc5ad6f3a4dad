#pragma once

#include <optional>

#include "platform/display/NodeDrawer.hpp"

namespace platform::render {

// The node drawer of the render layer: the Rasteriser, with text fields painted when the installed
// text engine is the pango one (with any other engine they are skipped, as the Rasteriser does
// without a text painter).
class RasterNodeDrawer final : public display::NodeDrawer {
public:
    void draw(const display::DisplayObject& source, display::BitmapData& target, const display::Matrix& matrix,
              std::optional<display::Rectangle> clip, bool smoothing) const override;
    void applyFilter(const display::BitmapData& source, const display::Rectangle& sourceRect,
                     display::BitmapData& target, const display::Point& destPoint,
                     const display::BitmapFilter& filter) const override;
};

}  // namespace platform::render
