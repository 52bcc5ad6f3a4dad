#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/UIComponent.hpp"

namespace platform::ui {

// A rectangle filled with one colour, its corners rounded by an ellipse of radiusX by radiusY
// (0: square). Drawn from its top left, or centred on its own origin.
class RoundedRect : public UIComponent {
public:
    static std::shared_ptr<RoundedRect> create() { return std::make_shared<RoundedRect>(); }

    void setFill(std::uint32_t colour, double alpha = 1);
    std::uint32_t fillColour() const noexcept { return colour_; }
    double fillAlpha() const noexcept { return alpha_; }
    void setRadius(double radiusX, double radiusY);
    double radiusX() const noexcept { return radiusX_; }
    double radiusY() const noexcept { return radiusY_; }
    void setCentredOnOrigin(bool centred) { centred_ = centred; }

    double originInsetX(double width) const override { return centred_ ? width / 2 : 0; }
    double originInsetY(double height) const override { return centred_ ? height / 2 : 0; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    std::uint32_t colour_ = 0;
    double alpha_ = 1;
    double radiusX_ = 0;
    double radiusY_ = 0;
    bool centred_ = false;
};

}  // namespace platform::ui
