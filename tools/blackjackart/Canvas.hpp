#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace tools::blackjackart {

// One ARGB32 cairo picture, transparent at first, with the few drawing helpers every package
// shares: colours as 0xRRGGBB, rounded boxes, suit symbols and text through pango.
class Canvas {
public:
    enum class Align { left, center, right };

    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    cairo_t* cr() const noexcept { return cr_; }

    void colour(std::uint32_t rgb, double alpha = 1) const;
    // One colour stop of a gradient: where along it and its red, green, blue and alpha, each 0 to 1.
    struct Stop {
        double offset;
        double red;
        double green;
        double blue;
        double alpha = 1;
    };
    // The gradient `pattern` (made by cairo_pattern_create_linear or _radial) with its stops as the
    // source of what is drawn next; the picture takes the pattern over.
    void gradient(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) const;
    void roundedBox(double x, double y, double w, double h, double radius) const;
    // A suit's outline, 0 spades, 1 hearts, 2 diamonds, 3 clubs, centred on (x, y), `size` tall.
    void suit(int suit, double x, double y, double size) const;

    // Text in `font` (a pango description such as "DejaVu Serif Bold 20"), its box's top at `y`
    // and aligned on `x`. Returns the text's width.
    double text(std::string_view text, std::string_view font, double x, double y, Align align) const;
    // The size of the text's box.
    void measure(std::string_view text, std::string_view font, double& w, double& h) const;

    // A layout of the text for this picture; the caller unrefs it.
    PangoLayout* newLayout(std::string_view text, std::string_view font) const;

    void writePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace tools::blackjackart
