/*
 * Finds entries by node address in one map per kind and stamps them with the draw count, which
 * nextDraw() advances and sweeps by.
 */
#include "platform/render/PictureCache.hpp"

#include <iterator>

namespace platform::render {

namespace {

constexpr std::uint64_t SWEEP_EVERY = 64;
constexpr std::uint64_t IDLE_DRAWS = 256;

}  // namespace

PictureCache::Entry& PictureCache::entry(Kind kind, const display::DisplayObject& node,
                                         const std::shared_ptr<const display::DisplayObject>& alive) {
    Entry& found = of(kind)[&node];
    // A dead node's pointer locks to null, which differs from a live node's, so pictures left at a
    // reused address are dropped here.
    if (found.node.lock() != alive) {
        found = Entry{};
        found.node = alive;
    }
    found.used = draws_;
    return found;
}

void PictureCache::nextDraw() {
    if (++draws_ % SWEEP_EVERY != 0) {
        return;
    }
    std::erase_if(pictures_, [this](const auto& item) {
        const auto node = item.second.node.lock();
        // An entry last used at draw 10 is idle from draw 267, so the sweep at draw 320 drops it.
        return !node || !node->cacheAsBitmap() || item.second.used + IDLE_DRAWS < draws_;
    });
    for (Entries* entries : {&bitmaps_, &uncut_}) {
        std::erase_if(*entries, [this](const auto& item) {
            return item.second.node.expired() || item.second.used + IDLE_DRAWS < draws_;
        });
    }
}

PictureCache::Entries& PictureCache::of(Kind kind) noexcept {
    switch (kind) {
        case Kind::picture:
            return pictures_;
        case Kind::scaledBitmap:
            return bitmaps_;
        case Kind::uncut:
            break;
    }
    return uncut_;
}

}  // namespace platform::render
