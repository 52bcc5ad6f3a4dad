#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"

namespace brx::corvid::games::dataTypes {

// One named layer of the game container, as it was when it was added.
struct LayerInformation {
    std::string name;
    bool cacheAsBitmap = false;
    // The child index the layer took in the game container.
    std::int32_t layerPosition = -1;
    std::shared_ptr<platform::display::DisplayObject> display;
};

}  // namespace brx::corvid::games::dataTypes
