#include "platform/ui/RoundedRect.hpp"

namespace platform::ui {

void RoundedRect::setFill(std::uint32_t colour, double alpha) {
    colour_ = colour;
    alpha_ = alpha;
}

void RoundedRect::setRadius(double radiusX, double radiusY) {
    radiusX_ = radiusX;
    radiusY_ = radiusY;
}

void RoundedRect::updateDisplayList(double width, double height) {
    UIComponent::updateDisplayList(width, height);
    auto& drawing = graphics();
    drawing.clear();
    drawing.beginFill(colour_, alpha_);
    const double left = centred_ ? -width / 2 : 0;
    const double top = centred_ ? -height / 2 : 0;
    if (radiusX_ > 0 || radiusY_ > 0) {
        drawing.drawRoundRect(left, top, width, height, radiusX_ * 2, radiusY_ * 2);
    } else {
        drawing.drawRect(left, top, width, height);
    }
    drawing.endFill();
}

}  // namespace platform::ui
