#pragma once

#include <memory>
#include <string>

#include "games/components/ui/resizeable/BaseFont.hpp"
#include "games/components/ui/resizeable/StringAlign.hpp"
#include "games/components/ui/resizeable/StringDirection.hpp"
#include "platform/display/Sprite.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// A node that shows its text (UTF-16 units) as one glyph node per character, in a row or a column
// with fixed gaps, aligned on its origin. Nothing is drawn until the first change of text or of a
// layout property; every such change lays the glyphs out again.
class BaseString : public platform::display::Sprite {
public:
    explicit BaseString(std::shared_ptr<BaseFont> font, std::u16string text = {}, int horizontalGap = 0,
                        int verticalGap = 0, unsigned horizontalAlign = StringAlign::ALIGN_CENTER,
                        unsigned verticalAlign = StringAlign::ALIGN_CENTER,
                        unsigned direction = StringDirection::DIRECTION_HORIZONTAL);

    unsigned horizontalAlign() const noexcept { return _horizontalAlign; }
    void setHorizontalAlign(unsigned align);
    unsigned verticalAlign() const noexcept { return _verticalAlign; }
    void setVerticalAlign(unsigned align);
    unsigned direction() const noexcept { return _direction; }
    void setDirection(unsigned direction);
    const std::shared_ptr<BaseFont>& font() const noexcept { return _font; }
    // Another font redraws every glyph; null changes nothing but the field.
    void setFont(std::shared_ptr<BaseFont> font);
    const std::u16string& text() const noexcept { return _text; }
    virtual void setText(std::u16string text);
    int horizontalGap() const noexcept { return _horizontalGap; }
    void setHorizontalGap(int gap);
    int verticalGap() const noexcept { return _verticalGap; }
    void setVerticalGap(int gap);

    virtual double scaleValue() const = 0;
    virtual void resize(double scale = 0, bool silent = false) = 0;
    // Lays the glyphs out; the glyphs of characters equal to the previous text's are kept.
    virtual void updateScreen(const std::u16string& previousText) = 0;

protected:
    virtual void updateOffset() = 0;
    // A layout property changed: same text, only positions move.
    void relayout() { updateScreen(_text); }

    std::shared_ptr<BaseFont> _font;
    std::u16string _text;
    int _horizontalGap;
    int _verticalGap;
    unsigned _horizontalAlign;
    unsigned _verticalAlign;
    unsigned _direction;
};

}  // namespace brx::corvid::games::components::ui::resizeable
