/*
 * Works out one scale per axis from the window and stage sizes, then the picture's size from the
 * scales, then its offset from the alignment. The results are fixed at construction, so a resized
 * window needs a new viewport. toStage() runs the same mapping backwards for points in the window.
 */
#include "sim/player/Viewport.hpp"

#include <algorithm>
#include <stdexcept>

namespace sim::player {

using platform::display::StageAlign;
using platform::display::StageScaleMode;

namespace {

enum class Side { start, middle, end };

Side horizontal(StageAlign align) {
    switch (align) {
        case StageAlign::left:
        case StageAlign::topLeft:
        case StageAlign::bottomLeft:
            return Side::start;
        case StageAlign::right:
        case StageAlign::topRight:
        case StageAlign::bottomRight:
            return Side::end;
        default:
            return Side::middle;
    }
}

Side vertical(StageAlign align) {
    switch (align) {
        case StageAlign::top:
        case StageAlign::topLeft:
        case StageAlign::topRight:
            return Side::start;
        case StageAlign::bottom:
        case StageAlign::bottomLeft:
        case StageAlign::bottomRight:
            return Side::end;
        default:
            return Side::middle;
    }
}

// A picture larger than the room gets a negative offset: 1000 in a room of 800 starts at -100 in
// the middle and at -200 at the end, so the overhang is cropped on the side the alignment gives
// up.
double place(Side side, double room, double size) {
    switch (side) {
        case Side::start:
            return 0;
        case Side::end:
            return room - size;
        case Side::middle:
            break;
    }
    return (room - size) / 2;
}

}  // namespace

Viewport::Viewport(int stageWidth, int stageHeight, int windowWidth, int windowHeight, StageScaleMode mode,
                   StageAlign align) {
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        throw std::invalid_argument("a viewport needs a stage and a window with area");
    }
    const double fitX = static_cast<double>(windowWidth) / stageWidth;
    const double fitY = static_cast<double>(windowHeight) / stageHeight;
    switch (mode) {
        case StageScaleMode::showAll:
            // A stage of 800x600 in a window of 1000x600 fits by 1.25 and 1. The smaller keeps it
            // 800 wide, centred at x 100; noBorder takes the larger, giving 1000x750 centred at y
            // -75.
            scaleX_ = scaleY_ = std::min(fitX, fitY);
            break;
        case StageScaleMode::noBorder:
            scaleX_ = scaleY_ = std::max(fitX, fitY);
            break;
        case StageScaleMode::exactFit:
            scaleX_ = fitX;
            scaleY_ = fitY;
            break;
        case StageScaleMode::noScale:
            break;
    }
    width_ = stageWidth * scaleX_;
    height_ = stageHeight * scaleY_;
    x_ = place(horizontal(align), windowWidth, width_);
    y_ = place(vertical(align), windowHeight, height_);
}

Viewport Viewport::of(const platform::display::Stage& stage, int windowWidth, int windowHeight) {
    if (stage.scaleMode() == StageScaleMode::noScale) {
        return Viewport(stage.stageWidth(), stage.stageHeight(), windowWidth, windowHeight, StageScaleMode::showAll,
                        StageAlign::center);
    }
    return Viewport(stage.stageWidth(), stage.stageHeight(), windowWidth, windowHeight, stage.scaleMode(),
                    stage.align());
}

// The constructor refuses empty sizes, so neither scale is 0 here. A point in the border maps
// outside the stage: with the picture at x 100 and scale 1, window x 40 gives -60.
platform::display::Point Viewport::toStage(const platform::display::Point& window) const noexcept {
    return {(window.x - x_) / scaleX_, (window.y - y_) / scaleY_};
}

}  // namespace sim::player
