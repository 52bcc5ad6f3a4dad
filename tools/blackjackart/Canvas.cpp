#include "blackjackart/Canvas.hpp"

#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace tools::blackjackart {

namespace {

// One font map for the whole run, released at exit (pango's default one never is).
PangoFontMap* fontMap() {
    struct Holder {
        PangoFontMap* map = pango_cairo_font_map_new();
        ~Holder() { g_object_unref(map); }
    };
    // Built on the first call and shared by every later layout, so fonts are not looked up afresh
    // for each text.
    static Holder holder;
    return holder.map;
}

// Builds a layout that the caller owns and must unref.
PangoLayout* layoutOf(cairo_t* cr, std::string_view text, std::string_view font) {
    PangoContext* context = pango_font_map_create_context(fontMap());
    // Matches the layout to the context's current transformation and target, which matters for
    // text drawn under a rotation.
    pango_cairo_update_context(cr, context);
    PangoLayout* layout = pango_layout_new(context);
    // The layout keeps its own reference to the context, so only ours is dropped here.
    g_object_unref(context);
    // Pango wants a zero-terminated string, which a string_view does not promise, hence the copy.
    PangoFontDescription* description = pango_font_description_from_string(std::string(font).c_str());
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // The length is given in bytes, so the text itself needs no terminator.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace

PangoLayout* Canvas::newLayout(std::string_view text, std::string_view font) const {
    return layoutOf(cr_, text, font);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // A context made on a failed surface carries that surface's error, so this one check covers
    // both calls, for example after a negative size.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " picture");
    }
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::colour(std::uint32_t rgb, double alpha) const {
    cairo_set_source_rgba(cr_, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

void Canvas::gradient(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) const {
    for (const Stop& stop : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.red, stop.green, stop.blue, stop.alpha);
    }
    // The context holds its source: the pattern goes with it.
    cairo_set_source(cr_, pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::roundedBox(double x, double y, double w, double h, double radius) const {
    // Without a new sub-path cairo would draw a line from the current point to the first arc. The
    // arcs run clockwise from the top right corner, and cairo joins each to the one before with a
    // straight line, which makes the sides. The radius should not exceed half the shorter side, or
    // the corners overlap.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - radius, y + radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cr_, x + radius, y + h - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr_, x + radius, y + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr_);
}

// Only adds the outline to the path; the caller fills it. The curves are written in units of `s`,
// half the size, so the symbol scales as a whole. Any number other than 1 to 3 gives a spade.
void Canvas::suit(int suit, double x, double y, double size) const {
    const double s = size / 2;
    cairo_new_sub_path(cr_);
    switch (suit) {
        case 1:  // heart: two lobes meeting at a point below
            cairo_move_to(cr_, x, y + s);
            cairo_curve_to(cr_, x - 1.25 * s, y + 0.05 * s, x - 1.05 * s, y - 1.1 * s, x, y - 0.45 * s);
            cairo_curve_to(cr_, x + 1.05 * s, y - 1.1 * s, x + 1.25 * s, y + 0.05 * s, x, y + s);
            break;
        case 2:  // diamond: a lozenge with slightly curved sides
            cairo_move_to(cr_, x, y - s);
            cairo_curve_to(cr_, x + 0.3 * s, y - 0.45 * s, x + 0.55 * s, y - 0.2 * s, x + 0.78 * s, y);
            cairo_curve_to(cr_, x + 0.55 * s, y + 0.2 * s, x + 0.3 * s, y + 0.45 * s, x, y + s);
            cairo_curve_to(cr_, x - 0.3 * s, y + 0.45 * s, x - 0.55 * s, y + 0.2 * s, x - 0.78 * s, y);
            cairo_curve_to(cr_, x - 0.55 * s, y - 0.2 * s, x - 0.3 * s, y - 0.45 * s, x, y - s);
            break;
        case 3:  // club: three leaves and a foot
            cairo_arc(cr_, x, y - 0.45 * s, 0.42 * s, 0, 2 * std::numbers::pi);
            // Starting a sub-path before each leaf keeps cairo from linking the circles with
            // lines.
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, x - 0.48 * s, y + 0.12 * s, 0.42 * s, 0, 2 * std::numbers::pi);
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, x + 0.48 * s, y + 0.12 * s, 0.42 * s, 0, 2 * std::numbers::pi);
            cairo_new_sub_path(cr_);
            cairo_move_to(cr_, x - 0.12 * s, y);
            cairo_curve_to(cr_, x - 0.1 * s, y + 0.55 * s, x - 0.25 * s, y + 0.85 * s, x - 0.45 * s, y + s);
            cairo_line_to(cr_, x + 0.45 * s, y + s);
            cairo_curve_to(cr_, x + 0.25 * s, y + 0.85 * s, x + 0.1 * s, y + 0.55 * s, x + 0.12 * s, y);
            break;
        default:  // spade: an upturned heart on a foot
            cairo_move_to(cr_, x, y - s);
            cairo_curve_to(cr_, x - 1.2 * s, y - 0.05 * s, x - 1.0 * s, y + 0.95 * s, x - 0.08 * s,
                           y + 0.42 * s);
            cairo_curve_to(cr_, x - 0.15 * s, y + 0.7 * s, x - 0.3 * s, y + 0.9 * s, x - 0.45 * s, y + s);
            cairo_line_to(cr_, x + 0.45 * s, y + s);
            cairo_curve_to(cr_, x + 0.3 * s, y + 0.9 * s, x + 0.15 * s, y + 0.7 * s, x + 0.08 * s,
                           y + 0.42 * s);
            cairo_curve_to(cr_, x + 1.0 * s, y + 0.95 * s, x + 1.2 * s, y - 0.05 * s, x, y - s);
            break;
    }
    // Closes only the last sub-path, which for the club is the foot; its leaves are full circles
    // already.
    cairo_close_path(cr_);
}

// Paints in the current source colour.
double Canvas::text(std::string_view text, std::string_view font, double x, double y, Align align) const {
    PangoLayout* layout = layoutOf(cr_, text, font);
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    double left = x;
    if (align == Align::center) {
        // Dividing by 2.0 keeps the half pixel: a text 21 wide starts at x - 10.5.
        left = x - w / 2.0;
    } else if (align == Align::right) {
        left = x - w;
    }
    // Pango puts the layout's top left corner at the current point, so `y` is the top of the box
    // and not the baseline.
    cairo_move_to(cr_, left, y);
    pango_cairo_show_layout(cr_, layout);
    g_object_unref(layout);
    return w;
}

// Lays the text out without painting it, giving whole pixels, the same width that `text` returns.
void Canvas::measure(std::string_view text, std::string_view font, double& w, double& h) const {
    PangoLayout* layout = layoutOf(cr_, text, font);
    int pw = 0;
    int ph = 0;
    pango_layout_get_pixel_size(layout, &pw, &ph);
    g_object_unref(layout);
    w = pw;
    h = ph;
}

void Canvas::writePng(const std::filesystem::path& file) const {
    // Finishes any pending drawing before the surface's pixels are read.
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace tools::blackjackart
