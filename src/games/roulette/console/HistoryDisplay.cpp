/*
 * Keeps a row of recent numbers as text labels on a background picture. The deque runs from newest
 * to oldest, and a label's index in it decides both its name and its place, so each new number
 * changes the deque first and then moves the whole row. A label must therefore be in the deque
 * before the layout runs, and it joins the display list only afterwards.
 */
#include "games/roulette/console/HistoryDisplay.hpp"

#include <stdexcept>
#include <string>

#include "games/roulette/config/BetConfig.hpp"

namespace brx::corvid::games::roulette::console {

using platform::display::TextField;

namespace {

// The range is checked before the cast, because a negative number would turn into a huge index.
// Whatever the layout marks as neither red nor black gets the green style.
std::uint32_t colourOf(std::int32_t number) {
    if (number < 0 || number >= static_cast<std::int32_t>(config::BetConfig::COLOR_LAYOUT.size())) {
        throw std::invalid_argument("HistoryDisplay: " + std::to_string(number) +
                                    " is no number of the wheel");
    }
    switch (config::BetConfig::COLOR_LAYOUT[static_cast<std::size_t>(number)]) {
        case config::BetConfig::RED:
            return HistoryDisplay::RED_STYLE;
        case config::BetConfig::BLACK:
            return HistoryDisplay::BLACK_STYLE;
        default:
            return HistoryDisplay::GREEN_STYLE;
    }
}

}  // namespace

// The slot width is read from the background before the pointer is moved away; this holds because
// slotWidth_ is declared before background_. The division drops the remainder: 405 px over a depth
// of 10 gives 40. Without a background or a positive depth it is 0.
HistoryDisplay::HistoryDisplay(int depth, std::shared_ptr<platform::display::BitmapData> background)
    : depth_(depth),
      slotWidth_(depth > 0 && background ? background->width() / depth : 0),
      background_(platform::display::Bitmap::create(std::move(background))) {
    background_->setName("Background");
}

std::shared_ptr<HistoryDisplay> HistoryDisplay::create(
    int depth, std::shared_ptr<platform::display::BitmapData> background) {
    auto display = std::make_shared<HistoryDisplay>(depth, std::move(background));
    // A child holds its parent weakly, so the background goes in once the display is owned.
    display->addChild(display->background_);
    return display;
}

void HistoryDisplay::add(std::int32_t number) {
    auto label = std::make_shared<TextField>();
    platform::display::TextFormat style;
    style.font = "Droid Sans";
    style.size = 22;
    style.bold = true;
    // A number off the wheel throws here, before the deque is touched, so the row stays as it was.
    style.color = colourOf(number);
    label->setDefaultTextFormat(style);
    label->setAutoSize(platform::display::TextFieldAutoSize::left);
    label->setText(std::to_string(number));
    label->setY(4);
    labels_.push_front(label);
    // Each call adds one label, so dropping one restores the limit. With a depth of 3, the fourth
    // number pushes out the first.
    if (static_cast<int>(labels_.size()) > depth_) {
        removeChild(labels_.back());
        labels_.pop_back();
    }
    layOut();
    addChild(label);
}

void HistoryDisplay::layOut() {
    double x = 20;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        auto& label = labels_[i];
        label->setName("History" + std::to_string(i));
        label->setX(x);
        // A label's own width decides where the next older one starts. With 40 px slots, a narrow
        // first label at 20 puts the second at 47, and a wide second one puts the third at 87.
        x += label->textWidth() < 24 ? slotWidth_ - 13 : slotWidth_;
    }
}

void HistoryDisplay::dispose() {
    for (const auto& label : labels_) {
        if (label->parent()) {
            removeChild(label);
        }
    }
    labels_.clear();
    if (background_) {
        // The bitmap data came in as a shared pointer, so any other holder of it loses the pixels
        // too.
        if (background_->bitmapData()) {
            background_->bitmapData()->dispose();
        }
        if (background_->parent()) {
            removeChild(background_);
        }
        background_.reset();
    }
}

}  // namespace brx::corvid::games::roulette::console
