#pragma once

#include "platform/art/TransformModel.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"

namespace platform::art {

// A child's transform as the display layer takes it.
class NodeTransform {
public:
    // Scale, then rotation (degrees, clockwise), then position; quarter turns are exact, so that
    // pixel-aligned art placed by a timeline stays aligned.
    static display::Matrix matrixOf(const TransformModel& transform);
    // Position, scale, rotation, alpha and visibility.
    static void apply(const TransformModel& transform, display::DisplayObject& node);
};

}  // namespace platform::art
