#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "blackjackart/Canvas.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"

namespace tools::blackjackart {

namespace {

constexpr const char* FONT = "DejaVu Sans Bold 30";
constexpr const char* PREFIX = "Gold";

struct Glyph {
    std::string character;  // UTF-8
    std::string suffix;     // what follows the prefix in the symbol's class name
};

// The characters of money texts and short captions, named as a glyph font names its symbols: a
// capital or a digit by itself, a small letter as "Lower" and its capital, the others by their
// friendly names.
std::vector<Glyph> glyphs() {
    std::vector<Glyph> out;
    for (char c = '0'; c <= '9'; ++c) {
        out.push_back({std::string(1, c), std::string(1, c)});
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        out.push_back({std::string(1, c), std::string(1, c)});
        out.push_back({std::string(1, static_cast<char>(c - 'A' + 'a')), std::string("Lower") + c});
    }
    const std::vector<Glyph> named = {
        {" ", "Space"},
        {".", "FullStop"},
        {",", "Comma"},
        {"$", "Dollar"},
        {"€", "Euro"},
        {"£", "Pound"},
        {"¢", "Coins"},
        {"-", "Hyphen"},
        {":", "Colon"},
        {"%", "Percent"},
        {"!", "Exclamation"},
        {"?", "QuestionMark"},
        {"'", "Apostrophe"},
        {"(", "LeftParenthesis"},
        {")", "RightParenthesis"},
        {"/", "ForwardSlash"},
        {"+", "Plus"},
    };
    out.insert(out.end(), named.begin(), named.end());
    return out;
}

// A gold letter with a dark edge, as wide as the character's advance.
void drawGlyph(PackageWriter& package, const Glyph& glyph) {
    int w = 0;
    int h = 0;
    {
        Canvas probe(1, 1);
        PangoLayout* layout = probe.newLayout(glyph.character, FONT);
        pango_layout_get_pixel_size(layout, &w, &h);
        g_object_unref(layout);
    }
    Canvas picture(w + 2, h);
    cairo_t* cr = picture.cr();
    PangoLayout* layout = picture.newLayout(glyph.character, FONT);
    cairo_move_to(cr, 1, 0);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
    picture.gradient(cairo_pattern_create_linear(0, h * 0.2, 0, h * 0.85),
                     {{0, 1, 0.96, 0.75}, {0.5, 0.91, 0.77, 0.42}, {1, 0.66, 0.46, 0.12}});
    cairo_fill_preserve(cr);
    picture.colour(0x3A2400, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    package.bitmap(std::string(PREFIX) + glyph.suffix, picture, true);
}

}  // namespace

void writeGlyphs(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_skinlang", "38.0.0.2-en");
    for (const Glyph& glyph : glyphs()) {
        drawGlyph(package, glyph);
    }
    package.save();
}

}  // namespace tools::blackjackart
