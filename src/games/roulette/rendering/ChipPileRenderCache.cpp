/*
 * Draws a picture for each multiple of 100 up to cacheSize_ and keeps it beside the list of chips
 * it shows. create() breaks each amount into chips and has drawEntry() paint them; until it runs,
 * both lists are empty although cacheSize_ is already set. ChipPileRenderer compares its own chips
 * with the stored list before it copies a picture. dispose() frees the pictures and sets the size
 * to 0.
 */
#include "games/roulette/rendering/ChipPileRenderCache.hpp"

#include <algorithm>

#include "games/components/chips/ChipDecomposition.hpp"

namespace brx::corvid::games::roulette::rendering {

using games::components::chips::ChipDecomposition;
using platform::display::BitmapData;
using platform::display::Point;

ChipPileRenderCache::ChipPileRenderCache(std::int32_t cacheSize, platform::display::Rectangle chipRect,
                                         std::int32_t chipYOffset, std::shared_ptr<const ChipSet> chipSet,
                                         std::shared_ptr<const ChipImages> chipGraphics, bool vector,
                                         double scale)
    : cacheSize_(std::max(0, cacheSize)),
      chipSet_(chipSet ? std::move(chipSet) : std::make_shared<const ChipSet>()),
      chipGraphics_(chipGraphics ? std::move(chipGraphics) : std::make_shared<const ChipImages>()),
      chipRect_(chipRect),
      chipYOffset_(chipYOffset),
      vector_(vector),
      scale_(scale) {}

void ChipPileRenderCache::create() {
    bitmapCache_.assign(static_cast<std::size_t>(cacheSize_), nullptr);
    chipCollections_.assign(static_cast<std::size_t>(cacheSize_), {});
    for (pos_ = 0; pos_ < cacheSize_; ++pos_) {
        const auto at = static_cast<std::size_t>(pos_);
        // Position 0 is 100 and position 4 is 500. ChipPileRenderer::render() finds the entry
        // again as value / 100 - 1, so the two formulas must change together.
        chipCollections_[at] =
            ChipDecomposition::decompose(static_cast<std::int64_t>(pos_ + 1) * 100, *chipSet_);
        bitmapCache_[at] = drawEntry(chipCollections_[at]);
    }
}

std::shared_ptr<BitmapData> ChipPileRenderCache::drawEntry(const std::vector<std::int32_t>& chips) const {
    const auto width = static_cast<std::int64_t>(chipRect_.width);
    const auto chipHeight = static_cast<std::int64_t>(chipRect_.height);
    // Three chips 30 high with a step of 5 need 30 + 5 * 2 = 40 rows.
    const std::int64_t height =
        chipHeight + static_cast<std::int64_t>(chipYOffset_) * (static_cast<std::int64_t>(chips.size()) - 1);
    // The entry also stays null for a size outside what a bitmap may have, and the renderer then
    // stacks that pile itself.
    if (chips.empty() || width < 1 || height < 1 || width > BitmapData::MAX_SIDE ||
        height > BitmapData::MAX_SIDE) {
        return nullptr;
    }
    auto entry =
        std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height), true, 0x00000000);
    entry->lock();
    for (std::size_t j = 0; j < chips.size(); ++j) {
        const auto image = chipGraphics_->find(chips[j]);
        if (image == chipGraphics_->end() || !image->second) {
            continue;
        }
        // With 40 rows, chips 30 high and a step of 5, the chips' tops are at 10, 5 and 0. A chip
        // without an image is skipped but keeps its step, as in ChipPileRenderer::stack().
        const double y = static_cast<double>(height - chipHeight) -
                         static_cast<double>(chipYOffset_) * static_cast<double>(j);
        entry->copyPixels(*image->second, chipRect_, Point{0, y}, true);
    }
    entry->unlock();
    return entry;
}

void ChipPileRenderCache::dispose() noexcept {
    for (const auto& entry : bitmapCache_) {
        if (entry) {
            entry->dispose();
        }
    }
    bitmapCache_.clear();
    chipCollections_.clear();
    chipSet_.reset();
    chipGraphics_.reset();
    // A size of 0 makes renderers that still hold this cache pass it over, and keeps a later
    // create() from using the released chip set.
    cacheSize_ = 0;
}

}  // namespace brx::corvid::games::roulette::rendering
