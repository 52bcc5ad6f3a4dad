#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/display/TextEngine.hpp"
#include "platform/render/Rasteriser.hpp"

namespace platform::render {

// Lays text out with pango on the installed fonts (found through fontconfig). Glyph positions are
// not rounded and metrics are not hinted, so the numbers are fractional and depend only on the
// fonts, not on the machine or the scale the text is later drawn at.
//
// Families "_sans", "_serif" and "_typewriter" stand for DejaVu Sans, Serif and Sans Mono; any
// other family is asked of fontconfig, with DejaVu Sans behind it where it is missing.
class PangoTextEngine final : public display::TextEngine {
public:
    PangoTextEngine();
    ~PangoTextEngine() override;
    PangoTextEngine(const PangoTextEngine&) = delete;
    PangoTextEngine& operator=(const PangoTextEngine&) = delete;

    display::TextMetrics measure(std::string_view text, const display::TextFormat& format,
                                 double wrapWidth) const override;

    // Draws the layout measure() measures, in the format's colour, with the top left of a box
    // `boxWidth` wide at the user-space origin of `cr`; each line sits in the box as the format
    // aligns it. The state of `cr` is left as it was.
    void draw(cairo_t* cr, std::string_view text, const display::TextFormat& format, double wrapWidth,
              double boxWidth) const;

    // A Rasteriser text painter drawing each field's text in its format inside the field's gutters,
    // wrapped as the field measures it and clipped to its box. It refers to this engine, which must
    // outlive it. The engine keeps each field's layout until the field's text, format or size changes.
    Rasteriser::TextPainter painter() const;

private:
    struct LayoutDeleter {
        void operator()(PangoLayout* layout) const noexcept;
    };
    using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

    // Callers hold mutex_: pango contexts and font maps are not safe across threads.
    Layout layout(std::string_view text, const display::TextFormat& format, double wrapWidth) const;
    // Callers hold mutex_.
    static void drawLayout(cairo_t* cr, PangoLayout* layout, const display::TextFormat& format,
                           double boxWidth);

    // A field's layout as last drawn.
    struct KeptLayout {
        std::weak_ptr<const display::DisplayObject> field;
        std::uint64_t stamp = 0;
        double wrapWidth = 0;
        Layout layout;
    };
    void drawField(cairo_t* cr, const display::TextField& field, double wrapWidth, double boxWidth) const;
    void dropDeadLayouts() const;

    PangoFontMap* fontMap_;
    PangoContext* context_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<const display::TextField*, KeptLayout> kept_;
    mutable std::size_t keptBeforeSweep_ = 64;
};

}  // namespace platform::render
