#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Stage.hpp"

namespace sim::player {

// The stage's picture, drawn by the installed node drawer into one opaque bitmap of the stage's size
// times `scale`, on the stage's background colour.
class StageFrame {
public:
    static constexpr std::uint32_t BACKGROUND = 0xFFFFFF;

    explicit StageFrame(double scale = 1.0);

    // Draws the stage as it is now and returns the regions of the picture that changed, in its pixels.
    std::vector<platform::display::Rectangle> render(const platform::display::Stage& stage);
    const platform::display::BitmapData& picture() const { return *picture_; }

private:
    // What changed between two pictures, as far as the drawing can tell: the whole picture until
    // the drawing reports less.
    static std::vector<platform::display::Rectangle> changedRegions(const platform::display::BitmapData& picture);

    double scale_;
    std::unique_ptr<platform::display::BitmapData> picture_;
};

}  // namespace sim::player
