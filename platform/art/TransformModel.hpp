#pragma once

namespace platform::art {

// Where a child sits in its parent and how it shows. Rotation is in degrees, clockwise; scale
// and rotation apply about the child's own origin.
struct TransformModel {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;

    friend bool operator==(const TransformModel&, const TransformModel&) = default;
};

}  // namespace platform::art
