#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.hpp"

namespace brx::corvid::games::components::chips {

// Chip values in minor units, ascending.
using ChipSet = std::vector<std::int32_t>;
// Chip images by chip value.
using ChipImages = std::map<std::int32_t, std::shared_ptr<platform::display::BitmapData>>;

}  // namespace brx::corvid::games::components::chips
