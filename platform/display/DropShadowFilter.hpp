#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BitmapFilter.hpp"

namespace platform::display {

// A blurred, tinted copy of the picture's alpha, moved by `distance` pixels along `angle` (degrees,
// clockwise from the x axis as y points down) and drawn under the picture. `inner` draws it inside
// the picture's edge instead; `knockout` leaves the picture out, keeping only the shadow where the
// picture is not (or, inner, where it is); `hideObject` shows the shadow alone.
class DropShadowFilter : public BitmapFilter {
public:
    DropShadowFilter() = default;
    DropShadowFilter(double distance, double angle, std::uint32_t color = 0, double alpha = 1,
                     double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                     bool inner = false, bool knockout = false, bool hideObject = false);

    std::unique_ptr<BitmapFilter> clone() const override;
    double reach() const override;

    double distance = 4;
    double angle = 45;
    // 0xRRGGBB.
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    // Box blur passes; 0 leaves the shadow sharp.
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

private:
    DropShadowFilter(const DropShadowFilter&) = default;
};

}  // namespace platform::display
