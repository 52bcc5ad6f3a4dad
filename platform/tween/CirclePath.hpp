#pragma once

#include <memory>

#include "platform/display/Point.hpp"
#include "platform/tween/TweenProperty.hpp"

namespace platform::display {
class DisplayObject;
}

namespace platform::tween {

// Moves a node along a circle by setting x and y from an angle. Angles are in degrees with 0 along
// +x; y grows downwards, so growing angles go clockwise on screen.
class CirclePath : public TweenProperty {
public:
    enum class Direction { clockwise, counterClockwise, shortest };

    struct Path {
        display::Point centre{};
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        Direction direction = Direction::clockwise;
    };

    CirclePath(const std::shared_ptr<display::DisplayObject>& node, Path path);

    static std::shared_ptr<CirclePath> make(const std::shared_ptr<display::DisplayObject>& node, Path path);

    // The signed number of degrees travelled. Clockwise is positive, counter-clockwise negative; an
    // end at or behind the start in the given direction is reached by going round, so equal angles
    // make one full turn. Shortest lies in [-180, 180] and is 0 for equal angles.
    static double sweep(const Path& path) noexcept;

    void begin() override {}
    // The path is given whole, so a "from" run is the same path backwards.
    void reverse() override;
    bool hasStart() const noexcept override { return true; }
    void apply(double progress) override;

private:
    std::weak_ptr<display::DisplayObject> node_;
    Path path_;
};

}  // namespace platform::tween
