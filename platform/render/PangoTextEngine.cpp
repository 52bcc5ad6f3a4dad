/*
 * Lays text out with pango for measuring and drawing, building layouts in one place, layout(), so
 * that both break lines alike. The callable from painter() draws a text field through drawField(),
 * which keeps the field's layout until its content stamp or wrap width changes. Pango justifies
 * lines itself, but drawLayout() places left, centred and right lines in their box. One mutex
 * guards the shared pango context and the kept layouts: measure(), draw() and drawField() take it,
 * while layout(), drawLayout() and dropDeadLayouts() take no lock themselves.
 */
#include "platform/render/PangoTextEngine.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace platform::render {

namespace {

using display::TextAlign;
using display::TextFormat;

constexpr std::string_view FALLBACK = "DejaVu Sans";

// Pango takes integer units; clamping keeps an absurd size or width from overflowing the cast.
int toUnits(double pixels) {
    constexpr double LIMIT = INT_MAX / 2.0;
    // Pango counts 1024 units to the pixel, so 12 pixels become 12288. The limit is half the int
    // range, which leaves room for sums.
    return static_cast<int>(std::lround(std::clamp(pixels * PANGO_SCALE, -LIMIT, LIMIT)));
}

double toPixels(int units) {
    return pango_units_to_double(units);
}

std::string family(std::string_view font) {
    if (font == "_sans") {
        return std::string(FALLBACK);
    }
    if (font == "_serif") {
        return "DejaVu Serif";
    }
    if (font == "_typewriter") {
        return "DejaVu Sans Mono";
    }
    // A family list: fontconfig takes the first it has.
    return std::string(font) + "," + std::string(FALLBACK);
}

// The caller must free the result. Whatever the format leaves unset falls back to "_sans", 12
// pixels, upright and normal weight.
PangoFontDescription* describe(const TextFormat& format) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family(format.font.value_or("_sans")).c_str());
    // Absolute size is in device units, so pixels, whatever resolution the context assumes.
    pango_font_description_set_absolute_size(description, std::max(1, toUnits(format.size.value_or(12))));
    pango_font_description_set_weight(description,
                                      format.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                     format.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

void setAttributes(PangoLayout* layout, const TextFormat& format) {
    PangoAttrList* attributes = pango_attr_list_new();
    // A word cut to fit a line is cut as it is, without a hyphen that would widen the line.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    if (format.underline.value_or(false)) {
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout has its own reference by now.
    pango_attr_list_unref(attributes);
}

// Pango refuses invalid UTF-8 with a warning and no text; a replacement character is kinder.
void setText(PangoLayout* layout, std::string_view text) {
    // An empty view may have no data at all, which glib refuses.
    const char* const bytes = text.empty() ? "" : text.data();
    // Returns a new, zero-terminated string, which is why -1 can stand for the length below and
    // why it must be freed.
    gchar* valid = g_utf8_make_valid(bytes, static_cast<gssize>(text.size()));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
}

// A line of 60 in a box of 100 starts at 20 when centred and at 40 on the right. One wider than
// the box gets a negative start and sticks out: 140 centred begins at -20.
double alignedX(TextAlign align, double boxWidth, double lineWidth) {
    switch (align) {
        case TextAlign::center:
            return (boxWidth - lineWidth) / 2;
        case TextAlign::right:
            return boxWidth - lineWidth;
        case TextAlign::left:
        // Pango has already stretched justified lines in layout(), so they start at the left edge.
        case TextAlign::justify:
            break;
    }
    return 0;
}

void setColor(cairo_t* cr, std::uint32_t color) {
    const auto channel = [color](int shift) { return static_cast<double>((color >> shift) & 0xFF) / 255; };
    cairo_set_source_rgb(cr, channel(16), channel(8), channel(0));
}

}  // namespace

void PangoTextEngine::LayoutDeleter::operator()(PangoLayout* layout) const noexcept {
    g_object_unref(layout);
}

PangoTextEngine::PangoTextEngine()
    : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_)) {
    // Rounded positions and hinted metrics would tie glyph widths to whole pixels; without them
    // widths follow the font size evenly, and fractions are kept.
    pango_context_set_round_glyph_positions(context_, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
}

PangoTextEngine::~PangoTextEngine() {
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

// Builds a new layout on the shared context, so the caller must hold `mutex_`, also while it uses
// the result. A wrap width of 0 or less means no wrapping: lines then end only where the text
// itself breaks them.
PangoTextEngine::Layout PangoTextEngine::layout(std::string_view text, const TextFormat& format,
                                                double wrapWidth) const {
    Layout layout(pango_layout_new(context_));
    PangoFontDescription* description = describe(format);
    pango_layout_set_font_description(layout.get(), description);
    // The layout has taken a copy.
    pango_font_description_free(description);
    setAttributes(layout.get(), format);
    pango_layout_set_spacing(layout.get(), toUnits(format.leading.value_or(0)));
    // Lines are placed in their box by draw(); pango keeps every line at the left.
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
    if (wrapWidth > 0) {
        // At least one unit, so that a tiny positive width does not round down to 0.
        pango_layout_set_width(layout.get(), std::max(1, toUnits(wrapWidth)));
        // Breaks between words, and inside a word only if it does not fit on a line of its own.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_justify(layout.get(), format.align == TextAlign::justify);
    }
    setText(layout.get(), text);
    return layout;
}

display::TextMetrics PangoTextEngine::measure(std::string_view text, const TextFormat& format,
                                              double wrapWidth) const {
    const std::lock_guard lock(mutex_);
    const Layout laidOut = layout(text, format, wrapWidth);
    display::TextMetrics metrics;
    metrics.lines = pango_layout_get_line_count(laidOut.get());
    for (int i = 0; i < metrics.lines; ++i) {
        PangoRectangle logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(laidOut.get(), i), nullptr, &logical);
        // The width is that of the widest line, not the wrap width.
        metrics.width = std::max(metrics.width, toPixels(logical.width));
        if (i == 0) {
            metrics.firstLineWidth = toPixels(logical.width);
            metrics.firstLineHeight = toPixels(logical.height);
        }
    }
    PangoRectangle all;
    pango_layout_get_extents(laidOut.get(), nullptr, &all);
    metrics.height = toPixels(all.height);
    metrics.lineHeight = metrics.firstLineHeight + toPixels(pango_layout_get_spacing(laidOut.get()));
    return metrics;
}

void PangoTextEngine::draw(cairo_t* cr, std::string_view text, const TextFormat& format, double wrapWidth,
                           double boxWidth) const {
    const std::lock_guard lock(mutex_);
    const Layout laidOut = layout(text, format, wrapWidth);
    drawLayout(cr, laidOut.get(), format, boxWidth);
}

void PangoTextEngine::drawLayout(cairo_t* cr, PangoLayout* laidOut, const TextFormat& format,
                                 double boxWidth) {
    const TextAlign align = format.align.value_or(TextAlign::left);
    cairo_save(cr);
    setColor(cr, format.color.value_or(0));
    // The iterator is needed for the baselines, since a line by itself does not know its height in
    // the layout. Even an empty text has one line, so the loop may test at the end.
    PangoLayoutIter* iter = pango_layout_get_iter(laidOut);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        // The line's origin is at its baseline; its logical box may start off the origin.
        const double x = alignedX(align, boxWidth, toPixels(logical.width)) - toPixels(logical.x);
        cairo_move_to(cr, x, toPixels(pango_layout_iter_get_baseline(iter)));
        pango_cairo_show_layout_line(cr, line);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    cairo_restore(cr);
}

Rasteriser::TextPainter PangoTextEngine::painter() const {
    // The callable holds a bare pointer to this engine, which must therefore outlive it.
    return [this](cairo_t* cr, const display::TextField& field) {
        using display::TextField;
        const display::Rectangle box = field.getBounds(&field);
        // The gutter is taken off both sides. At least 1 remains, because a width of 0 would tell
        // layout() not to wrap.
        const double inner = std::max(box.width - 2 * TextField::GUTTER, 1.0);
        // The same wrap width the field measures with, so the ink matches its metrics.
        const double wrapWidth = field.wordWrap() ? inner : 0;
        cairo_save(cr);
        // Clipped to the whole box, gutter included, before the origin moves in by the gutter;
        // cairo_restore() undoes both.
        cairo_rectangle(cr, 0, 0, box.width, box.height);
        cairo_clip(cr);
        cairo_translate(cr, TextField::GUTTER, TextField::GUTTER);
        drawField(cr, field, wrapWidth, inner);
        cairo_restore(cr);
    };
}

void PangoTextEngine::drawField(cairo_t* cr, const display::TextField& field, double wrapWidth,
                                double boxWidth) const {
    const std::lock_guard lock(mutex_);
    // Empty for a field that no shared pointer owns. Its end could not be noticed later, so its
    // layout is built afresh and not kept.
    const auto alive = field.weak_from_this().lock();
    if (!alive) {
        const Layout laidOut = layout(field.text(), field.getTextFormat(), wrapWidth);
        drawLayout(cr, laidOut.get(), field.getTextFormat(), boxWidth);
        return;
    }
    // Creates an empty entry for a field not met before. The key is just an address, which a new
    // field may take over from a dead one, so the test below also compares the owner.
    KeptLayout& kept = kept_[&field];
    // The field's content stamp moves with its text, format and box.
    if (!kept.layout || kept.field.lock() != alive || kept.stamp != field.contentStamp() ||
        kept.wrapWidth != wrapWidth) {
        kept.field = alive;
        kept.stamp = field.contentStamp();
        kept.wrapWidth = wrapWidth;
        kept.layout = layout(field.text(), field.getTextFormat(), wrapWidth);
    }
    // Colour and alignment are applied while drawing, from the field's present format.
    drawLayout(cr, kept.layout.get(), field.getTextFormat(), boxWidth);
    // Sweeping comes last: `kept` is not used again, and this field's own entry survives because
    // `alive` still holds it.
    if (kept_.size() > keptBeforeSweep_) {
        dropDeadLayouts();
    }
}

void PangoTextEngine::dropDeadLayouts() const {
    std::erase_if(kept_, [](const auto& item) { return item.second.field.expired(); });
    // The next sweep waits until the map has outgrown twice its survivors, so the cost is spread
    // over many draws: 100 left give a limit of 200, while 10 left give the minimum of 64.
    keptBeforeSweep_ = std::max<std::size_t>(64, kept_.size() * 2);
}

}  // namespace platform::render
