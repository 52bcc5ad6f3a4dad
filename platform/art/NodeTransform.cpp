#include "platform/art/NodeTransform.hpp"

#include <cmath>
#include <numbers>

namespace platform::art {

namespace {

struct Turn {
    double cos;
    double sin;
};

Turn turnOf(double degrees) {
    const double quarters = degrees / 90;
    if (quarters == std::round(quarters)) {
        constexpr Turn quarterTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return quarterTurns[static_cast<int>(std::fmod(quarters, 4) + 4) % 4];
    }
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

display::Matrix NodeTransform::matrixOf(const TransformModel& t) {
    const Turn turn = turnOf(t.rotation);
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
