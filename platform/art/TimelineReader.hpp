#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/art/ClipModel.hpp"
#include "platform/art/ElementReader.hpp"
#include "platform/art/SpriteModel.hpp"
#include "platform/art/SymbolIndex.hpp"

namespace platform::art::detail {

// Reads the containers of a package: clips, sprites and the main timeline, with their children.
class TimelineReader {
public:
    explicit TimelineReader(const SymbolIndex& symbols) : symbols_(symbols) {}

    ClipModel readClip(const ElementReader& clip) const;
    ClipModel readMainTimeline(const ElementReader& timeline) const;
    SpriteModel readSprite(const ElementReader& sprite) const;

private:
    ClipModel readTimeline(const ElementReader& timeline) const;
    ChildModel readChild(const ElementReader& child) const;
    // A clip's children by name, for its placements.
    using ChildrenByName = std::map<std::string_view, const ChildModel*>;
    std::vector<FrameModel> readFrames(const std::vector<ElementReader>& frames, const ClipModel& clip,
                                       const ChildrenByName& children) const;
    FrameModel readFrame(const ElementReader& frame, const ClipModel& clip, const ChildrenByName& children) const;

    const SymbolIndex& symbols_;
};

}  // namespace platform::art::detail
