#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/components/chips/ChipImages.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"

namespace brx::corvid::games::roulette::rendering {

// Pile pictures drawn once at start, so that most felt piles are put down by one pixel copy: entry k
// holds the pile of (k + 1) x 100, its chips largest first from the bottom, each a chip step higher,
// in a transparent bitmap as wide as a chip and as tall as the pile. An amount whose chips are none
// has no entry picture.
class ChipPileRenderCache {
public:
    using ChipSet = games::components::chips::ChipSet;
    using ChipImages = games::components::chips::ChipImages;

    // Only bitmap chips at scale 1 are drawn here; the vector flag and the scale are kept.
    ChipPileRenderCache(std::int32_t cacheSize, platform::display::Rectangle chipRect,
                        std::int32_t chipYOffset, std::shared_ptr<const ChipSet> chipSet,
                        std::shared_ptr<const ChipImages> chipGraphics, bool vector = false,
                        double scale = 1);
    ChipPileRenderCache(const ChipPileRenderCache&) = delete;
    ChipPileRenderCache& operator=(const ChipPileRenderCache&) = delete;

    // Draws the entries.
    void create();
    std::int32_t cacheSize() const noexcept { return cacheSize_; }
    // Null where the entry's chips are none.
    const std::vector<std::shared_ptr<platform::display::BitmapData>>& bimtapCache() const noexcept {
        return bitmapCache_;
    }
    const std::vector<std::vector<std::int32_t>>& chipCollections() const noexcept {
        return chipCollections_;
    }
    // What every pile drawing beside the cache uses; none once disposed.
    const std::shared_ptr<const ChipSet>& chipSet() const noexcept { return chipSet_; }
    const std::shared_ptr<const ChipImages>& chipGraphics() const noexcept { return chipGraphics_; }
    bool vector() const noexcept { return vector_; }
    double scale() const noexcept { return scale_; }
    // Releases every entry; a second call finds nothing.
    void dispose() noexcept;

private:
    std::shared_ptr<platform::display::BitmapData> drawEntry(const std::vector<std::int32_t>& chips) const;

    std::vector<std::shared_ptr<platform::display::BitmapData>> bitmapCache_;
    std::int32_t cacheSize_;
    std::shared_ptr<const ChipSet> chipSet_;
    std::shared_ptr<const ChipImages> chipGraphics_;
    std::vector<std::vector<std::int32_t>> chipCollections_;
    std::int32_t pos_ = 0;
    platform::display::Rectangle chipRect_;
    std::int32_t chipYOffset_;
    bool vector_;
    double scale_;
};

}  // namespace brx::corvid::games::roulette::rendering
