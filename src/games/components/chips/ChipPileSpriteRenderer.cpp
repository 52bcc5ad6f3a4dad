/*
 * Turns an amount into a stack of chips drawn in one bitmap and, with a plaque, into text.
 * setChipValue() stores the amount and calls render(), which makes the bitmap if there is none,
 * lists the chips that fit, copies their images from the bottom up and then updates the plaque.
 * Amounts in flight wait in a queue: enqueueChip() only predicts a height, and dequeueChip() moves
 * the oldest amount into the shown value.
 */
#include "games/components/chips/ChipPileSpriteRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "games/components/chips/ChipDecomposition.hpp"
#include "games/events/ChipPileEvent.hpp"
#include "games/utils/StringFormatting.hpp"
#include "platform/display/TextField.hpp"

namespace brx::corvid::games::components::chips {

using platform::display::BitmapData;
using platform::display::Point;
using platform::display::Rectangle;
using platform::display::TextField;

ChipPileSpriteRenderer::ChipPileSpriteRenderer(std::int32_t maxHeight, std::int32_t yOffset,
                                               Rectangle chipRect, std::shared_ptr<const ChipSet> chipSet,
                                               std::shared_ptr<const ChipImages> chipImages,
                                               std::shared_ptr<platform::display::MovieClip> plaque)
    : maxHeight_(maxHeight),
      spacing_(yOffset),
      chipRect_(chipRect),
      chipSet_(chipSet ? std::move(chipSet) : std::make_shared<const ChipSet>()),
      chipImages_(chipImages ? std::move(chipImages) : std::make_shared<const ChipImages>()),
      plaque_(std::move(plaque)) {
    setName(std::string(NAME));
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ChipPileSpriteRenderer::setChipValue(std::int32_t value) {
    value_ = value;
    render();
}

double ChipPileSpriteRenderer::chipPileHeight() const {
    return static_cast<double>(chipValues_.size()) * spacing_;
}

std::size_t ChipPileSpriteRenderer::visibleChips() const noexcept {
    // Chip k lies at 100 - chip height - step * k; it is seen while any of it is inside the drawing.
    if (spacing_ > 0) {
        // Division rounded up: a step of 6 gives 105 / 6 = 17 chips. The last, k = 16, has its
        // lower edge 4 px below the top of the drawing; the next would lie outside.
        return static_cast<std::size_t>((DRAWING_HEIGHT + spacing_ - 1) / spacing_);
    }
    if (spacing_ < 0) {
        // A negative step grows the pile downwards, out through the bottom edge: chip height 40
        // and step -15 give 3 chips, shifted by 0, 15 and 30 px.
        return static_cast<std::size_t>(std::ceil(chipRect_.height / -spacing_));
    }
    // With no step the chips all lie on one spot, so position sets no bound and this number caps
    // the list instead.
    return DRAWING_HEIGHT;
}

void ChipPileSpriteRenderer::placeImage() {
    image_->setX(-chipRect_.width * 0.5);
    // For a chip height of 40, the bottom chip's middle is at 80 in the bitmap and y is -80, which
    // brings it to 0.
    image_->setY(-DRAWING_HEIGHT + chipRect_.height * 0.5);
}

void ChipPileSpriteRenderer::render() {
    if (!drawing_) {
        setBuffer(std::make_shared<BitmapData>(std::max(1, static_cast<int>(chipRect_.width)), DRAWING_HEIGHT,
                                               true, 0x00000000));
    }
    ChipDecomposition::decompose(value_, *chipSet_, chipValues_, visibleChips());
    drawing_->lock();
    drawing_->fillRect({0, 0, chipRect_.width, DRAWING_HEIGHT}, 0x00000000);
    for (std::size_t k = 0; k < chipValues_.size(); ++k) {
        const auto image = chipImages_->find(chipValues_[k]);
        if (image == chipImages_->end() || !image->second) {
            // A chip without an image leaves a gap: k still advances, so the chips above keep
            // their places.
            continue;
        }
        const double y =
            DRAWING_HEIGHT - chipRect_.height - static_cast<double>(spacing_) * static_cast<double>(k);
        drawing_->copyPixels(*image->second, chipRect_, Point{0, y}, true);
    }
    image_->setSmoothing(true);
    drawing_->unlock();
    showPlaque();
}

void ChipPileSpriteRenderer::showPlaque() {
    if (!plaque_) {
        return;
    }
    const auto field = std::dynamic_pointer_cast<TextField>(plaque_->getChildByName("value"));
    const auto back = plaque_->getChildByName("back");
    // The shifts below add to the field's current position, so they must run once; repeated at
    // each render, the text would wander off.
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
        field->setText(games::utils::StringFormatting::formatAsCredits(value_));
        // The back takes its size and place from the field, so this follows setText().
        if (back) {
            back->setWidth(field->width() + 2);
            back->setHeight(std::max(0.0, field->height() - 5));
            back->setX(field->x() - 1);
            back->setY(field->y() + 1);
        }
    }
    // Comes last because the plaque's width is read after its text and back have changed.
    plaque_->setX(chipRect_.width / 2 - plaque_->width() / 2);
}

void ChipPileSpriteRenderer::setBuffer(std::shared_ptr<BitmapData> drawing) {
    if (image_) {
        removeChild(image_);
    }
    drawing_ = std::move(drawing);
    image_ = platform::display::Bitmap::create(drawing_, platform::display::PixelSnapping::automatic, true);
    image_->setName(std::string(CONTAINER_NAME));
    placeImage();
    // Index 0 keeps a replaced picture beneath a plaque that was added earlier.
    addChildAt(image_, 0);
}

std::shared_ptr<BitmapData> ChipPileSpriteRenderer::clone() const {
    return drawing_ ? std::shared_ptr<BitmapData>(drawing_->clone()) : nullptr;
}

std::int32_t ChipPileSpriteRenderer::enqueueChip(std::int32_t amount) {
    queue_.push_back(amount);
    const std::int64_t total =
        std::accumulate(queue_.begin(), queue_.end(), static_cast<std::int64_t>(value_));
    // The first chip sits at height 0, so 5 chips at a step of 4 give 16. Unlike chipPileHeight(),
    // this also counts chips beyond the drawing.
    const std::int64_t height = (ChipDecomposition::count(total, *chipSet_) - 1) * spacing_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(height, INT32_MIN, INT32_MAX));
}

void ChipPileSpriteRenderer::dequeueChip() {
    if (queue_.empty()) {
        return;
    }
    const std::int64_t sum = static_cast<std::int64_t>(value_) + queue_.front();
    queue_.pop_front();
    setChipValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
    if (queue_.empty()) {
        // Sent after the draw, so a listener finds the final amount and an empty queue.
        events::ChipPileEvent done(events::ChipPileEvent::QUEUE_RENDER_COMPLETE, false, false, value_);
        dispatchEvent(done);
    }
}

void ChipPileSpriteRenderer::clearChips() {
    if (!drawing_) {
        return;
    }
    drawing_->fillRect(drawing_->rect(), 0x00000000);
    value_ = 0;
}

void ChipPileSpriteRenderer::dispose() {
    queue_.clear();
    if (drawing_) {
        drawing_->dispose();
    }
    // The plaque joins only at the first render and may have another parent by now, so it is
    // removed only while it is this pile's child.
    if (plaque_ && plaque_->parent().get() == this) {
        removeChild(plaque_);
    }
    if (image_) {
        removeChild(image_);
    }
    drawing_.reset();
    image_.reset();
}

}  // namespace brx::corvid::games::components::chips
