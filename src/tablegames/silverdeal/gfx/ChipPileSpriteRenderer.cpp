/*
 * Draws an amount of money as a stack of chips with a plaque. Setting the value redraws the whole
 * pile: the amount is split greedily from the largest chip down, each chip is copied into one
 * bitmap, and the plaque is then updated. Amounts can also wait in a queue; each dequeueChip moves
 * one into the value, and an event follows when the queue runs empty.
 */
#include "tablegames/silverdeal/gfx/ChipPileSpriteRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "games/components/Assets.hpp"
#include "games/utils/StringFormatting.hpp"
#include "platform/display/TextField.hpp"
#include "tablegames/silverdeal/events/ChipPileEvent.hpp"
#include "tablegames/silverdeal/utils/DisposeUtility.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::Point;
using platform::display::Rectangle;
using platform::display::TextField;

ChipPileSpriteRenderer::ChipPileSpriteRenderer(std::int32_t maxHeight, std::int32_t yOffset,
                                               Rectangle chipRect, std::shared_ptr<const ChipSet> chipSet,
                                               std::shared_ptr<const ChipImages> chipImages)
    : maxHeight_(maxHeight),
      spacing_(yOffset),
      chipRect_(chipRect),
      chipSet_(chipSet ? std::move(chipSet) : std::make_shared<const ChipSet>()),
      chipImages_(chipImages ? std::move(chipImages) : std::make_shared<const ChipImages>()),
      plaque_(games::components::Assets::getClip("ChipPlaque")) {
    setName(std::string(NAME));
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ChipPileSpriteRenderer::setValue(std::int32_t value) {
    value_ = value;
    render();
}

// Counts the chips drawn, not those the amount would need, and leaves out the height of a chip
// itself: 3 chips at spacing 5 give 15.
double ChipPileSpriteRenderer::chipPileHeight() const {
    return static_cast<double>(chipCount_) * spacing_;
}

std::size_t ChipPileSpriteRenderer::visibleChips() const noexcept {
    // Chip k lies at 100 - chip height - spacing * k; it is seen while any of it is inside the drawing.
    if (spacing_ > 0) {
        // Rounds up, because a chip that is partly inside still counts: spacing 5 gives 20 chips,
        // and spacing 6 gives 17, the last one with its lower edge at 100 - 96 = 4.
        return static_cast<std::size_t>((DRAWING_HEIGHT + spacing_ - 1) / spacing_);
    }
    if (spacing_ < 0) {
        // A negative spacing stacks downwards, so a chip leaves the drawing after its own height:
        // height 40 and spacing -6 give 6.67, so 7 chips.
        return static_cast<std::size_t>(std::ceil(chipRect_.height / -spacing_));
    }
    // With no spacing all chips lie on one spot and none ever leaves the drawing, so a fixed bound
    // keeps render's loop short.
    return DRAWING_HEIGHT;
}

// With chips 5, 25 and 100, an amount of 132 counts 1 + 1 + 1 = 3, and the remaining 2 is not
// counted. It divides instead of looping per chip, so large amounts cost no more. Unlike render,
// it ignores missing images and the room in the drawing.
std::int64_t ChipPileSpriteRenderer::decompositionCount(std::int64_t amount) const noexcept {
    std::int64_t count = 0;
    for (auto chip = chipSet_->rbegin(); chip != chipSet_->rend(); ++chip) {
        if (*chip > 0 && amount >= *chip) {
            count += amount / *chip;
            amount %= *chip;
        }
    }
    return count;
}

void ChipPileSpriteRenderer::placeImage() {
    image_->setX(-chipRect_.width / 2);
    // The bottom chip's top edge is at 100 - height in the bitmap. For a height of 40 the image
    // sits at y -80, so that chip spans -20 to 20, centred on the pile's origin.
    image_->setY(-DRAWING_HEIGHT + chipRect_.height / 2);
}

void ChipPileSpriteRenderer::render() {
    std::int64_t remaining = value_;
    chipValues_.clear();
    if (!drawing_) {
        setDrawBuffer(std::make_shared<BitmapData>(static_cast<int>(chipRect_.width) + 2, DRAWING_HEIGHT,
                                                   true, 0x00000000));
    }
    drawing_->lock();
    drawing_->fillRect({0, 0, chipRect_.width, DRAWING_HEIGHT}, 0x00000000);
    chipCount_ = 0;
    const std::size_t room = visibleChips();
    for (auto chip = chipSet_->rbegin(); chip != chipSet_->rend() && chipValues_.size() < room; ++chip) {
        const auto image = chipImages_->find(*chip);
        // A chip without an image is passed over, and smaller chips make up its amount. A value of
        // 0 would never reduce the remainder and would fill the whole room.
        if (*chip <= 0 || image == chipImages_->end() || !image->second) {
            continue;
        }
        while (remaining >= *chip && chipValues_.size() < room) {
            chipValues_.push_back(*chip);
            // With chips 5, 25 and 100, height 40 and spacing 5, an amount of 130 draws 100 at y
            // 60, 25 at 55 and 5 at 50. Later chips are blended over earlier ones, which is why
            // the largest must come first. What is too small for any chip is not drawn, but the
            // plaque still shows the full value.
            const double y = DRAWING_HEIGHT - chipRect_.height -
                             static_cast<double>(spacing_) * static_cast<double>(chipValues_.size() - 1);
            drawing_->copyPixels(*image->second, chipRect_, Point{0, y}, true);
            remaining -= *chip;
            ++chipCount_;
        }
    }
    drawing_->unlock();
    showPlaque();
}

void ChipPileSpriteRenderer::showPlaque() {
    const auto field = std::dynamic_pointer_cast<TextField>(plaque_->getChildByName("value"));
    const auto back = plaque_->getChildByName("back");
    // The shifts below are relative to the field's current position, so they must happen once;
    // repeated on each render, they would push the text further away every time.
    if (!plaqueAdded_) {
        addChild(plaque_);
        plaqueAdded_ = true;
        if (field) {
            field->setAutoSize(platform::display::TextFieldAutoSize::left);
            field->setY(field->y() + 20);
            field->setX(field->x() - chipRect_.width / 2);
        }
    }
    if (value_ == 0) {
        plaque_->setVisible(false);
        return;
    }
    plaque_->setVisible(true);
    if (field) {
        // The text has to be set before the back is sized, because the field grows with its text,
        // and the plaque is centred last, from its final width. A field of 40 by 18 gets a back of
        // 42 by 13.
        field->setText(games::utils::StringFormatting::formatAsCredits(value_));
        if (back) {
            back->setWidth(field->width() + 2);
            back->setHeight(std::max(0.0, field->height() - 5));
            back->setX(field->x() - 1);
            back->setY(field->y() + 1);
        }
    }
    plaque_->setX(chipRect_.width / 2 - plaque_->width() / 2);
}

void ChipPileSpriteRenderer::setDrawBuffer(std::shared_ptr<BitmapData> drawing) {
    if (image_) {
        removeChild(image_);
    }
    drawing_ = std::move(drawing);
    image_ = platform::display::Bitmap::create(drawing_, platform::display::PixelSnapping::automatic, true);
    placeImage();
    // Index 0 keeps the drawing behind the plaque, also when the bitmap is exchanged later.
    addChildAt(image_, 0);
}

std::shared_ptr<BitmapData> ChipPileSpriteRenderer::clone() const {
    return drawing_ ? std::shared_ptr<BitmapData>(drawing_->clone()) : nullptr;
}

// Returns how far above the bottom chip the top one will lie once all queued amounts are in. With
// value 100, 25 already queued and 5 added, the total of 130 needs 3 chips, so spacing 5 gives 10.
std::int32_t ChipPileSpriteRenderer::enqueueChip(std::int32_t amount) {
    queue_.push_back(amount);
    const std::int64_t total =
        std::accumulate(queue_.begin(), queue_.end(), static_cast<std::int64_t>(value_));
    const std::int64_t height = (decompositionCount(total) - 1) * spacing_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(height, INT32_MIN, INT32_MAX));
}

void ChipPileSpriteRenderer::dequeueChip() {
    if (queue_.empty()) {
        return;
    }
    const std::int64_t sum = static_cast<std::int64_t>(value_) + queue_.front();
    // The amount leaves the queue before the redraw and the event, so a listener may enqueue again
    // without it being counted twice.
    queue_.pop_front();
    setValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
    if (queue_.empty()) {
        events::ChipPileEvent done(events::ChipPileEvent::QUEUE_RENDER_COMPLETE, false, false, value_);
        dispatchEvent(done);
    }
}

void ChipPileSpriteRenderer::clearChips() {
    // Before the first render there is no bitmap and the value is still 0, so there is nothing to
    // clear.
    if (!drawing_) {
        return;
    }
    drawing_->fillRect(drawing_->rect(), 0x00000000);
    value_ = 0;
}

// The chip images and the chip set are left alone, since other piles use them. The queue is
// emptied without an event.
void ChipPileSpriteRenderer::dispose() {
    queue_.clear();
    utils::DisposeUtility::cleanBmpData(drawing_);
    utils::DisposeUtility::cleanContainer(plaque_);
    if (image_) {
        removeChild(image_);
    }
    drawing_.reset();
    image_.reset();
}

}  // namespace brx::corvid::tablegames::silverdeal::gfx
