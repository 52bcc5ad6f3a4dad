/*
 * Draws a whole stage into one opaque bitmap that is kept from call to call. Each render works out
 * the scaled size, makes or clears the bitmap, then has the current node drawer paint the stage
 * through a scaling matrix. The static size check and render share one rounding, so both judge the
 * same pixel size. A render must have succeeded before the picture is asked for, since the bitmap
 * does not exist until then.
 */
#include "sim/player/StageFrame.hpp"

#include <cmath>
#include <stdexcept>

#include "platform/display/Matrix.hpp"
#include "platform/display/NodeDrawer.hpp"

namespace sim::player {

StageFrame::StageFrame(double scale) : scale_(scale) {
    // Written as a negation so that NaN, which compares false with everything, is refused too.
    if (!(scale > 0) || !std::isfinite(scale)) {
        throw std::invalid_argument("a frame's scale is a finite number above 0");
    }
}

namespace {

// Halves round away from zero: a side of 101 at scale 0.5 is 50.5 and becomes 51 pixels.
std::pair<long, long> pictureSize(int stageWidth, int stageHeight, double scale) {
    return {std::lround(stageWidth * scale), std::lround(stageHeight * scale)};
}

}  // namespace

bool StageFrame::holds(int stageWidth, int stageHeight, double scale) {
    using platform::display::BitmapData;
    const auto [width, height] = pictureSize(stageWidth, stageHeight, scale);
    return width >= 1 && height >= 1 && width <= BitmapData::MAX_SIDE && height <= BitmapData::MAX_SIDE &&
           width * height <= BitmapData::MAX_PIXELS;
}

void StageFrame::render(const platform::display::Stage& stage) {
    const auto [wide, high] = pictureSize(stage.stageWidth(), stage.stageHeight(), scale_);
    if (wide <= 0 || high <= 0) {
        throw std::invalid_argument("a stage with no area has no picture");
    }
    const int width = static_cast<int>(wide);
    const int height = static_cast<int>(high);
    // The bitmap is replaced only when the size changes; otherwise it is cleared in place, so
    // nothing of the previous picture shows through.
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
