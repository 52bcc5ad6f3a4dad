#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/display/DirtyTracker.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Matrix.hpp"

namespace platform::render {

// Pictures a rasteriser keeps between draws, one of each kind per node: a cached node's picture, a
// scaled bitmap's copy, and a node's own drawing drawn whole where a clip cut it. An entry belongs to a node
// as long as the node lives; a new node made at a dead one's address starts with an empty entry.
class PictureCache {
public:
    enum class Kind : std::uint8_t { picture, scaledBitmap, uncut };

    struct SurfaceDeleter {
        void operator()(cairo_surface_t* surface) const noexcept { cairo_surface_destroy(surface); }
    };
    using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

    // What a kept picture was drawn from, and where it goes.
    struct Entry {
        std::weak_ptr<const display::DisplayObject> node;
        // The node's tree stamp, or the bitmap's revision.
        std::uint64_t stamp = 0;
        const void* source = nullptr;
        // The device matrix the picture was drawn under, its translation left out or cut to a pixel.
        display::Matrix key;
        display::Matrix maskPlacement;
        bool smoothing = false;
        // Null while the entry only remembers how the node was last drawn.
        Surface surface;
        // The picture's top left, from the whole pixel the node's origin is placed on, and its size.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::uint64_t used = 0;
        // A cached node's picture: what changed in its subtree since it was drawn, and whether it is
        // kept whole (filters read around what they write) rather than only where it shows.
        std::unique_ptr<display::DirtyTracker> tracker;
        bool whole = false;
    };

    // The node's entry of that kind, marked used by this draw.
    Entry& entry(Kind kind, const display::DisplayObject& node,
                 const std::shared_ptr<const display::DisplayObject>& alive);
    // Counts a draw; every so often drops the entries of dead nodes, of nodes no longer cached, and
    // pictures no draw has used for a while (such as those of layers covered by others).
    void nextDraw();

private:
    using Entries = std::unordered_map<const display::DisplayObject*, Entry>;

    Entries& of(Kind kind) noexcept;

    Entries pictures_;
    Entries bitmaps_;
    Entries uncut_;
    std::uint64_t draws_ = 0;
};

}  // namespace platform::render
