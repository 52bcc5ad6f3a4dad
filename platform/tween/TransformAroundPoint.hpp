#pragma once

#include <memory>
#include <optional>

#include "platform/display/Point.hpp"
#include "platform/tween/TweenProperty.hpp"

namespace platform::display {
class DisplayObject;
}

namespace platform::tween {

// Tweens scale and rotation of a node so that `pivot`, given in the parent's space, stays where it is:
// after each change x and y are moved to put the pivot back. Values left out keep their start.
class TransformAroundPoint : public TweenProperty {
public:
    struct Target {
        std::optional<double> scaleX{};
        std::optional<double> scaleY{};
        std::optional<double> rotation{};
    };

    TransformAroundPoint(const std::shared_ptr<display::DisplayObject>& node, display::Point pivot,
                         Target target);

    static std::shared_ptr<TransformAroundPoint> make(const std::shared_ptr<display::DisplayObject>& node,
                                                      display::Point pivot, Target target);

    void begin() override;
    // Runs only forwards: the pivot's place in the node is taken at the start.
    void reverse() override;
    bool hasStart() const noexcept override { return false; }
    void apply(double progress) override;

private:
    std::weak_ptr<display::DisplayObject> node_;
    display::Point pivot_;
    Target target_;
    display::Point localPivot_;
    double startScaleX_ = 1, startScaleY_ = 1, startRotation_ = 0;
};

}  // namespace platform::tween
