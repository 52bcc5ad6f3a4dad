#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "games/components/chips/ChipImages.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"

namespace brx::corvid::games::components::chips {

// A pile that stands as a display node of its own: the amount as a stack of chip images drawn into
// one bitmap 100 px tall, the largest chip at the bottom and each further one a chip step higher,
// the bottom chip centred on the node's origin. With a plaque clip (a text field "value" over a
// "back") the amount is also written under the chips; without one the pile shows chips only.
// Neither the pile nor its children take taps.
//
// The chip set, the chip images and the chip rectangle are shared with the other piles; the pile owns
// its drawing and its plaque.
class ChipPileSpriteRenderer : public platform::display::Sprite {
public:
    static constexpr std::string_view NAME = "ChipRenderer";
    static constexpr std::string_view CONTAINER_NAME = "Container";
    static constexpr int DRAWING_HEIGHT = 100;

    // The chip set ascending; `maxHeight` is kept but the drawing is always 100 px tall.
    ChipPileSpriteRenderer(std::int32_t maxHeight, std::int32_t yOffset,
                           platform::display::Rectangle chipRect, std::shared_ptr<const ChipSet> chipSet,
                           std::shared_ptr<const ChipImages> chipImages,
                           std::shared_ptr<platform::display::MovieClip> plaque = nullptr);

    std::int32_t chipValue() const noexcept { return value_; }
    // Stores the amount and draws the pile again.
    void setChipValue(std::int32_t value);
    // The chips of the last drawing times the chip step (the chip's own height not counted).
    double chipPileHeight() const;
    // The chips of the last drawing, largest first.
    const std::vector<std::int32_t>& chipValues() const noexcept { return chipValues_; }
    std::int32_t numChips() const noexcept { return static_cast<std::int32_t>(chipValues_.size()); }
    // Queues an amount in flight and returns the height of the pile with every queued amount.
    std::int32_t enqueueChip(std::int32_t amount);
    // Adds the oldest queued amount and draws; the last one raises QUEUE_RENDER_COMPLETE.
    void dequeueChip();
    // Clears the drawing to transparent and the amount to 0; nothing before the first drawing.
    void clearChips();

    // Draws the amount again. Only the chips that lie at least partly inside the drawing are drawn
    // and listed, so no amount, however large, makes more than a drawing's worth of work.
    void render();
    const std::shared_ptr<platform::display::BitmapData>& buffer() const noexcept { return drawing_; }
    // Shows the bitmap as the drawing, placed as the pile's own.
    void setBuffer(std::shared_ptr<platform::display::BitmapData> drawing);
    std::shared_ptr<platform::display::BitmapData> clone() const;
    const std::shared_ptr<platform::display::MovieClip>& plaque() const noexcept { return plaque_; }
    std::int32_t maxHeight() const noexcept { return maxHeight_; }

    // Frees the drawing and takes the picture and the plaque off the pile.
    void dispose();

private:
    // How many chips of the drawing can be seen at all.
    std::size_t visibleChips() const noexcept;
    void placeImage();
    void showPlaque();

    std::int32_t maxHeight_;
    std::int32_t spacing_;
    platform::display::Rectangle chipRect_;
    std::shared_ptr<const ChipSet> chipSet_;
    std::shared_ptr<const ChipImages> chipImages_;
    std::int32_t value_ = 0;
    std::vector<std::int32_t> chipValues_;
    std::deque<std::int32_t> queue_;
    std::shared_ptr<platform::display::BitmapData> drawing_;
    std::shared_ptr<platform::display::Bitmap> image_;
    std::shared_ptr<platform::display::MovieClip> plaque_;
    bool plaqueAdded_ = false;
};

}  // namespace brx::corvid::games::components::chips
