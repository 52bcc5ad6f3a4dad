#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"

namespace sim::player {

// The stage's picture, drawn whole by the installed node drawer into one opaque bitmap of the stage's
// size times `scale`, on the stage's background colour: a headless run's screenshots. (The window
// keeps its frame in a StageRenderer, which redraws only what changed.)
class StageFrame {
public:
    static constexpr std::uint32_t BACKGROUND = 0xFFFFFF;

    explicit StageFrame(double scale = 1.0);

    // Whether a stage of that size has a picture at `scale`: at least a pixel each way, and no more
    // than a bitmap holds.
    static bool holds(int stageWidth, int stageHeight, double scale);

    // Draws the whole stage as it is now.
    void render(const platform::display::Stage& stage);
    const platform::display::BitmapData& picture() const { return *picture_; }

private:
    double scale_;
    std::unique_ptr<platform::display::BitmapData> picture_;
};

}  // namespace sim::player
