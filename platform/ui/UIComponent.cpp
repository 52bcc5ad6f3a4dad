#include "platform/ui/UIComponent.hpp"

namespace platform::ui {

void UIComponent::setPercentWidth(std::optional<double> percent) {
    percentWidth_ = percent;
}

void UIComponent::setPercentHeight(std::optional<double> percent) {
    percentHeight_ = percent;
}

void UIComponent::setExplicitWidth(std::optional<double> width) {
    explicitWidth_ = width;
}

void UIComponent::setExplicitHeight(std::optional<double> height) {
    explicitHeight_ = height;
}

void UIComponent::setHorizontalCenter(std::optional<double> offset) {
    horizontalCenter_ = offset;
}

void UIComponent::setVerticalCenter(std::optional<double> offset) {
    verticalCenter_ = offset;
}

double UIComponent::widthIn(double parentWidth) const {
    if (explicitWidth_) {
        return *explicitWidth_;
    }
    return percentWidth_ ? parentWidth * *percentWidth_ / 100 : measuredWidth();
}

double UIComponent::heightIn(double parentHeight) const {
    if (explicitHeight_) {
        return *explicitHeight_;
    }
    return percentHeight_ ? parentHeight * *percentHeight_ / 100 : measuredHeight();
}

void UIComponent::initialize() {
    if (!initialized_) {
        initialized_ = true;
        createChildren();
    }
}

void UIComponent::layout(double width, double height) {
    initialize();
    layoutWidth_ = width;
    layoutHeight_ = height;
    updateDisplayList(width, height);
}

void UIComponent::invalidateLayout() {
    layout(layoutWidth_, layoutHeight_);
}

// A plain component places its component children as a group does.
void UIComponent::updateDisplayList(double width, double height) {
    for (const auto& child : children()) {
        auto* component = dynamic_cast<UIComponent*>(child.get());
        if (component == nullptr) {
            continue;
        }
        const double childWidth = component->widthIn(width);
        const double childHeight = component->heightIn(height);
        if (component->horizontalCenter()) {
            component->setX((width - childWidth) / 2 + *component->horizontalCenter() +
                            component->originInsetX(childWidth));
        }
        if (component->verticalCenter()) {
            component->setY((height - childHeight) / 2 + *component->verticalCenter() +
                            component->originInsetY(childHeight));
        }
        component->layout(childWidth, childHeight);
    }
}

}  // namespace platform::ui
