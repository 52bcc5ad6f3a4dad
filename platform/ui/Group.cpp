#include "platform/ui/Group.hpp"

#include <algorithm>
#include <vector>

namespace platform::ui {

namespace {

std::vector<UIComponent*> componentsOf(const display::DisplayObjectContainer& container) {
    std::vector<UIComponent*> found;
    for (const auto& child : container.children()) {
        if (auto* component = dynamic_cast<UIComponent*>(child.get())) {
            found.push_back(component);
        }
    }
    return found;
}

}  // namespace

double Group::measuredWidth() const {
    double widest = 0;
    for (const UIComponent* component : componentsOf(*this)) {
        widest = std::max(widest, component->explicitWidth().value_or(component->measuredWidth()));
    }
    return widest;
}

double Group::measuredHeight() const {
    double tallest = 0;
    for (const UIComponent* component : componentsOf(*this)) {
        tallest = std::max(tallest, component->explicitHeight().value_or(component->measuredHeight()));
    }
    return tallest;
}

double VGroup::measuredHeight() const {
    double total = 0;
    for (const UIComponent* component : componentsOf(*this)) {
        total += component->explicitHeight().value_or(component->measuredHeight());
    }
    return total;
}

void VGroup::updateDisplayList(double width, double height) {
    const std::vector<UIComponent*> components = componentsOf(*this);
    double total = 0;
    for (const UIComponent* component : components) {
        total += component->heightIn(height);
    }
    double y = 0;
    if (verticalAlign_ == VerticalAlign::middle) {
        y = (height - total) / 2;
    } else if (verticalAlign_ == VerticalAlign::bottom) {
        y = height - total;
    }
    for (UIComponent* component : components) {
        const double childWidth = component->widthIn(width);
        const double childHeight = component->heightIn(height);
        double x = 0;
        if (horizontalAlign_ == HorizontalAlign::center) {
            x = (width - childWidth) / 2;
        } else if (horizontalAlign_ == HorizontalAlign::right) {
            x = width - childWidth;
        }
        component->setX(x);
        component->setY(y);
        component->layout(childWidth, childHeight);
        y += childHeight;
    }
}

}  // namespace platform::ui
