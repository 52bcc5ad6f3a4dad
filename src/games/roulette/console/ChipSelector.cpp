#include "games/roulette/console/ChipSelector.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "games/framework/StageReference.hpp"
#include "games/roulette/events/ChipSelectorEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace brx::corvid::games::roulette::console {

using platform::display::BitmapData;
using platform::display::MouseEvent;
using platform::display::Rectangle;

namespace {

// A colour of a horizontal gradient of stops (ratio 0..255) at ratio t, channel by channel.
std::uint32_t gradientAt(const std::vector<std::pair<double, std::uint32_t>>& stops, double t) {
    if (t <= stops.front().first) {
        return stops.front().second;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const double f = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            std::uint32_t colour = 0;
            for (int shift = 0; shift <= 24; shift += 8) {
                const double a = (stops[i - 1].second >> shift) & 0xFF;
                const double b = (stops[i].second >> shift) & 0xFF;
                colour |= static_cast<std::uint32_t>(std::lround(a + (b - a) * f)) << shift;
            }
            return colour;
        }
    }
    return stops.back().second;
}

// The ratio (0..255) of a pixel column's centre across a gradient box `width` wide.
double ratioAt(int x, double width) {
    return (x + 0.5) / width * 255.0;
}

}  // namespace

ChipSelector::ChipSelector(std::vector<std::int32_t> chipValues, components::chips::ChipImages chipImages,
                           const Rectangle& chipRect, const Rectangle& drawRect,
                           std::uint32_t backgroundColour)
    : chipValues_(std::move(chipValues)),
      step_(static_cast<int>(chipRect.width) + CHIP_SPACING),
      drawRect_(drawRect),
      windowRect_{drawRect.x, drawRect.y, drawRect.width, drawRect.height + 10},
      background_(backgroundColour),
      selectedChip_(0) {
    if (chipValues_.empty()) {
        throw std::invalid_argument("ChipSelector: no chip to choose from");
    }
    selectedChip_ = chipValues_.front();
    buildStrip(chipImages, chipRect);
    buildSlots();
    sampler_ = std::make_unique<rendering::Sampler>(windowRect_, strip_, true);
    window_ = platform::display::Bitmap::create(sampler_->bufferData(),
                                                platform::display::PixelSnapping::automatic, true);
    window_->setName("Sampler");
    buildMap();
    buildOverlay();
    firstPicture();
    setEnabled(true);
}

std::shared_ptr<ChipSelector> ChipSelector::create(std::vector<std::int32_t> chipValues,
                                                   components::chips::ChipImages chipImages,
                                                   const Rectangle& chipRect, const Rectangle& drawRect,
                                                   std::uint32_t backgroundColour) {
    auto carousel = std::make_shared<ChipSelector>(std::move(chipValues), std::move(chipImages), chipRect,
                                                   drawRect, backgroundColour);
    // A child holds its parent weakly, so the window goes in once the carousel is owned.
    carousel->addChild(carousel->window_);
    return carousel;
}

ChipSelector::~ChipSelector() {
    snapping_.end();
    frame_.end();
    stageRelease_.end();
}

void ChipSelector::buildStrip(const components::chips::ChipImages& images, const Rectangle& chipRect) {
    const int n = static_cast<int>(chipValues_.size());
    strip_ = std::make_shared<BitmapData>(n * step_, static_cast<int>(windowRect_.height), true, background_);
    for (int i = 0; i < n; ++i) {
        const auto image = images.find(chipValues_[static_cast<std::size_t>(i)]);
        if (image == images.end() || !image->second) {
            throw std::invalid_argument("ChipSelector: no image for the chip " +
                                        std::to_string(chipValues_[static_cast<std::size_t>(i)]));
        }
        strip_->copyPixels(*image->second, chipRect, {static_cast<double>(i * step_), 2});
    }
}

// Slot m x s selects the chip second in the window there; the last, where the strip wraps, the
// first chip again. With one chip, one slot a step left of the strip shows it in the selecting place.
void ChipSelector::buildSlots() {
    const auto n = static_cast<std::int32_t>(chipValues_.size());
    if (n == 1) {
        slotPositions_ = {-step_};
        slotValues_ = {chipValues_.front()};
        return;
    }
    for (std::int32_t m = -(n - 1); m <= n - 1; ++m) {
        slotPositions_.push_back(m * step_);
        const std::int32_t index = m == n - 1 ? 0 : ((m + 1) % n + n) % n;
        slotValues_.push_back(chipValues_[static_cast<std::size_t>(index)]);
    }
}

// Red rises from 0 at the left edge to 0x80 by about x = 36, stays to about x = 149 and rises to
// 0xFF at the right: pixels shift up to 35 px outwards at the edges, none in the middle.
void ChipSelector::buildMap() {
    const int w = static_cast<int>(windowRect_.width);
    const int h = static_cast<int>(windowRect_.height);
    displacementMap_ = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    const std::vector<std::pair<double, std::uint32_t>> stops = {
        {0, 0xFF00FFFF}, {50, 0xFF808080}, {205, 0xFF808080}, {255, 0xFFFF0000}};
    for (int x = 0; x < w; ++x) {
        displacementMap_->fillRect({static_cast<double>(x), 0, 1, static_cast<double>(h)},
                                   gradientAt(stops, ratioAt(x, windowRect_.width)));
    }
    // A source outside the window takes colour 0 at opacity 0: both edges go clear.
    filter_ = std::make_unique<platform::display::DisplacementMapFilter>(
        displacementMap_, platform::display::Point{0, 0}, platform::display::BitmapDataChannel::red,
        platform::display::BitmapDataChannel::blue, 70, 0, platform::display::DisplacementMapFilterMode::color,
        0, 0);
}

// The background colour, opaque at both ends, clear in the middle, from x = 10 across the window.
void ChipSelector::buildOverlay() {
    const int w = static_cast<int>(drawRect_.width) - 25;
    const int h = static_cast<int>(drawRect_.height) + 20;
    overlay_ = std::make_shared<BitmapData>(w, h, true, 0x00000000);
    const std::uint32_t rgb = background_ & 0xFFFFFF;
    const std::vector<std::pair<double, std::uint32_t>> stops = {
        {0, 0xFF000000}, {30, 0xE6000000}, {127, 0x00000000}, {225, 0xE6000000}, {255, 0xFF000000}};
    const int rows = std::min(h, static_cast<int>(windowRect_.height));
    for (int x = 10; x < w; ++x) {
        const std::uint32_t alpha = gradientAt(stops, ratioAt(x, windowRect_.width)) & 0xFF000000;
        overlay_->fillRect({static_cast<double>(x), 0, 1, static_cast<double>(rows)}, alpha | rgb);
    }
}

// The squeeze and the fade: `area` of the window filtered onto itself 3 px lower, then the overlay
// blended on at (8, 0).
void ChipSelector::drum(const Rectangle& area) {
    auto& buffer = *sampler_->bufferData();
    buffer.lock();
    buffer.applyFilter(buffer, area, {0, 3}, *filter_);
    const double overlayWidth = std::min<double>(overlay_->width(), windowRect_.width - 8);
    buffer.copyPixels(*overlay_, {0, 0, overlayWidth, windowRect_.height}, {8, 0}, true);
    buffer.unlock();
}

void ChipSelector::firstPicture() {
    sampler_->setX(slotPositions_.size() == 1 ? slotPositions_.front()
                                              : slotPositions_[slotPositions_.size() / 2 - 1]);
    selectedChip_ = chipValues_.front();
    sampler_->sample();
    drum(drawRect_);
}

void ChipSelector::render() {
    sampler_->sample();
    drum(windowRect_);
}

void ChipSelector::setEnabled(bool enabled) {
    enabled_ = enabled;
    input_.clear();
    if (enabled) {
        // Plain callables: the constructor listens before a shared owner exists.
        input_.add(
            connect(MouseEvent::MOUSE_DOWN, [this](platform::events::Event& event) { onPress(event); }));
        input_.add(
            connect(MouseEvent::MOUSE_UP, [this](platform::events::Event& event) { onRelease(event); }));
    }
}

void ChipSelector::onPress(platform::events::Event&) {
    snapping_.end();
    lastX_ = static_cast<std::int32_t>(std::trunc(mouseX()));
    dragging_ = true;
    attachFrame();
    if (const auto stage = framework::StageReference::stage().stage()) {
        stageRelease_ = stage->connect(MouseEvent::MOUSE_UP,
                                       [this](platform::events::Event& event) { onStageRelease(event); });
    }
}

// A release over the carousel reaches the stage too, after the carousel has handled it.
void ChipSelector::onStageRelease(platform::events::Event& event) {
    const auto* over = dynamic_cast<const platform::display::DisplayObject*>(event.target());
    if (over == this || (over && contains(over))) {
        return;
    }
    onRelease(event);
}

void ChipSelector::onRelease(platform::events::Event&) {
    dragging_ = false;
    if (velocity_ == 0) {
        detachFrame();
        snap();
    }
    stageRelease_.end();
}

void ChipSelector::onFrame() {
    if (dragging_) {
        const double pointer = mouseX();
        moved_ = pointer - lastX_;
        sampler_->setX(sampler_->x() - moved_);
        lastX_ = static_cast<std::int32_t>(std::trunc(pointer));
        velocity_ = static_cast<std::int32_t>(std::trunc(moved_));
        render();
        return;
    }
    velocity_ = static_cast<std::int32_t>(std::trunc(velocity_ * 0.85));
    sampler_->setX(sampler_->x() - velocity_);
    render();
    if (velocity_ == 0) {
        detachFrame();
        snap();
    }
}

// The nearest slot, the leftmost of equals; its chip is selected at once, reported at the tween's end.
void ChipSelector::snap() {
    std::size_t best = 0;
    std::int64_t bestDistance = -1;
    for (std::size_t i = 0; i < slotPositions_.size(); ++i) {
        const auto distance =
            static_cast<std::int64_t>(std::trunc(std::abs(sampler_->x() - slotPositions_[i])));
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    selectedChip_ = slotValues_[best];
    platform::tween::TweenOptions options;
    options.ease = platform::tween::Ease::cubicOut();
    options.onUpdate = [this] { render(); };
    options.onComplete = [this] {
        events::ChipSelectorEvent change(selectedChip_, events::ChipSelectorEvent::CHANGE);
        dispatchEvent(change);
    };
    auto* sampler = sampler_.get();
    snapping_ = platform::tween::connectionOf(platform::tween::TweenEngine::instance().to(
        sampler, 0.3,
        {std::make_shared<platform::tween::ValueProperty>([sampler] { return sampler->x(); },
                                                          [sampler](double x) { sampler->setX(x); },
                                                          static_cast<double>(slotPositions_[best]))},
        std::move(options)));
}

void ChipSelector::attachFrame() {
    if (!frame_.live()) {
        frame_ = platform::time::Clock::instance().connectFrame([this] { onFrame(); });
    }
}

void ChipSelector::detachFrame() {
    frame_.end();
}

void ChipSelector::dispose() {
    detachFrame();
    stageRelease_.end();
    snapping_.end();
    if (sampler_) {
        sampler_->dispose();
    }
    for (auto* bitmap : {&strip_, &displacementMap_, &overlay_}) {
        if (*bitmap) {
            (*bitmap)->dispose();
            bitmap->reset();
        }
    }
    graphics().clear();
    slotPositions_.clear();
    slotValues_.clear();
    chipValues_.clear();
    filter_.reset();
}

}  // namespace brx::corvid::games::roulette::console
