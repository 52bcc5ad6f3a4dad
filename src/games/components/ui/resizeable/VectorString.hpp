#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/components/ui/resizeable/ResizableString.hpp"
#include "games/components/ui/resizeable/VectorFont.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// A resizable string drawn with a glyph font (a VectorFont when the factory builds it). Its glyph nodes
// are its children "char0", "char1", ...; a character without a glyph holds an empty node in its slot. A new
// text replaces only the glyphs of characters that changed, and those drawn empty while the font's package
// had not arrived.
class VectorString : public ResizableString {
public:
    explicit VectorString(std::shared_ptr<BaseFont> font, std::u16string text = {}, int horizontalGap = 0,
                          int verticalGap = 0, unsigned horizontalAlign = StringAlign::ALIGN_CENTER,
                          unsigned verticalAlign = StringAlign::ALIGN_CENTER,
                          unsigned direction = StringDirection::DIRECTION_HORIZONTAL, bool resizable = false,
                          int maxSize = 0, double minScale = 0, bool autoResizes = true);

    // The total width when horizontal, else the total height; both those of the last non-empty text.
    int currentSize() const override;
    void updateScreen(const std::u16string& previousText) override;
    std::shared_ptr<ResizableString> clone() const override;

    int totalWidth() const noexcept { return _totalWidth; }
    int totalHeight() const noexcept { return _totalHeight; }

protected:
    void updateOffset() override;

private:
    static std::string slotName(std::size_t index) { return "char" + std::to_string(index); }
    // The slot's glyph, made anew when its character changed or was never decided by the font.
    std::shared_ptr<platform::display::DisplayObject> glyphFor(std::size_t index,
                                                               const std::u16string& previous);
    void shiftGlyphs(double dx, double dy);

    int _totalWidth = 0;
    int _totalHeight = 0;
    // The glyph nodes of the text laid out, by index.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> glyphs_;
};

}  // namespace brx::corvid::games::components::ui::resizeable
