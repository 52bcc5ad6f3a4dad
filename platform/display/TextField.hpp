#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/InteractiveObject.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/display/TextFormat.hpp"

namespace platform::display {

// How a text field's box follows its text: not at all, or from its left edge, its centre or its right
// edge, which stay where they are while the box grows or shrinks.
enum class TextFieldAutoSize : std::uint8_t { none, left, center, right };

// A box of text laid out by the installed TextEngine. The text lies GUTTER pixels inside each side
// of the box; the box (0, 0, box width, box height) is the field's bounds and takes the pointer.
//
// Formats: the whole text has one format. Setting the text gives it the default format; setTextFormat
// changes the format of the text there is now. Both take only the fields a format sets. The default
// is font "_sans", 12 px, black, left aligned, no leading, neither bold, italic nor underlined.
//
// Width and height: reading them gives the bounds in the parent's space, as for every node; setting
// them sizes the box so that the bounds get that size, leaving the scale alone. With autoSize the box is text
// width + 2 gutters wide (the set width stays when wordWrap is on) and text height + 2 gutters high, and
// follows every change to the field; a field made before another engine is installed refits at its next
// change.
//
// Setting the text it shows in the format it would be given, or a format, size or mode it already has,
// changes nothing.
//
// Metrics are measured once and kept until the text, format, box width or wrapping changes, or
// another engine is installed, so they always come from the engine installed now.
// Texts keep "\r" and "\n" as given; both break lines. Sizes are not rounded to pixels.
class TextField : public InteractiveObject {
public:
    static constexpr double GUTTER = 2;

    TextField();
    static std::shared_ptr<TextField> create() { return std::make_shared<TextField>(); }

    const std::string& text() const noexcept { return text_; }
    void setText(std::string text);
    // In characters (UTF-8 code points).
    int length() const noexcept;

    const TextFormat& defaultTextFormat() const noexcept { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format) { defaultFormat_ = defaultFormat_.merged(format); }
    // Every field set.
    const TextFormat& getTextFormat() const noexcept { return format_; }
    void setTextFormat(const TextFormat& format);
    // The colour of the text there is now and of text set later.
    std::uint32_t textColor() const noexcept { return *format_.color; }
    void setTextColor(std::uint32_t color) noexcept;

    void setWidth(double width) override;
    void setHeight(double height) override;

    TextFieldAutoSize autoSize() const noexcept { return autoSize_; }
    void setAutoSize(TextFieldAutoSize mode);
    // Lines wrap at the box's width less the gutters.
    bool wordWrap() const noexcept { return wordWrap_; }
    void setWordWrap(bool wrap);
    // Whether typing may break lines; set texts break at their line breaks either way.
    bool multiline() const noexcept { return multiline_; }
    void setMultiline(bool multiline) noexcept { multiline_ = multiline; }
    bool selectable() const noexcept { return selectable_; }
    void setSelectable(bool selectable) noexcept { selectable_ = selectable; }
    // Whether the rasteriser draws with fonts the art brings rather than the device's.
    bool embedFonts() const noexcept { return embedFonts_; }
    void setEmbedFonts(bool embed) noexcept { embedFonts_ = embed; }

    // The laid-out text, gutters not included. An empty text measures one empty line.
    double textWidth() const { return metrics().width; }
    double textHeight() const { return metrics().height; }
    int numLines() const { return metrics().lines; }
    double firstLineWidth() const { return metrics().firstLineWidth; }
    // Ascent and descent of the first line, leading not included.
    double firstLineHeight() const { return metrics().firstLineHeight; }

protected:
    std::optional<Rectangle> ownBounds(Extent extent) const override;
    bool hitsOwnContent(const Point& local) const override;

private:
    TextMetrics metrics() const;
    // What is measured changed.
    void forgetMetrics() noexcept { measured_.reset(); }
    // Sizes the box to the text when autoSize asks for it, keeping the anchored edge in place.
    void fitBox();

    std::string text_;
    TextFormat defaultFormat_;
    TextFormat format_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::none;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool selectable_ = true;
    bool embedFonts_ = false;
    mutable std::optional<TextMetrics> measured_;
    mutable std::uint64_t measuredWith_ = 0;
};

}  // namespace platform::display
