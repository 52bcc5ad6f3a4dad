#pragma once

#include <memory>

#include "platform/display/BitmapData.hpp"

namespace sim::launcher {

// The desktop package's splash picture, drawn once at start: the house's name on the felt.
std::shared_ptr<platform::display::BitmapData> splashPicture();

}  // namespace sim::launcher
