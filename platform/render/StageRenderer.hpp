#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Rasteriser.hpp"

namespace platform::render {

// Keeps the frame a player shows and brings it up to date with a stage, redrawing only the
// rectangles the stage reports as changed (Stage::takeDirtyRectangles), so that a frame costs what
// changed and a player uploads only what was redrawn. Each redrawn rectangle is cleared to the
// background and drawn as Rasteriser::renderStage draws the whole stage, so the frame equals a fresh
// full render.
//
// A stage hands its changes to one caller: draw a stage through one StageRenderer.
class StageRenderer {
public:
    explicit StageRenderer(Rasteriser::TextPainter textPainter = {});

    // Brings the frame up to date with `stage` on `background` (0xRRGGBB) and gives the rectangles
    // redrawn, in stage pixels: none when nothing changed, the whole stage on the first frame and
    // after the stage, its size or the background changed. A stage with no area is a
    // std::invalid_argument.
    const std::vector<display::Rectangle>& renderStage(display::Stage& stage,
                                                       std::uint32_t background = 0xFFFFFF);

    // The frame as last rendered; std::logic_error before the first.
    const display::BitmapData& frame() const;

private:
    Rasteriser rasteriser_;
    std::unique_ptr<display::BitmapData> frame_;
    std::weak_ptr<const display::Stage> stage_;
    const display::Stage* stageAddress_ = nullptr;
    std::uint32_t background_ = 0;
    std::vector<display::Rectangle> redrawn_;
};

}  // namespace platform::render
