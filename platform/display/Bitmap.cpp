#include "platform/display/Bitmap.hpp"

#include <stdexcept>
#include <utility>

namespace platform::display {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data)), pixelSnapping_(snapping), smoothing_(smoothing) {}

std::optional<Rectangle> Bitmap::ownBounds(Extent) const {
    if (!data_) {
        return std::nullopt;
    }
    try {
        return data_->rect();
    } catch (const std::logic_error&) {
        // Disposed: whoever holds the bitmap freed its pixels, and there is nothing left to show.
        return std::nullopt;
    }
}

bool Bitmap::hitsOwnContent(const Point& local) const {
    const auto bounds = ownBounds(Extent::withStrokes);
    return bounds && bounds->contains(local);
}

}  // namespace platform::display
