#pragma once

#include <memory>

#include "platform/display/BitmapData.hpp"

namespace brx::corvid::games::utils {

class Cropper {
public:
    Cropper() = delete;

    // A new bitmap of that size holding the middle of the source, the half pixel of an odd difference
    // falling to the top left. Where the source is smaller, the rest stays transparent black (black
    // when not transparent).
    static std::shared_ptr<platform::display::BitmapData> centerCrop(
        const platform::display::BitmapData& source, int width, int height, bool transparent = false);
};

}  // namespace brx::corvid::games::utils
