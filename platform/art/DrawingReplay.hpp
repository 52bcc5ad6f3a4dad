#pragma once

#include <vector>

#include "platform/art/DrawCommand.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Matrix.hpp"

namespace platform::art {

// Plays a shape's drawing commands onto a drawing surface, in order. A gradient's box becomes the
// gradient matrix that spans it, turned about its centre.
class DrawingReplay {
public:
    static void replay(const std::vector<DrawCommand>& drawing, display::Graphics& graphics);
    // The gradient matrix of a fill's box; not finite for a box too large to draw.
    static display::Matrix gradientBox(const FillStyle& fill);

private:
    static void play(const DrawCommand& command, display::Graphics& graphics);
    static void beginFill(const FillStyle& fill, display::Graphics& graphics);
};

}  // namespace platform::art
