#pragma once

#include <memory>
#include <optional>

#include "platform/display/BitmapData.hpp"
#include "platform/display/BitmapFilter.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

// Draws a display subtree into bitmap data, and runs filters over bitmap data. The render layer
// installs the real one; code above the platform draws through this and never names the rasteriser.
class NodeDrawer {
public:
    virtual ~NodeDrawer() = default;

    // Composites `source` and its descendants over `target`, in source's own space mapped into the
    // target's pixels by `matrix`; only what lies within `clip` (target pixels) changes. Bitmaps are
    // filtered bilinearly when `smoothing` and their own smoothing are both on.
    virtual void draw(const DisplayObject& source, BitmapData& target, const Matrix& matrix,
                      std::optional<Rectangle> clip, bool smoothing) const = 0;

    // `filter` run over `sourceRect` of `source` as a picture of its own (what lies outside it is
    // outside the picture); the result replaces the target's pixels from `destPoint` on, cut to the
    // target. Source and target may be the same bitmap.
    virtual void applyFilter(const BitmapData& source, const Rectangle& sourceRect, BitmapData& target,
                             const Point& destPoint, const BitmapFilter& filter) const = 0;

    // The installed drawer; a std::logic_error while none is installed, since a picture left empty
    // would pass for a drawn one.
    static const NodeDrawer& current();
    // Installs `drawer`; none (nullptr) uninstalls it.
    static void install(std::shared_ptr<const NodeDrawer> drawer);
    static bool isInstalled() noexcept;
};

}  // namespace platform::display
