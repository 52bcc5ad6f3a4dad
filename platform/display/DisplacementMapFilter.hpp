#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.hpp"
#include "platform/display/BitmapFilter.hpp"
#include "platform/display/Point.hpp"

namespace platform::display {

// Which channel of the map drives a direction.
enum class BitmapDataChannel { red = 1, green = 2, blue = 4, alpha = 8 };

// What a pixel whose source lies outside the picture takes: `color` the filter's colour and alpha,
// `wrap` the pixel from the opposite side, `clamp` the nearest edge pixel, `ignore` its own pixel.
enum class DisplacementMapFilterMode { wrap, clamp, ignore, color };

// Moves each pixel by the map: the pixel at (x, y) takes the picture's pixel at
// (x + (cx − 128) × scaleX / 256, y + (cy − 128) × scaleY / 256), cx and cy being the chosen channels
// of the map at (x − mapPoint.x, y − mapPoint.y), or 128 (no move) where the map does not reach.
// The map is shared, not copied: the filter sees later changes to it.
class DisplacementMapFilter : public BitmapFilter {
public:
    DisplacementMapFilter() = default;
    DisplacementMapFilter(std::shared_ptr<const BitmapData> mapBitmap, Point mapPoint,
                          BitmapDataChannel componentX, BitmapDataChannel componentY, double scaleX,
                          double scaleY, DisplacementMapFilterMode mode = DisplacementMapFilterMode::wrap,
                          std::uint32_t color = 0, double alpha = 0);

    std::unique_ptr<BitmapFilter> clone() const override;
    double reach() const override;

    std::shared_ptr<const BitmapData> mapBitmap;
    Point mapPoint;
    BitmapDataChannel componentX = BitmapDataChannel::red;
    BitmapDataChannel componentY = BitmapDataChannel::red;
    double scaleX = 0;
    double scaleY = 0;
    DisplacementMapFilterMode mode = DisplacementMapFilterMode::wrap;
    // 0xRRGGBB and 0..1, for the `color` mode.
    std::uint32_t color = 0;
    double alpha = 0;

private:
    DisplacementMapFilter(const DisplacementMapFilter&) = default;
};

}  // namespace platform::display
