/*
 * Ties a display node to shared pixels and keeps the pixels' list of viewers in step, so that a
 * change to them reaches the node. The list holds plain pointers, which is why construction,
 * replacement and destruction each update it.
 */
#include "platform/display/Bitmap.hpp"

#include <stdexcept>
#include <utility>

namespace platform::display {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data)), pixelSnapping_(snapping), smoothing_(smoothing) {
    if (data_) {
        data_->shownBy(this);
    }
}

Bitmap::~Bitmap() {
    if (data_) {
        data_->noLongerShownBy(this);
    }
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == data_) {
        return;
    }
    // Joining the new bitmap's list comes first because it may throw on allocation; the node then
    // still shows the old bitmap, fully registered.
    if (data) {
        data->shownBy(this);
    }
    if (data_) {
        data_->noLongerShownBy(this);
    }
    data_ = std::move(data);
    contentChanged();
}

void Bitmap::setSmoothing(bool smoothing) noexcept {
    if (smoothing == smoothing_) {
        return;
    }
    smoothing_ = smoothing;
    contentChanged();
}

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
    // Transparent pixels count as hits, since just the rectangle is tested; either extent gives
    // the same one.
    const auto bounds = ownBounds(Extent::withStrokes);
    return bounds && bounds->contains(local);
}

}  // namespace platform::display
