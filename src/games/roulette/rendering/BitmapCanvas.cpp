/*
 * Gives a bitmap display a drawing buffer that can be wiped back to its background, wholly or by
 * area. The constructor draws the background once and keeps a copy of the result, from which
 * restoreArea() later repairs the buffer; without a background it fills with the plain colour.
 */
#include "games/roulette/rendering/BitmapCanvas.hpp"

#include <stdexcept>

#include "platform/display/NodeDrawer.hpp"

namespace brx::corvid::games::roulette::rendering {

using platform::display::BitmapData;

BitmapCanvas::BitmapCanvas(int width, int height, bool transparent, std::uint32_t color,
                           Background background, bool vector, double scale)
    : Bitmap(std::make_shared<BitmapData>(width, height, transparent, color)),
      drawRect_{0, 0, static_cast<double>(width), static_cast<double>(height)},
      buffer_(bitmapData()),
      color_(color),
      scale_(scale),
      transformMatrix_(platform::display::Matrix::createBox(scale, scale)),
      vector_(vector) {
    // A bitmap background takes precedence over a vector one. The bitmap is copied at its own
    // size, the vector drawn through the scaling matrix.
    if (background.bitmap) {
        if (background.bitmap->width() != width || background.bitmap->height() != height) {
            throw std::invalid_argument("Background buffer must be the same dimensions as the canvas");
        }
        buffer_->copyPixels(*background.bitmap, drawRect_, drawPoint_);
        backgroundBuffer_ = buffer_->clone();
    } else if (background.vector) {
        platform::display::NodeDrawer::current().draw(*background.vector, *buffer_, transformMatrix_,
                                                      std::nullopt, true);
        // Cloned after drawing, so the copy includes the fill colour wherever the vector leaves it
        // uncovered.
        backgroundBuffer_ = buffer_->clone();
    }
}

void BitmapCanvas::clear() {
    restoreArea(drawRect_);
}

void BitmapCanvas::restoreArea(const platform::display::Rectangle& area) {
    if (backgroundBuffer_) {
        // Source and target positions are the same: an area at (40, 20) is restored from (40, 20)
        // of the copy.
        buffer_->copyPixels(*backgroundBuffer_, area, {area.x, area.y});
    } else {
        buffer_->fillRect(area, color_);
    }
}

void BitmapCanvas::dispose() {
    if (backgroundBuffer_) {
        backgroundBuffer_->dispose();
        backgroundBuffer_.reset();
    }
    buffer_->dispose();
    dirty_ = false;
}

}  // namespace brx::corvid::games::roulette::rendering
