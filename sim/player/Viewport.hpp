#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/Stage.hpp"

namespace sim::player {

// Where the stage's picture lies in the window, as the stage's scale mode and alignment place it:
// showAll letterboxes, exactFit stretches, noBorder fills and crops, noScale keeps 1:1. The picture
// may reach past the window (noBorder, noScale); what lies outside is not shown.
class Viewport {
public:
    // Sizes in pixels, each above 0 (else std::invalid_argument).
    Viewport(int stageWidth, int stageHeight, int windowWidth, int windowHeight,
             platform::display::StageScaleMode mode, platform::display::StageAlign align);
    // The window as a view of the handset's screen, which the player makes the stage's size. A stage
    // in noScale mode is the screen itself (the framework lays its layers out for it), so the screen
    // is letterboxed and centred; the other modes place the stage as they say.
    static Viewport of(const platform::display::Stage& stage, int windowWidth, int windowHeight);

    // The picture's top left in window pixels, and its size.
    double x() const noexcept { return x_; }
    double y() const noexcept { return y_; }
    double width() const noexcept { return width_; }
    double height() const noexcept { return height_; }
    double scaleX() const noexcept { return scaleX_; }
    double scaleY() const noexcept { return scaleY_; }

    platform::display::Point toStage(const platform::display::Point& window) const noexcept;

private:
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

}  // namespace sim::player
