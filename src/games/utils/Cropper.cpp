/*
 * Copies the centred part of a bitmap into a new one of the requested size.
 */
#include "games/utils/Cropper.hpp"

#include <cmath>

namespace brx::corvid::games::utils {

namespace {
constexpr std::uint32_t TRANSPARENT_BLACK = 0x00000000;
}  // namespace

std::shared_ptr<platform::display::BitmapData> Cropper::centerCrop(
    const platform::display::BitmapData& source, int width, int height, bool transparent) {
    auto cropped =
        std::make_shared<platform::display::BitmapData>(width, height, transparent, TRANSPARENT_BLACK);
    // Floor rounds down for negative values too: widths 5 and 2 give 1, while 2 and 5 give -2,
    // which starts the source at column 2 of the result.
    const double left = std::floor((source.width() - width) / 2.0);
    const double top = std::floor((source.height() - height) / 2.0);
    cropped->copyPixels(source, {left, top, static_cast<double>(width), static_cast<double>(height)}, {0, 0});
    return cropped;
}

}  // namespace brx::corvid::games::utils
