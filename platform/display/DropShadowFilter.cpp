#include "platform/display/DropShadowFilter.hpp"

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
    return std::unique_ptr<BitmapFilter>(new DropShadowFilter(*this));
}

}  // namespace platform::display
