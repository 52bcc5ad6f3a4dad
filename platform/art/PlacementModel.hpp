#pragma once

#include <string>

#include "platform/art/TransformModel.hpp"

namespace platform::art {

// A clip's child shown on a keyframe, by name, with its transform on that frame.
struct PlacementModel {
    std::string name;
    TransformModel transform;

    friend bool operator==(const PlacementModel&, const PlacementModel&) = default;
};

}  // namespace platform::art
