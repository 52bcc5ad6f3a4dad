/*
 * Holds the settings of a displacement filter, copies them and tells how far it can move pixels;
 * no pixel is touched here.
 */
#include "platform/display/DisplacementMapFilter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::display {

DisplacementMapFilter::DisplacementMapFilter(std::shared_ptr<const BitmapData> mapBitmap, Point mapPoint,
                                             BitmapDataChannel componentX, BitmapDataChannel componentY,
                                             double scaleX, double scaleY, DisplacementMapFilterMode mode,
                                             std::uint32_t color, double alpha)
    : mapBitmap(std::move(mapBitmap)),
      mapPoint(mapPoint),
      componentX(componentX),
      componentY(componentY),
      scaleX(scaleX),
      scaleY(scaleY),
      mode(mode),
      color(color),
      alpha(alpha) {}

std::unique_ptr<BitmapFilter> DisplacementMapFilter::clone() const {
    // The copy constructor is private, so std::make_unique could not call it. The copy shares the
    // map.
    return std::unique_ptr<BitmapFilter>(new DisplacementMapFilter(*this));
}

// The larger scale serves both axes and its sign does not matter: scales 40 and -10 give 40 / 2 +
// 1 = 21.
double DisplacementMapFilter::reach() const {
    // A channel moves a pixel by at most 128 / 256 of the scale.
    return std::max(std::abs(scaleX), std::abs(scaleY)) / 2 + 1;
}

}  // namespace platform::display
