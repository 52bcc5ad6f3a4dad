/*
 * Lays out a text as a row or column of glyph nodes, one child per UTF-16 unit, then moves them to
 * suit the alignment. updateScreen places the glyphs from the origin, taking each from glyphFor,
 * records the totals, drops surplus children and ends with updateOffset. That last step needs the
 * new totals and the filled glyphs_, so it cannot run earlier. Starting from zero on each pass
 * keeps earlier shifts from adding up.
 */
#include "games/components/ui/resizeable/VectorString.hpp"

#include <algorithm>
#include <utility>

namespace brx::corvid::games::components::ui::resizeable {

using platform::display::DisplayObject;

VectorString::VectorString(std::shared_ptr<BaseFont> font, std::u16string text, int horizontalGap,
                           int verticalGap, unsigned horizontalAlign, unsigned verticalAlign,
                           unsigned direction, bool resizable, int maxSize, double minScale, bool autoResizes)
    : ResizableString(std::move(font), std::move(text), horizontalGap, verticalGap, horizontalAlign,
                      verticalAlign, direction, resizable, maxSize, minScale, autoResizes) {}

int VectorString::currentSize() const {
    return _direction == StringDirection::DIRECTION_HORIZONTAL ? _totalWidth : _totalHeight;
}

void VectorString::updateScreen(const std::u16string& previousText) {
    // Counted before glyphFor adds or removes children, as it bounds the search for leftover slots
    // below.
    const int childrenBefore = numChildren();
    int x = 0;
    int y = 0;
    glyphs_.clear();
    for (std::size_t i = 0; i < _text.size(); ++i) {
        const char16_t c = _text[i];
        auto glyph = glyphFor(i, previousText);
        glyph->setX(x);
        glyph->setY(y);
        glyphs_.push_back(std::move(glyph));
        if (_direction == StringDirection::DIRECTION_HORIZONTAL) {
            x += _horizontalGap + _font->getCharacterWidth(c);
        } else if (_direction == StringDirection::DIRECTION_VERTICAL) {
            y += _verticalGap + _font->getCharacterHeight(c);
        }
    }
    if (_text.empty()) {
        // An empty text has no run: it must not keep asking for the scale of the one before.
        _totalWidth = 0;
        _totalHeight = 0;
    } else {
        const auto& last = glyphs_.back();
        // The run ends at the last glyph's far edge, without a trailing gap: widths 10 and 12 with
        // a gap of 2 put the second glyph at 12 and give 24. In a horizontal text the total height
        // is that of the last character alone.
        _totalWidth = static_cast<int>(last->x()) + _font->getCharacterWidth(_text.back());
        _totalHeight = static_cast<int>(last->y()) + _font->getCharacterHeight(_text.back());
    }
    // Going from "abcd" to "ab" removes char2 and char3. Slots are found by name, so a removal
    // does not disturb the search for the next.
    for (auto index = static_cast<int>(_text.size()); index < childrenBefore; ++index) {
        if (auto surplus = getChildByName(slotName(index))) {
            removeChild(surplus);
        }
    }
    updateOffset();
}

std::shared_ptr<DisplayObject> VectorString::glyphFor(std::size_t index, const std::u16string& previous) {
    const char16_t c = _text[index];
    const std::string name = slotName(index);
    auto glyph = getChildByName(name);
    // Texts are compared slot by slot: from "abc" to "xabc" no slot matches, and each glyph is
    // made anew.
    const bool same = index < previous.size() && previous[index] == c;
    if (glyph && same && _font->isLookedUp(c)) {
        return glyph;
    }
    if (glyph) {
        removeChild(glyph);
    }
    glyph = _font->getCharacterImage(c);
    if (!glyph) {
        // The empty node keeps glyphs_ in step with _text and gives updateScreen something to
        // position.
        glyph = platform::display::Sprite::create();
    }
    glyph->setName(name);
    // The index is capped at the current child count, so a slot beyond the existing children is
    // appended.
    addChildAt(glyph, std::min(static_cast<int>(index), numChildren()));
    return glyph;
}

// Works in two passes, along the writing direction and then across it. A direction that is neither
// horizontal nor vertical skips the first pass and is aligned across as a vertical one is.
void VectorString::updateOffset() {
    const bool horizontal = _direction == StringDirection::DIRECTION_HORIZONTAL;
    const bool vertical = _direction == StringDirection::DIRECTION_VERTICAL;
    // Along the direction of writing: whole pixels.
    const unsigned along = horizontal ? _horizontalAlign : _verticalAlign;
    const int run = horizontal ? _totalWidth : _totalHeight;
    int shift = 0;
    if (horizontal || vertical) {
        if (along == StringAlign::ALIGN_FAR) {
            shift = run;
        } else if (along == StringAlign::ALIGN_CENTER) {
            // Integer division keeps the glyphs on whole pixels: a run of 25 shifts by 12.
            shift = run / 2;
        }
    }
    shiftGlyphs(horizontal ? -shift : 0, vertical ? -shift : 0);
    // Across it: the glyphs' own extent, whatever scale the string is drawn at just now.
    const auto bounds = getBounds(this);
    const unsigned across = horizontal ? _verticalAlign : _horizontalAlign;
    const double extent = horizontal ? bounds.height : bounds.width;
    double offset = 0;
    if (across == StringAlign::ALIGN_CENTER) {
        offset = extent / 2;
    } else if (across == StringAlign::ALIGN_FAR) {
        offset = extent;
    }
    // The shift across may be fractional: an extent of 15 centres with 7.5.
    shiftGlyphs(horizontal ? 0 : -offset, horizontal ? -offset : 0);
}

void VectorString::shiftGlyphs(double dx, double dy) {
    if (dx == 0 && dy == 0) {
        return;
    }
    for (const auto& glyph : glyphs_) {
        glyph->setX(glyph->x() + dx);
        glyph->setY(glyph->y() + dy);
    }
}

// The copy shares the font and takes the text and settings, but no glyph nodes.
std::shared_ptr<ResizableString> VectorString::clone() const {
    return std::make_shared<VectorString>(_font, _text, _horizontalGap, _verticalGap, _horizontalAlign,
                                          _verticalAlign, _direction, _resizable, _maxSize, _minScale,
                                          _autoResizes);
}

}  // namespace brx::corvid::games::components::ui::resizeable
