/*
 * Stores text and layout settings and passes changes on to updateScreen(), which a subclass
 * implements. Its argument says which glyphs may stay: the current text for a layout change, the
 * old text for a new text, and none for a new font.
 */
#include "games/components/ui/resizeable/BaseString.hpp"

#include <utility>

namespace brx::corvid::games::components::ui::resizeable {

// Only stores: updateScreen() is pure virtual and cannot be called from here.
BaseString::BaseString(std::shared_ptr<BaseFont> font, std::u16string text, int horizontalGap,
                       int verticalGap, unsigned horizontalAlign, unsigned verticalAlign, unsigned direction)
    : _font(std::move(font)),
      _text(std::move(text)),
      _horizontalGap(horizontalGap),
      _verticalGap(verticalGap),
      _horizontalAlign(horizontalAlign),
      _verticalAlign(verticalAlign),
      _direction(direction) {}

void BaseString::setHorizontalAlign(unsigned align) {
    _horizontalAlign = align;
    relayout();
}

void BaseString::setVerticalAlign(unsigned align) {
    _verticalAlign = align;
    relayout();
}

void BaseString::setDirection(unsigned direction) {
    _direction = direction;
    relayout();
}

void BaseString::setFont(std::shared_ptr<BaseFont> font) {
    _font = std::move(font);
    if (_font) {
        // Glyphs of the old font must not stay for unchanged characters.
        updateScreen({});
    }
}

void BaseString::setText(std::u16string text) {
    // The new text must be in place before the call. Going from "AB" to "AC", updateScreen()
    // receives "AB" while _text is "AC", so the "A" can stay.
    const std::u16string previous = std::exchange(_text, std::move(text));
    updateScreen(previous);
}

void BaseString::setHorizontalGap(int gap) {
    _horizontalGap = gap;
    relayout();
}

void BaseString::setVerticalGap(int gap) {
    _verticalGap = gap;
    relayout();
}

}  // namespace brx::corvid::games::components::ui::resizeable
