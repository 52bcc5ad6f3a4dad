#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/tween/TweenProperty.hpp"

namespace platform::display {
class DisplayObject;
}

namespace platform::tween {

// A number read and written through a getter and a setter, going in a straight line to `value`.
class ValueProperty : public TweenProperty {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    ValueProperty(Getter getter, Setter setter, double value);

    // The display helpers hold the node weakly: a tween outliving its node changes nothing.
    static std::shared_ptr<ValueProperty> x(const std::shared_ptr<display::DisplayObject>& node,
                                            double value);
    static std::shared_ptr<ValueProperty> y(const std::shared_ptr<display::DisplayObject>& node,
                                            double value);
    static std::shared_ptr<ValueProperty> scaleX(const std::shared_ptr<display::DisplayObject>& node,
                                                 double value);
    static std::shared_ptr<ValueProperty> scaleY(const std::shared_ptr<display::DisplayObject>& node,
                                                 double value);
    static std::shared_ptr<ValueProperty> alpha(const std::shared_ptr<display::DisplayObject>& node,
                                                double value);
    static std::shared_ptr<ValueProperty> rotation(const std::shared_ptr<display::DisplayObject>& node,
                                                   double value);

    // Fixes the start instead of reading it, for fromTo tweens.
    ValueProperty& startingAt(double start) noexcept;

    void begin() override;
    void reverse() override;
    bool hasStart() const noexcept override { return start_.has_value(); }
    void apply(double progress) override;

private:
    Getter getter_;
    Setter setter_;
    std::optional<double> start_;
    double end_;
};

// Shorthand for a generic property.
std::shared_ptr<ValueProperty> property(ValueProperty::Getter getter, ValueProperty::Setter setter,
                                        double to);

}  // namespace platform::tween
