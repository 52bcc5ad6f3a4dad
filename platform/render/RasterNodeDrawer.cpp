/*
 * Forwards node drawing to a Rasteriser built for the call and filters to FilterRenderer, keeping
 * no state of its own.
 */
#include "platform/render/RasterNodeDrawer.hpp"

#include "platform/display/TextEngine.hpp"
#include "platform/render/FilterRenderer.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/Rasteriser.hpp"

namespace platform::render {

void RasterNodeDrawer::draw(const display::DisplayObject& source, display::BitmapData& target,
                            const display::Matrix& matrix, std::optional<display::Rectangle> clip,
                            bool smoothing) const {
    // Asked at each draw: the text engine may be installed after the drawer.
    const auto* pango = dynamic_cast<const PangoTextEngine*>(&display::TextEngine::current());
    // Each Rasteriser makes its own picture cache, so no picture is carried from one call to the
    // next.
    const Rasteriser rasteriser = pango ? Rasteriser(pango->painter()) : Rasteriser();
    // Drawing starts at the source's content: its own matrix, alpha, mask, filters and blend mode
    // are not applied, while those of its descendants are.
    rasteriser.draw(source, target, matrix, clip, smoothing);
}

void RasterNodeDrawer::applyFilter(const display::BitmapData& source, const display::Rectangle& sourceRect,
                                   display::BitmapData& target, const display::Point& destPoint,
                                   const display::BitmapFilter& filter) const {
    FilterRenderer::apply(source, sourceRect, target, destPoint, filter);
}

}  // namespace platform::render
