#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/art/PlacementModel.hpp"

namespace platform::art {

// A keyframe: the children shown from this frame until the next keyframe, bottom first. A child
// placed on consecutive keyframes is the same child, moved.
struct FrameModel {
    std::size_t index = 1;  // 1-based, as frames are numbered in a timeline
    std::string label;      // empty when the frame has none
    std::vector<PlacementModel> placements{};

    friend bool operator==(const FrameModel&, const FrameModel&) = default;
};

}  // namespace platform::art
