/*
 * Moves a number in a straight line between a start and an end, reading and writing it through two
 * stored functions. The display helpers make those functions from a node's getter and setter
 * members. The start comes from startingAt(), begin() or reverse(), and apply() then writes the
 * value for a given fraction.
 */
#include "platform/tween/ValueProperty.hpp"

#include "platform/display/DisplayObject.hpp"

namespace platform::tween {

namespace {

using display::DisplayObject;

template <class Get, class Set>
std::shared_ptr<ValueProperty> displayProperty(const std::shared_ptr<DisplayObject>& node, double value,
                                               Get get, Set set) {
    // Capturing the shared pointer itself would keep the node alive for as long as the property
    // exists.
    std::weak_ptr<DisplayObject> weak = node;
    return std::make_shared<ValueProperty>(
        [weak, get] {
            // The locked pointer holds the node for the whole call. Once the node is gone, the
            // getter gives 0 and the setter does nothing.
            const auto locked = weak.lock();
            return locked ? ((*locked).*get)() : 0.0;
        },
        [weak, set](double v) {
            if (const auto locked = weak.lock())
                ((*locked).*set)(v);
        },
        value);
}

}  // namespace

ValueProperty::ValueProperty(Getter getter, Setter setter, double value)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(value) {}

std::shared_ptr<ValueProperty> ValueProperty::x(const std::shared_ptr<DisplayObject>& node, double value) {
    return displayProperty(node, value, &DisplayObject::x, &DisplayObject::setX);
}
std::shared_ptr<ValueProperty> ValueProperty::y(const std::shared_ptr<DisplayObject>& node, double value) {
    return displayProperty(node, value, &DisplayObject::y, &DisplayObject::setY);
}
std::shared_ptr<ValueProperty> ValueProperty::scaleX(const std::shared_ptr<DisplayObject>& node,
                                                     double value) {
    return displayProperty(node, value, &DisplayObject::scaleX, &DisplayObject::setScaleX);
}
std::shared_ptr<ValueProperty> ValueProperty::scaleY(const std::shared_ptr<DisplayObject>& node,
                                                     double value) {
    return displayProperty(node, value, &DisplayObject::scaleY, &DisplayObject::setScaleY);
}
std::shared_ptr<ValueProperty> ValueProperty::alpha(const std::shared_ptr<DisplayObject>& node,
                                                    double value) {
    return displayProperty(node, value, &DisplayObject::alpha, &DisplayObject::setAlpha);
}
std::shared_ptr<ValueProperty> ValueProperty::rotation(const std::shared_ptr<DisplayObject>& node,
                                                       double value) {
    return displayProperty(node, value, &DisplayObject::rotation, &DisplayObject::setRotation);
}

ValueProperty& ValueProperty::startingAt(double start) noexcept {
    start_ = start;
    return *this;
}

void ValueProperty::begin() {
    // A start that is already set wins, whether it came from startingAt(), reverse() or an earlier
    // begin().
    if (!start_)
        start_ = getter_();
}

void ValueProperty::reverse() {
    // The target must be copied to the start before end_ is overwritten. With a target of 0 and a
    // current value of 100, the tween runs from 0 to 100.
    start_ = end_;
    end_ = getter_();
}

void ValueProperty::apply(double progress) {
    // From 10 to 30, a progress of 0.25 writes 15 and an overshooting 1.1 writes 32, as nothing is
    // clamped. Without a start, the end value is written whatever the progress.
    const double start = start_.value_or(end_);
    setter_(start + (end_ - start) * progress);
}

std::shared_ptr<ValueProperty> property(ValueProperty::Getter getter, ValueProperty::Setter setter,
                                        double to) {
    return std::make_shared<ValueProperty>(std::move(getter), std::move(setter), to);
}

}  // namespace platform::tween
