/*
 * Gives a transform model either as a matrix or as settings on a node.
 */
#include "platform/art/NodeTransform.hpp"

#include "platform/display/Turn.hpp"

namespace platform::art {

display::Matrix NodeTransform::matrixOf(const TransformModel& t) {
    const auto turn = display::Turn::of(t.rotation);
    // Scales 2 and 3 turned by 90 degrees give 0, 2, -3, 0, then the position.
    return {t.scaleX * turn.cos, t.scaleX * turn.sin, -t.scaleY * turn.sin, t.scaleY * turn.cos, t.x, t.y};
}

void NodeTransform::apply(const TransformModel& t, display::DisplayObject& node) {
    node.setX(t.x);
    node.setY(t.y);
    node.setScaleX(t.scaleX);
    node.setScaleY(t.scaleY);
    node.setRotation(t.rotation);
    node.setAlpha(t.alpha);
    node.setVisible(t.visible);
}

}  // namespace platform::art
