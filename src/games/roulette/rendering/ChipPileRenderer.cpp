/*
 * Keeps the value of one pile and paints it into a bitmap shared with the other piles. Amounts
 * wait in chipQueue_ until dequeueChip() adds the oldest to chipValue_ and raises an event;
 * nothing is painted until the owner calls render(). render() works out the chips afresh from
 * chipValue_, then either copies a cached picture or stacks the chips one by one. The size it drew
 * is left in displayRect_, which the owner needs later to know which pixels the pile covers.
 */
#include "games/roulette/rendering/ChipPileRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "games/components/chips/ChipDecomposition.hpp"
#include "games/events/ChipPileEvent.hpp"
#include "games/roulette/events/RendererEvent.hpp"

namespace brx::corvid::games::roulette::rendering {

using games::components::chips::ChipDecomposition;
using platform::display::BitmapData;
using platform::display::Point;

namespace {

// Drops the fraction towards zero, so -2.7 gives -2. Converting a double outside the target range
// is undefined, hence the clamp, and NaN or infinity becomes 0.
std::int32_t wholePart(double v) noexcept {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<std::int32_t>(
        std::clamp(std::trunc(v), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::int32_t narrowed(std::int64_t v) noexcept {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ChipPileRenderer::ChipPileRenderer(std::shared_ptr<BitmapData> target, std::int32_t chipYOffset,
                                   platform::display::Rectangle chipRect,
                                   std::shared_ptr<const ChipSet> chipSet,
                                   std::shared_ptr<const ChipImages> chipGraphics,
                                   std::shared_ptr<const ChipPileRenderCache> cache)
    : chipYOffset_(chipYOffset),
      chipGraphics_(chipGraphics ? std::move(chipGraphics) : std::make_shared<const ChipImages>()),
      chipSet_(chipSet ? std::move(chipSet) : std::make_shared<const ChipSet>()),
      chipCache_(std::move(cache)),
      chipRect_(chipRect),
      buffer_(std::move(target)) {}

void ChipPileRenderer::setX(double x) {
    x_ = x;
    displayRect_.setX(wholePart(x));
}

void ChipPileRenderer::setY(double y) {
    y_ = y;
    displayRect_.setY(wholePart(y));
}

geom::IntegerRectangle& ChipPileRenderer::currentBounds(geom::IntegerRectangle& rect) const {
    rect.setWidth(displayRect_.width());
    rect.setHeight(displayRect_.height());
    rect.setX(displayRect_.x());
    rect.setY(displayRect_.y());
    return rect;
}

// A value that yields no chips comes out one step less than a chip, 25 for chips 30 high with a
// step of 5. FeltCanvas::comingPictureOf() uses this to tell an empty pile from a pile of one
// chip.
std::int32_t ChipPileRenderer::chipStackHeight(std::int64_t value) const {
    const std::int64_t chips = ChipDecomposition::count(value, *chipSet_);
    return narrowed(static_cast<std::int64_t>(chipRect_.height) +
                    static_cast<std::int64_t>(chipYOffset_) * (chips - 1));
}

std::int64_t ChipPileRenderer::enqueuedValue() const {
    // The 64-bit start value makes the whole sum run in 64 bits, so many large queued amounts do
    // not overflow.
    return std::accumulate(chipQueue_.begin(), chipQueue_.end(), static_cast<std::int64_t>(chipValue_));
}

std::int32_t ChipPileRenderer::enqueueChip(std::int32_t amount) {
    chipQueue_.push_back(amount);
    // The height returned is that of the pile once the whole queue has landed, not of the pile now
    // on the felt.
    return chipStackHeight(enqueuedValue());
}

void ChipPileRenderer::dequeueChip() {
    std::int32_t amount = 0;
    if (!chipQueue_.empty()) {
        amount = chipQueue_.front();
        chipQueue_.pop_front();
    }
    const std::int64_t landed = static_cast<std::int64_t>(chipValue_) + amount;
    ChipDecomposition::decompose(landed, *chipSet_, minVals_, reachableChips());
    // Old chips that stay where they are, with new ones only on top, need no background restored.
    const bool keptBelow = chipValues_.size() <= minVals_.size() &&
                           std::equal(chipValues_.begin(), chipValues_.end(), minVals_.begin());
    if (!keptBelow) {
        boundsDirty_ = true;
    }
    // The value is stored before either event goes out, so listeners already read the new total.
    chipValue_ = narrowed(landed);
    // This entry is provisional: render() replaces the list with the proper breakdown of
    // chipValue_.
    chipValues_.push_back(amount);
    dirty_ = true;
    invalidate();
    if (chipQueue_.empty()) {
        games::events::ChipPileEvent done(games::events::ChipPileEvent::QUEUE_RENDER_COMPLETE, false, false,
                                          chipValue_);
        dispatchEvent(done);
    }
}

std::size_t ChipPileRenderer::reachableChips() const noexcept {
    // Chip k's top lies at y - h / 2 - step * k; above -h nothing of it is in the bitmap.
    if (chipYOffset_ <= 0 || !std::isfinite(y_)) {
        return BitmapData::MAX_SIDE;
    }
    // With y 50, chips 30 high and a step of 5 this is 65 / 5 + 1 = 14. Chip 12 has its top at -25
    // and still shows 5 rows, while chip 13 at -30 is just outside, so the count never falls
    // short.
    const double reach = (y_ + chipRect_.height / 2) / chipYOffset_ + 1;
    // The limit is applied while the number is still a double, so a tiny step or a far anchor
    // cannot overflow the conversion.
    return reach <= 0 ? 0
                      : static_cast<std::size_t>(std::min(reach, static_cast<double>(BitmapData::MAX_SIDE)));
}

void ChipPileRenderer::render() {
    // An empty or disposed pile draws nothing and leaves displayRect_ at the size last drawn.
    if (chipValue_ <= 0 || !buffer_) {
        return;
    }
    ChipDecomposition::decompose(chipValue_, *chipSet_, chipValues_, reachableChips());
    // A stake below the smallest chip shows nothing, not a chip it does not hold.
    if (chipValues_.empty()) {
        return;
    }
    // A value of 500 gives index 4, and values below 100 give -1, which the range test turns away.
    const std::int64_t index = chipValue_ / 100 - 1;
    const BitmapData* entry = nullptr;
    if (chipCache_ && index >= 0 && index < chipCache_->cacheSize()) {
        const auto at = static_cast<std::size_t>(index);
        // The division drops the remainder: 250 also gives index 1, the entry for 200. That
        // picture is used only if both amounts break down into the same chips. A list cut short by
        // reachableChips() fails the comparison too and is stacked.
        if (at < chipCache_->bimtapCache().size() && chipCache_->chipCollections()[at] == chipValues_) {
            entry = chipCache_->bimtapCache()[at].get();
        }
    }
    if (entry != nullptr) {
        copyFromCache(*entry);
    } else {
        stack();
    }
    displayRect_.setWidth(width_);
    displayRect_.setHeight(height_);
}

void ChipPileRenderer::copyFromCache(const BitmapData& entry) {
    // The picture's bottom edge goes to y + h / 2, where stack() puts the bottom of chip 0. With y
    // 100, chips 30 high and a picture 40 high, it covers rows 75 to 115.
    renderPoint_ = Point{x_ - chipRect_.width / 2, y_ - entry.height() + chipRect_.height / 2};
    buffer_->copyPixels(entry, entry.rect(), renderPoint_, true);
    width_ = static_cast<std::int32_t>(chipRect_.width);
    height_ = entry.height();
}

void ChipPileRenderer::stack() {
    // The lock holds back change notices until all chips are in, instead of one for each copy.
    buffer_->lock();
    for (std::size_t k = 0; k < chipValues_.size(); ++k) {
        const auto image = chipGraphics_->find(chipValues_[k]);
        if (image == chipGraphics_->end() || !image->second) {
            continue;
        }
        renderPoint_ =
            Point{x_ - chipRect_.width / 2,
                  y_ - chipRect_.height / 2 - static_cast<double>(chipYOffset_) * static_cast<double>(k)};
        buffer_->copyPixels(*image->second, image->second->rect(), renderPoint_, true);
    }
    buffer_->unlock();
    width_ = static_cast<std::int32_t>(chipRect_.width);
    // Chips without an image still count here, as their places in the stack are left open.
    height_ = narrowed(static_cast<std::int64_t>(chipRect_.height) +
                       static_cast<std::int64_t>(chipYOffset_) *
                           (static_cast<std::int64_t>(chipValues_.size()) - 1));
}

void ChipPileRenderer::drawDebug() {
    if (!buffer_) {
        return;
    }
    const std::int32_t x = wholePart(x_);
    const std::int32_t y = wholePart(y_);
    for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        buffer_->setPixel32(x + dx, y + dy, 0xFFEA00FF);
    }
}

void ChipPileRenderer::emptyLists() noexcept {
    // displayRect_ is left alone on purpose: it still tells the canvas which area the old picture
    // covers.
    chipValue_ = 0;
    chipValues_.clear();
    minVals_.clear();
    chipQueue_.clear();
}

void ChipPileRenderer::clearChips() {
    // No event is raised, so the caller has to take care of the pixels, as FeltCanvas::clear()
    // does.
    emptyLists();
}

void ChipPileRenderer::clearInvalidate() {
    emptyLists();
    // An emptied pile draws nothing over its old picture, so the background has to be restored to
    // make it vanish.
    boundsDirty_ = true;
    invalidate();
}

void ChipPileRenderer::invalidate() {
    events::RendererEvent event(events::RendererEvent::INVALIDATE_RENDERER);
    dispatchEvent(event);
}

void ChipPileRenderer::dispose() {
    displayRect_.clear();
    emptyLists();
    buffer_.reset();
    chipCache_.reset();
    // Empty objects take the place of null because chipStackHeight() dereferences the chip set
    // without a test and may still be called.
    chipSet_ = std::make_shared<const ChipSet>();
    chipGraphics_ = std::make_shared<const ChipImages>();
}

}  // namespace brx::corvid::games::roulette::rendering
