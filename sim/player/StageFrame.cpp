/*
 * Keeps one bitmap between renders and paints the whole stage into it, scaled, over a plain
 * background.
 */
#include "sim/player/StageFrame.hpp"

#include <cmath>
#include <stdexcept>

#include "platform/display/Matrix.hpp"
#include "platform/display/NodeDrawer.hpp"

namespace sim::player {

StageFrame::StageFrame(double scale) : scale_(scale) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(scale > 0) || !std::isfinite(scale)) {
        throw std::invalid_argument("a frame's scale is a finite number above 0");
    }
}

void StageFrame::render(const platform::display::Stage& stage) {
    // Rounds halves away from zero: 275 at scale 1.5 is 412.5 and gives 413.
    const int width = static_cast<int>(std::lround(stage.stageWidth() * scale_));
    const int height = static_cast<int>(std::lround(stage.stageHeight() * scale_));
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a stage with no area has no picture");
    }
    // A change of size replaces the bitmap, which ends references taken from picture() earlier.
    if (!picture_ || picture_->width() != width || picture_->height() != height) {
        picture_ = std::make_unique<platform::display::BitmapData>(width, height, false, 0xFF000000 | BACKGROUND);
    } else {
        picture_->fillRect(picture_->rect(), 0xFF000000 | BACKGROUND);
    }
    platform::display::Matrix matrix;
    matrix.scale(scale_, scale_);
    platform::display::NodeDrawer::current().draw(stage, *picture_, matrix, std::nullopt, true);
}

}  // namespace sim::player
