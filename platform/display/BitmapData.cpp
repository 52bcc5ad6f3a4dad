/*
 * Stores pixels as premultiplied words and converts colours on the way in and out. Drawing calls
 * such as fillRect first make sure the pixels exist, making them from the source if they were
 * still to come, then clip to whole pixels inside the bitmap, write, and report the change. A
 * report raises the revision and either goes to the showing nodes at once or, under a lock, is
 * gathered until the last unlock. Empty pixels together with no source mark a bitmap as disposed.
 */
#include "platform/display/BitmapData.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/display/Bitmap.hpp"
#include "platform/display/NodeDrawer.hpp"

namespace platform::display {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;

constexpr std::uint32_t alphaOf(std::uint32_t argb) {
    return argb >> 24;
}
constexpr std::uint32_t channel(std::uint32_t argb, int shift) {
    return (argb >> shift) & 0xFF;
}

// Each channel times alpha / 255, rounded to nearest.
std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t alpha = alphaOf(argb);
    if (alpha == 0xFF) {
        return argb;
    }
    // Channel 200 at alpha 128 gives (200 * 128 + 127) / 255 = 100. The division binds tighter
    // than the shift, so rounding is done before the channel moves into place.
    const auto scaled = [&](int shift) { return (channel(argb, shift) * alpha + 127) / 255 << shift; };
    return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

// Each channel times 255 / alpha, rounded to nearest; no channel exceeds alpha, so none exceeds 255.
std::uint32_t unpremultiply(std::uint32_t premultiplied) {
    const std::uint32_t alpha = alphaOf(premultiplied);
    if (alpha == 0) {
        return 0;
    }
    if (alpha == 0xFF) {
        return premultiplied;
    }
    // Channel 100 at alpha 128 gives (100 * 255 + 64) / 128 = 199, one less than the 200 that
    // premultiplies to 100.
    const auto scaled = [&](int shift) {
        return (channel(premultiplied, shift) * 255 + alpha / 2) / alpha << shift;
    };
    return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

// Source over destination, both premultiplied: every channel, alpha included, is s + d * (1 - sa).
std::uint32_t sourceOver(std::uint32_t source, std::uint32_t destination) {
    // Channel 100 at alpha 128 over an opaque 255 keeps 127 and gives 100 + 127 = 227. No sum
    // passes 255 while each channel is at most its alpha, so none carries into its neighbour; over
    // an opaque pixel the alpha comes out as 255 again.
    const std::uint32_t keep = 255 - alphaOf(source);
    std::uint32_t result = 0;
    for (const int shift : {24, 16, 8, 0}) {
        result |= (channel(source, shift) + (channel(destination, shift) * keep + 127) / 255) << shift;
    }
    return result;
}

// The whole pixel at or before `edge`, kept within 0..limit; NaN gives 0.
int pixelEdge(double edge, int limit) {
    // Written as a negated test so that NaN, which fails the comparison, lands here too. The limit
    // is tested before the cast, since converting a double outside int's range is undefined.
    if (!(edge > 0)) {
        return 0;
    }
    return edge >= limit ? limit : static_cast<int>(std::floor(edge));
}

// How far a copy moves pixels along one axis, or nothing when no source pixel can land on the
// destination (which also keeps absurd coordinates away from the integer conversion).
std::optional<int> landingOffset(double destEdge, double sourceEdge, int sourceLimit, int destLimit) {
    // With a source 10 wide and a destination 100 wide, offsets -9 to 99 pass: at -9 the last
    // source pixel lands on column 0. NaN fails the test and gives nothing.
    const double offset = std::floor(destEdge) - std::floor(sourceEdge);
    if (!(offset > -sourceLimit && offset < destLimit)) {
        return std::nullopt;
    }
    return static_cast<int>(offset);
}

std::size_t checkedArea(int width, int height) {
    const bool sidesFit =
        width >= 1 && width <= BitmapData::MAX_SIDE && height >= 1 && height <= BitmapData::MAX_SIDE;
    // A bitmap of 4096x4096 has 16,777,216 pixels, one over the limit, so it is refused although
    // both sides fit.
    if (!sidesFit || static_cast<long long>(width) * height > BitmapData::MAX_PIXELS) {
        throw std::invalid_argument("BitmapData of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " pixels: each side must be 1 to " +
                                    std::to_string(BitmapData::MAX_SIDE) + " and the area at most " +
                                    std::to_string(BitmapData::MAX_PIXELS));
    }
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

// The size is checked while pixels_ is being initialised, before its memory is taken. stored()
// reads transparent_, so that member must stay declared ahead of pixels_.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width),
      height_(height),
      transparent_(transparent),
      pixels_(checkedArea(width, height), stored(fillColor)) {}

// pixels_ stays empty here, which together with a source means not made yet. Without the check for
// an empty source the new bitmap would count as disposed.
BitmapData::BitmapData(int width, int height, PixelSource source, bool transparent)
    : width_(width), height_(height), transparent_(transparent), source_(std::move(source)) {
    checkedArea(width, height);
    if (!source_) {
        throw std::invalid_argument("BitmapData: a bitmap made on demand needs a source of its pixels");
    }
}

int BitmapData::width() const {
    requireLive();
    return width_;
}

int BitmapData::height() const {
    requireLive();
    return height_;
}

bool BitmapData::transparent() const {
    requireLive();
    return transparent_;
}

bool BitmapData::opaque() const {
    requireLive();
    if (!transparent_) {
        return true;
    }
    // The scan needs real pixels, so asking a transparent bitmap makes them. Alpha is the top
    // byte, so one comparison with 0xFF000000 tests it.
    requireUsable();
    if (opaqueRevision_ != revision_) {
        opaque_ = std::all_of(pixels_.begin(), pixels_.end(),
                              [](std::uint32_t pixel) { return pixel >= 0xFF000000; });
        opaqueRevision_ = revision_;
    }
    return opaque_;
}

Rectangle BitmapData::rect() const {
    requireLive();
    return {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
}

std::uint32_t* BitmapData::data() {
    requireUsable();
    // The change is counted when the pointer is handed out, before the caller writes. Under a
    // lock, the nodes hear of it after the writing, at the last unlock().
    changed();
    return pixels_.data();
}

const std::uint32_t* BitmapData::data() const {
    requireUsable();
    return pixels_.data();
}

int BitmapData::stride() const {
    requireLive();
    return width_ * static_cast<int>(sizeof(std::uint32_t));
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0x00FFFFFF;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    requireUsable();
    return contains(x, y) ? unpremultiply(at(x, y)) : 0;
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    requireUsable();
    if (contains(x, y)) {
        at(x, y) = stored(argb);
        changed(Box{x, y, x + 1, y + 1});
    }
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb) {
    requireUsable();
    const Box box = clip(area);
    if (box.isEmpty()) {
        return;
    }
    const std::uint32_t word = stored(argb);
    for (int y = box.top; y < box.bottom; ++y) {
        std::fill_n(&at(box.left, y), box.right - box.left, word);
    }
    changed(box);
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    requireUsable();
    source.requireUsable();
    const auto [from, dx, dy] = plan(source, sourceRect, destPoint);
    if (from.isEmpty()) {
        return;
    }
    // Within one bitmap the pixels are read from a copy, so that none is overwritten before it is read.
    const std::vector<std::uint32_t> snapshot =
        &source == this ? pixelsIn(from) : std::vector<std::uint32_t>{};
    const int rowLength = from.right - from.left;
    // Opaque pixels come out as they are, whichever way they go.
    const bool plain = mergeAlpha ? !source.transparent_ : transparent_ || !source.transparent_;
    for (int y = from.top; y < from.bottom; ++y) {
        const std::uint32_t* row = snapshot.empty()
                                       ? &source.at(from.left, y)
                                       : &snapshot[static_cast<std::size_t>(y - from.top) * rowLength];
        std::uint32_t* target = &at(from.left + dx, y + dy);
        // Whole rows can be copied when no word needs converting: merging from a source without
        // transparency, or replacing where the target is transparent or the source is not. The
        // remaining cases are blending, and dropping alpha for a target that is not transparent.
        if (plain) {
            std::memcpy(target, row, static_cast<std::size_t>(rowLength) * sizeof(std::uint32_t));
            continue;
        }
        for (int i = 0; i < rowLength; ++i) {
            target[i] = mergeAlpha ? sourceOver(row[i], target[i]) : replacing(row[i]);
        }
    }
    changed(Box{from.left + dx, from.top + dy, from.right + dx, from.bottom + dy});
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             const BitmapFilter& filter) {
    requireUsable();
    NodeDrawer::current().applyFilter(source, sourceRect, *this, destPoint, filter);
}

std::unique_ptr<BitmapData> BitmapData::clone() const {
    requireLive();
    // Pixels still to come are made for the copy from the same source, when it needs them.
    if (pixels_.empty()) {
        return std::make_unique<BitmapData>(width_, height_, source_, transparent_);
    }
    // The words are copied as stored, so no colour is rounded a second time. Revision, locks and
    // showing nodes are not carried over: the copy starts afresh.
    auto copy = std::make_unique<BitmapData>(width_, height_, transparent_);
    copy->pixels_ = pixels_;
    return copy;
}

void BitmapData::lock() {
    requireLive();
    ++lockCount_;
}

void BitmapData::unlock() {
    requireLive();
    // Held at 0, so a surplus unlock() cannot cancel a later lock(). The pending notes are cleared
    // before the nodes are told, and a change to everything outweighs a box gathered beside it.
    lockCount_ = std::max(lockCount_ - 1, 0);
    if (lockCount_ == 0 && std::exchange(changedWhileLocked_, false)) {
        const std::optional<Box> box = std::exchange(changedBoxWhileLocked_, std::nullopt);
        const bool all = std::exchange(changedAllWhileLocked_, false);
        tellNodes(box && !all ? std::optional<Rectangle>(
                                    Rectangle{static_cast<double>(box->left), static_cast<double>(box->top),
                                              static_cast<double>(box->right - box->left),
                                              static_cast<double>(box->bottom - box->top)})
                              : std::nullopt);
    }
}

bool BitmapData::locked() const {
    requireLive();
    return lockCount_ > 0;
}

void BitmapData::dispose() noexcept {
    // Swapping with an empty vector gives the memory back, where clear() would keep it. The lock
    // count goes to 0 before the change is reported: unlock() throws on a disposed bitmap, so a
    // notice held for it would never go out.
    std::vector<std::uint32_t>().swap(pixels_);
    source_ = nullptr;
    lockCount_ = 0;
    changed();
}

void BitmapData::shownBy(Bitmap* node) {
    shownBy_.push_back(node);
}

void BitmapData::noLongerShownBy(Bitmap* node) noexcept {
    std::erase(shownBy_, node);
}

void BitmapData::changed() noexcept {
    ++revision_;
    if (lockCount_ > 0) {
        changedWhileLocked_ = true;
        changedAllWhileLocked_ = true;
        return;
    }
    tellNodes(std::nullopt);
}

void BitmapData::changed(const Box& box) noexcept {
    ++revision_;
    if (lockCount_ > 0) {
        changedWhileLocked_ = true;
        // Separate changes grow one box: 0,0 to 10,10 and 20,5 to 30,8 become 0,0 to 30,10, which
        // also takes in pixels that did not change.
        changedBoxWhileLocked_ = changedBoxWhileLocked_
                                     ? Box{std::min(changedBoxWhileLocked_->left, box.left),
                                           std::min(changedBoxWhileLocked_->top, box.top),
                                           std::max(changedBoxWhileLocked_->right, box.right),
                                           std::max(changedBoxWhileLocked_->bottom, box.bottom)}
                                     : box;
        return;
    }
    tellNodes(Rectangle{static_cast<double>(box.left), static_cast<double>(box.top),
                        static_cast<double>(box.right - box.left),
                        static_cast<double>(box.bottom - box.top)});
}

void BitmapData::tellNodes(const std::optional<Rectangle>& area) noexcept {
    // No node may join or leave the list while it is walked, as that would invalidate the loop's
    // iterators.
    for (Bitmap* node : shownBy_) {
        node->pixelsChanged(area);
    }
}

void BitmapData::requireUsable() const {
    if (!pixels_.empty()) [[likely]] {
        return;
    }
    requireLive();
    // Taken first, so that a source that fails is not asked again: its pixels stay transparent.
    const PixelSource source = std::exchange(source_, nullptr);
    // The buffer starts as transparent or opaque black, by the bitmap's kind, and a source that
    // throws before writing leaves it so. Making the pixels raises no revision and tells no node.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   transparent_ ? 0 : OPAQUE);
    source(pixels_.data());
    if (!transparent_) {
        for (std::uint32_t& pixel : pixels_) {
            pixel |= OPAQUE;
        }
    }
}

void BitmapData::requireLive() const {
    if (pixels_.empty() && !source_) {
        throw std::logic_error("BitmapData has been disposed");
    }
}

std::uint32_t BitmapData::stored(std::uint32_t argb) const noexcept {
    return transparent_ ? premultiply(argb) : argb | OPAQUE;
}

std::uint32_t BitmapData::replacing(std::uint32_t premultiplied) const noexcept {
    // Without transparency the pixel shows its own colour at full strength, so the channels are
    // scaled back before alpha is forced to 0xFF.
    return transparent_ ? premultiplied : unpremultiply(premultiplied) | OPAQUE;
}

BitmapData::Box BitmapData::clip(const Rectangle& area) const noexcept {
    // Both edges are floored: x from 1.5 to 3.5 covers columns 1 and 2.
    return {pixelEdge(area.x, width_), pixelEdge(area.y, height_), pixelEdge(area.right(), width_),
            pixelEdge(area.bottom(), height_)};
}

BitmapData::Copy BitmapData::plan(const BitmapData& source, const Rectangle& sourceRect,
                                  const Point& destPoint) const noexcept {
    const auto dx = landingOffset(destPoint.x, sourceRect.x, source.width_, width_);
    const auto dy = landingOffset(destPoint.y, sourceRect.y, source.height_, height_);
    if (!dx || !dy) {
        return {Box{}, 0, 0};
    }
    Box from = source.clip(sourceRect);
    // A pixel lands in the bitmap when 0 <= x + dx < width. With a width of 100 and dx 90, source
    // columns 0 to 9 remain; with dx -5, they start at column 5. The offsets come from the
    // unclipped rectangle, so cutting pixels off does not shift the rest.
    from.left = std::max(from.left, -*dx);
    from.right = std::min(from.right, width_ - *dx);
    from.top = std::max(from.top, -*dy);
    from.bottom = std::min(from.bottom, height_ - *dy);
    return {from, *dx, *dy};
}

std::vector<std::uint32_t> BitmapData::pixelsIn(const Box& box) const {
    std::vector<std::uint32_t> copy;
    // Rows are packed without gaps, which is why copyPixels steps through the result by the box's
    // width and not the bitmap's.
    copy.reserve(static_cast<std::size_t>(box.right - box.left) * (box.bottom - box.top));
    for (int y = box.top; y < box.bottom; ++y) {
        copy.insert(copy.end(), &at(box.left, y), &at(box.left, y) + (box.right - box.left));
    }
    return copy;
}

}  // namespace platform::display
