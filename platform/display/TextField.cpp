#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform::display {

namespace {

TextFormat defaultFormat() {
    return {.font = "_sans",
            .size = 12,
            .color = 0x000000,
            .bold = false,
            .italic = false,
            .underline = false,
            .align = TextAlign::left,
            .leading = 0};
}

// The box side that gives a side of the bounds in the parent's space the length `size`, when a pixel
// of the box side counts `share` there and the other box side already takes `taken`; none when no
// length does (a quarter turn, a size below what the other side takes, a size that is not finite).
std::optional<double> boxSide(double size, double share, double taken) {
    if (!std::isfinite(size) || size < taken || share == 0) {
        return std::nullopt;
    }
    return (size - taken) / share;
}

// How far along the box's width its anchor lies.
double anchorShare(TextFieldAutoSize mode) {
    switch (mode) {
        case TextFieldAutoSize::center:
            return 0.5;
        case TextFieldAutoSize::right:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

TextField::TextField() : defaultFormat_(defaultFormat()), format_(defaultFormat_) {}

void TextField::setText(std::string text) {
    // The same text in the format it would be given again shows nothing new.
    if (text == text_ && format_ == defaultFormat_) {
        return;
    }
    text_ = std::move(text);
    format_ = defaultFormat_;
    forgetMetrics();
    fitBox();
    contentChanged();
}

int TextField::length() const noexcept {
    return static_cast<int>(std::count_if(
        text_.begin(), text_.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TextField::setTextFormat(const TextFormat& format) {
    const TextFormat merged = format_.merged(format);
    if (merged == format_) {
        return;
    }
    format_ = merged;
    forgetMetrics();
    fitBox();
    contentChanged();
}

void TextField::setTextColor(std::uint32_t color) noexcept {
    defaultFormat_.color = color;
    if (format_.color == color) {
        return;
    }
    format_.color = color;
    contentChanged();
}

void TextField::setWidth(double width) {
    const Matrix m = matrix();
    if (const auto side = boxSide(width, std::abs(m.a), std::abs(m.c) * boxHeight_);
        side && *side != boxWidth_) {
        boxWidth_ = *side;
        forgetMetrics();
        fitBox();
        contentChanged();
    }
}

void TextField::setHeight(double height) {
    const Matrix m = matrix();
    if (const auto side = boxSide(height, std::abs(m.d), std::abs(m.b) * boxWidth_);
        side && *side != boxHeight_) {
        boxHeight_ = *side;
        fitBox();
        contentChanged();
    }
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    if (mode == autoSize_) {
        return;
    }
    autoSize_ = mode;
    fitBox();
    contentChanged();
}

void TextField::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) {
        return;
    }
    wordWrap_ = wrap;
    forgetMetrics();
    fitBox();
    contentChanged();
}

std::optional<Rectangle> TextField::ownBounds(Extent) const {
    return Rectangle{0, 0, boxWidth_, boxHeight_};
}

bool TextField::hitsOwnContent(const Point& local) const {
    return Rectangle{0, 0, boxWidth_, boxHeight_}.contains(local);
}

TextMetrics TextField::metrics() const {
    // A box without room for the gutters still wraps, as narrowly as the engine can.
    const double wrapWidth = wordWrap_ ? std::max(boxWidth_ - 2 * GUTTER, 1.0) : 0;
    if (!measured_ || measuredWith_ != TextEngine::installation()) {
        measured_ = TextEngine::current().measure(text_, format_, wrapWidth);
        measuredWith_ = TextEngine::installation();
    }
    return *measured_;
}

void TextField::fitBox() {
    if (autoSize_ == TextFieldAutoSize::none) {
        return;
    }
    const TextMetrics text = metrics();
    // A wrapping field keeps its width: the text wraps to it.
    const double width = wordWrap_ ? boxWidth_ : text.width + 2 * GUTTER;
    // The anchor moves by the part of the change that lies before it, along the field's own x axis.
    const Point shift = matrix().deltaTransformPoint({(boxWidth_ - width) * anchorShare(autoSize_), 0});
    setX(x() + shift.x);
    setY(y() + shift.y);
    boxWidth_ = width;
    boxHeight_ = text.height + 2 * GUTTER;
}

}  // namespace platform::display
