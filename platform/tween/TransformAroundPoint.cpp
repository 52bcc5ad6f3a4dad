/*
 * Scales and rotates a node while one point stays still. begin() records the starting values and
 * converts the pivot into the node's own coordinates; apply() sets the new scale and rotation,
 * then shifts the node by however far that point has drifted. begin() must therefore come before
 * apply().
 */
#include "platform/tween/TransformAroundPoint.hpp"

#include <stdexcept>

#include "platform/display/DisplayObject.hpp"

namespace platform::tween {

namespace {

double between(double start, std::optional<double> end, double progress) {
    // Progress outside 0..1 extrapolates, so overshooting eases carry through: from 1 to 3,
    // progress 1.1 gives 3.2.
    return end ? start + (*end - start) * progress : start;
}

}  // namespace

TransformAroundPoint::TransformAroundPoint(const std::shared_ptr<display::DisplayObject>& node,
                                           display::Point pivot, Target target)
    : node_(node), pivot_(pivot), target_(target) {}

std::shared_ptr<TransformAroundPoint> TransformAroundPoint::make(
    const std::shared_ptr<display::DisplayObject>& node, display::Point pivot, Target target) {
    return std::make_shared<TransformAroundPoint>(node, pivot, target);
}

void TransformAroundPoint::begin() {
    const auto node = node_.lock();
    if (!node)
        return;
    startScaleX_ = node->scaleX();
    startScaleY_ = node->scaleY();
    startRotation_ = node->rotation();
    // A node scaled to nothing has no inverse; its origin is the best pivot there is.
    bool invertible = false;
    const auto inverse = node->matrix().inverted(&invertible);
    localPivot_ = invertible ? inverse.transformPoint(pivot_) : display::Point{};
}

void TransformAroundPoint::reverse() {
    // Tween::from() calls this on its properties, so it cannot be used with this one.
    throw std::logic_error("transform around a point only runs forwards");
}

void TransformAroundPoint::apply(double progress) {
    const auto node = node_.lock();
    if (!node)
        return;
    node->setScaleX(between(startScaleX_, target_.scaleX, progress));
    node->setScaleY(between(startScaleY_, target_.scaleY, progress));
    node->setRotation(between(startRotation_, target_.rotation, progress));
    // The matrix must be read after the setters above, since the drift comes from the new scale
    // and rotation. With the pivot at x 10 and moved at 12, the node goes 2 to the left.
    const display::Point moved = node->matrix().transformPoint(localPivot_);
    node->setX(node->x() + pivot_.x - moved.x);
    node->setY(node->y() + pivot_.y - moved.y);
}

}  // namespace platform::tween
