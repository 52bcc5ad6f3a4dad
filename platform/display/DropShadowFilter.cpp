/*
 * Carries the settings of a drop shadow and works out how far it may paint beyond the picture.
 */
#include "platform/display/DropShadowFilter.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

DropShadowFilter::DropShadowFilter(double distance, double angle, std::uint32_t color, double alpha,
                                   double blurX, double blurY, double strength, int quality, bool inner,
                                   bool knockout, bool hideObject)
    : distance(distance),
      angle(angle),
      color(color),
      alpha(alpha),
      blurX(blurX),
      blurY(blurY),
      strength(strength),
      quality(quality),
      inner(inner),
      knockout(knockout),
      hideObject(hideObject) {}

std::unique_ptr<BitmapFilter> DropShadowFilter::clone() const {
    // The copy constructor is private, so std::make_unique could not call it; only a member can.
    return std::unique_ptr<BitmapFilter>(new DropShadowFilter(*this));
}

double DropShadowFilter::reach() const {
    // Each box pass widens by its radius; the shadow sits `distance` away.
    const double radius = std::max(0, static_cast<int>(std::max(blurX, blurY)) / 2);
    // With the defaults this gives 4 + 1 * 2 + 1 = 7; a negative quality adds no blur.
    return std::abs(distance) + std::max(quality, 0) * radius + 1;
}

}  // namespace platform::display
