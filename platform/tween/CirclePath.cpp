/*
 * Places a node on a circle by turning progress into an angle. sweep() settles the signed degrees
 * to travel, and apply() adds the progressed share of them to the start angle and writes x and y.
 * The node is held weakly, so once it is gone apply() does nothing.
 */
#include "platform/tween/CirclePath.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/display/DisplayObject.hpp"

namespace platform::tween {

CirclePath::CirclePath(const std::shared_ptr<display::DisplayObject>& node, Path path)
    : node_(node), path_(path) {}

std::shared_ptr<CirclePath> CirclePath::make(const std::shared_ptr<display::DisplayObject>& node, Path path) {
    return std::make_shared<CirclePath>(node, path);
}

double CirclePath::sweep(const Path& path) noexcept {
    const double delta = path.endAngle - path.startAngle;
    switch (path.direction) {
        case Direction::clockwise:
            // From 350 to 10, delta is -340 and one turn is added, giving 20. Equal angles give 0
            // + 360.
            return delta > 0 ? delta : delta + 360 * (std::floor(-delta / 360) + 1);
        case Direction::counterClockwise:
            return delta < 0 ? delta : delta - 360 * (std::floor(delta / 360) + 1);
        case Direction::shortest:
            return std::remainder(delta, 360.0);
    }
    return delta;
}

// The direction flips along with the ends: 0 to 90 clockwise would otherwise become 90 to 0
// clockwise, a different arc of 270 degrees.
void CirclePath::reverse() {
    std::swap(path_.startAngle, path_.endAngle);
    if (path_.direction == Direction::clockwise) {
        path_.direction = Direction::counterClockwise;
    } else if (path_.direction == Direction::counterClockwise) {
        path_.direction = Direction::clockwise;
    }
}

void CirclePath::apply(double progress) {
    const auto node = node_.lock();
    if (!node)
        return;
    const double radians = (path_.startAngle + sweep(path_) * progress) * std::numbers::pi / 180;
    node->setX(path_.centre.x + path_.radius * std::cos(radians));
    node->setY(path_.centre.y + path_.radius * std::sin(radians));
}

}  // namespace platform::tween
