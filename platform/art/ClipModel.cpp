/*
 * Looks up children, keyframes and labels of a clip. Children and labels are scanned for the first
 * match, while keyframeAt needs the keyframes in rising order.
 */
#include "platform/art/ClipModel.hpp"

#include <algorithm>

namespace platform::art {

const ChildModel* ClipModel::findChild(std::string_view name) const {
    auto found = std::ranges::find(children, name, &ChildModel::name);
    return found == children.end() ? nullptr : &*found;
}

const FrameModel* ClipModel::keyframeAt(std::size_t frame) const {
    if (frame < 1 || frame > frameCount) {
        return nullptr;
    }
    // With keyframes at 3 and 8, frame 5 finds 8 and steps back to 3; frame 2 finds 3, the first,
    // and gives nullptr.
    auto after = std::ranges::upper_bound(keyframes, frame, {}, &FrameModel::index);
    return after == keyframes.begin() ? nullptr : &*std::prev(after);
}

std::optional<std::size_t> ClipModel::frameOfLabel(std::string_view label) const {
    auto found = std::ranges::find(keyframes, label, &FrameModel::label);
    // An empty label would otherwise match the first keyframe without one.
    if (label.empty() || found == keyframes.end()) {
        return std::nullopt;
    }
    return found->index;
}

}  // namespace platform::art
