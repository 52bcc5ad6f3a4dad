#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "games/utils/ChipArt.hpp"
#include "tablegames/silverdeal/gfx/IChipPile.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using games::utils::ChipArt;
using games::utils::ChipImages;

// One pile: the amount as a stack of chip images drawn into one bitmap 100 px tall, the largest chip
// at the bottom and each further one a chip spacing higher, with a money plaque under it. The bottom
// chip is centred on the pile's position. Neither the pile nor its children take taps.
//
// The chip set, the chip images and the chip rectangle are shared with the other piles; the pile owns
// its drawing and its plaque.
class ChipPileSpriteRenderer : public platform::display::Sprite, public IChipPile {
public:
    static constexpr std::string_view NAME = "ChipRenderer";
    static constexpr int DRAWING_HEIGHT = 100;

    using ChipSet = std::vector<std::int32_t>;

    // The chip set ascending; `maxHeight` is kept but the drawing is always 100 px tall.
    ChipPileSpriteRenderer(std::int32_t maxHeight, std::int32_t yOffset,
                           platform::display::Rectangle chipRect, std::shared_ptr<const ChipSet> chipSet,
                           std::shared_ptr<const ChipImages> chipImages);

    std::int32_t value() const override { return value_; }
    void setValue(std::int32_t value) override;
    double chipPileHeight() const override;
    const std::vector<std::int32_t>& chipValues() const override { return chipValues_; }
    std::int32_t numChips() const override { return static_cast<std::int32_t>(chipValues_.size()); }
    std::int32_t enqueueChip(std::int32_t amount) override;
    void dequeueChip() override;
    void clearChips() override;

    // Draws the amount again. Only the chips that lie at least partly inside the drawing are drawn
    // and listed, so no amount, however large, makes more than a drawing's worth of work.
    void render();
    const std::shared_ptr<platform::display::BitmapData>& buffer() const noexcept { return drawing_; }
    // Shows the bitmap as the drawing, placed as the pile's own.
    void setDrawBuffer(std::shared_ptr<platform::display::BitmapData> drawing);
    std::shared_ptr<platform::display::BitmapData> clone() const;
    const std::shared_ptr<platform::display::MovieClip>& plaque() const noexcept { return plaque_; }
    std::int32_t maxHeight() const noexcept { return maxHeight_; }

    void dispose();

private:
    // How many chips of the drawing can be seen at all.
    std::size_t visibleChips() const noexcept;
    // The number of chips the amount decomposes into, however many.
    std::int64_t decompositionCount(std::int64_t amount) const noexcept;
    void placeImage();
    void showPlaque();

    std::int32_t maxHeight_;
    std::int32_t spacing_;
    platform::display::Rectangle chipRect_;
    std::shared_ptr<const ChipSet> chipSet_;
    std::shared_ptr<const ChipImages> chipImages_;
    std::int32_t value_ = 0;
    std::vector<std::int32_t> chipValues_;
    std::int32_t chipCount_ = 0;
    std::deque<std::int32_t> queue_;
    std::shared_ptr<platform::display::BitmapData> drawing_;
    std::shared_ptr<platform::display::Bitmap> image_;
    std::shared_ptr<platform::display::MovieClip> plaque_;
    bool plaqueAdded_ = false;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
