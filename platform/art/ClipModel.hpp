#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ChildModel.hpp"
#include "platform/art/FrameModel.hpp"

namespace platform::art {

// A timeline: the children it can show and the keyframes that place them. A frame shows what its
// keyframe, the nearest at or before it, places; frames before the first keyframe show nothing.
struct ClipModel {
    std::string className;  // compiled class giving the clip behaviour; empty for none
    std::size_t frameCount = 1;
    std::vector<ChildModel> children{};
    std::vector<FrameModel> keyframes{};  // by rising index

    const ChildModel* findChild(std::string_view name) const;
    // The keyframe in force on a 1-based frame, or nullptr before the first or outside the clip.
    const FrameModel* keyframeAt(std::size_t frame) const;
    std::optional<std::size_t> frameOfLabel(std::string_view label) const;

    friend bool operator==(const ClipModel&, const ClipModel&) = default;
};

}  // namespace platform::art
