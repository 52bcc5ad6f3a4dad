// Draws the style modules' pictures and writes each module's into one folder as PNG files, with a
// C++ source that compiles their bytes into the module:
//     style_art styling|branding OUTPUT_FOLDER
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/FontconfigLeaks.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double pi = 3.14159265358979323846;

// Splits 0xRRGGBB into three channels from 0 to 1; 0xBF0000 gives a red of 191 / 255, about 0.75.
// The colour stays the context's source until the next one is set, so callers set it just before
// they fill or stroke.
void colour(cairo_t* cr, std::uint32_t rgb, double alpha = 1) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// Only adds a path; the caller fills or strokes it. The four corner arcs run clockwise from the
// top right, and cairo joins each to the next with a straight line, which makes the sides. `r`
// should be no more than half of `w` and `h`, or the corners overlap.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void centredText(cairo_t* cr, const char* text, double x, double y, double size, bool bold = true) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Centres the inked box of the text, not its advance, so the bearings have to be taken off.
    // With x = 24, a width of 20 and a bearing of 1, the pen starts at 13 and the ink runs from 14
    // to 34. The text takes the colour set before the call.
    cairo_move_to(cr, x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cr, text);
}

// A spade centred on (x, y), `size` tall.
void spade(cairo_t* cr, double x, double y, double size) {
    // All points are fractions of half the height, so the tip lies at y - s and the foot at y + s.
    // The right side is drawn down and the left one back up as its mirror image. Like
    // roundedBox(), this leaves the path for the caller to fill.
    const double s = size / 2;
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + s * 1.1, y - s * 0.2, x + s * 0.9, y + s * 0.55, x + s * 0.1, y + s * 0.35);
    cairo_line_to(cr, x + s * 0.35, y + s);
    cairo_line_to(cr, x - s * 0.35, y + s);
    cairo_line_to(cr, x - s * 0.1, y + s * 0.35);
    cairo_curve_to(cr, x - s * 0.9, y + s * 0.55, x - s * 1.1, y - s * 0.2, x, y - s);
    cairo_close_path(cr);
}

// One picture to draw. `name` serves both as the PNG's file name without its extension and as the
// key in the generated table. `draw` gets a fresh, transparent context of `width` x `height`
// pixels and uses fixed coordinates, so a new size also needs new drawing code.
struct Picture {
    std::string name;
    int width;
    int height;
    std::function<void(cairo_t*)> draw;
};

void chevron(cairo_t* cr, bool up) {
    colour(cr, 0x333333);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // y grows downwards, so the upward arrow has its tip at the smaller y, 9 against 21.
    const double tip = up ? 9 : 23;
    const double base = up ? 21 : 11;
    cairo_move_to(cr, 6, base);
    cairo_line_to(cr, 16, tip);
    cairo_line_to(cr, 26, base);
    cairo_stroke(cr);
}

void card(cairo_t* cr, std::uint32_t face, std::uint32_t edge) {
    // The box leaves 2 pixels free on each side of the 48 x 32 picture, room for the outer half of
    // the 1.5 wide edge.
    roundedBox(cr, 2, 2, 44, 28, 4);
    colour(cr, face);
    // The path is kept after the fill because the edge is stroked along the same outline.
    cairo_fill_preserve(cr);
    colour(cr, edge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Fills the disc and leaves a white, round pen set up. The fill also clears the path, so the
// caller only has to add its tick or cross and stroke it.
void markCircle(cairo_t* cr, std::uint32_t fill) {
    cairo_arc(cr, 14, 14, 12, 0, 2 * pi);
    colour(cr, fill);
    cairo_fill(cr);
    colour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The order here is the order of the generated table. The functions run later, in drawPng(), so
// they capture nothing.
std::vector<Picture> baseThemePictures() {
    return {
        {"arrowup", 32, 32, [](cairo_t* cr) { chevron(cr, true); }},
        {"arrowdown", 32, 32, [](cairo_t* cr) { chevron(cr, false); }},
        {"arrowback", 40, 32,
         [](cairo_t* cr) {
             // A backspace key: a pointed box with a cross.
             cairo_move_to(cr, 2, 16);
             cairo_line_to(cr, 12, 5);
             cairo_line_to(cr, 37, 5);
             cairo_line_to(cr, 37, 27);
             cairo_line_to(cr, 12, 27);
             cairo_close_path(cr);
             colour(cr, 0x333333);
             cairo_fill(cr);
             colour(cr, 0xFFFFFF);
             cairo_set_line_width(cr, 3);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             // Both diagonals go into one path, with a move between them so that they are not
             // joined, and a single stroke draws the cross.
             cairo_move_to(cr, 18, 11);
             cairo_line_to(cr, 28, 21);
             cairo_move_to(cr, 28, 11);
             cairo_line_to(cr, 18, 21);
             cairo_stroke(cr);
         }},
        {"lockicon", 24, 28,
         [](cairo_t* cr) {
             colour(cr, 0xC8A200);
             cairo_set_line_width(cr, 3);
             // With y downwards, the arc from pi to 2 pi passes over the top, from (6, 11) through
             // (12, 5) to (18, 11). The legs run on to y = 13, and the body, which starts at 12
             // and is painted afterwards, covers their ends.
             cairo_arc(cr, 12, 11, 6, pi, 2 * pi);
             cairo_line_to(cr, 18, 13);
             cairo_move_to(cr, 6, 11);
             cairo_line_to(cr, 6, 13);
             cairo_stroke(cr);
             roundedBox(cr, 3, 12, 18, 14, 2.5);
             colour(cr, 0xE8C020);
             cairo_fill(cr);
             cairo_arc(cr, 12, 18, 2.2, 0, 2 * pi);
             colour(cr, 0x5A4800);
             cairo_fill(cr);
         }},
        {"success", 28, 28,
         [](cairo_t* cr) {
             markCircle(cr, 0x77933C);
             cairo_move_to(cr, 8, 14.5);
             cairo_line_to(cr, 12.5, 19);
             cairo_line_to(cr, 20.5, 9.5);
             cairo_stroke(cr);
         }},
        {"failure", 28, 28,
         [](cairo_t* cr) {
             markCircle(cr, 0xBF0000);
             cairo_move_to(cr, 9, 9);
             cairo_line_to(cr, 19, 19);
             cairo_move_to(cr, 19, 9);
             cairo_line_to(cr, 9, 19);
             cairo_stroke(cr);
         }},
        {"cards", 48, 32,
         [](cairo_t* cr) {
             card(cr, 0x1F68A6, 0x0F3D61);
             colour(cr, 0xE8C020);
             roundedBox(cr, 7, 10, 9, 7, 1.5);
             cairo_fill(cr);
             // Slightly transparent, so the card's blue tints the strip.
             colour(cr, 0xFFFFFF, 0.85);
             cairo_rectangle(cr, 7, 21, 30, 3);
             cairo_fill(cr);
         }},
        {"debitcards", 48, 32,
         [](cairo_t* cr) {
             card(cr, 0x859E00, 0x4E5D00);
             colour(cr, 0xE8C020);
             roundedBox(cr, 7, 10, 9, 7, 1.5);
             cairo_fill(cr);
             colour(cr, 0xFFFFFF);
             centredText(cr, "DEBIT", 33, 22, 8);
         }},
        {"cvv", 48, 32,
         [](cairo_t* cr) {
             card(cr, 0xD6D6D6, 0x777777);
             colour(cr, 0x222222);
             // The stripe spans the card's full width, from 2 to 46, over the edge already stroked
             // there.
             cairo_rectangle(cr, 2, 7, 44, 6);
             cairo_fill(cr);
             colour(cr, 0xFFFFFF);
             cairo_rectangle(cr, 24, 17, 18, 9);
             cairo_fill(cr);
             colour(cr, 0xBF0000);
             // (33, 21.5) is the middle of the white field, which runs from 24 to 42 and from 17
             // to 26.
             centredText(cr, "123", 33, 21.5, 7);
         }},
    };
}

// The tab-bar icons' shapes, drawn in one colour.
void gamesIcon(cairo_t* cr, std::uint32_t ink) {
    colour(cr, ink);
    cairo_set_line_width(cr, 3);
    roundedBox(cr, 12, 6, 24, 36, 4);
    cairo_stroke(cr);
    // The outline's stroke has emptied the path, so the fill takes only the spade.
    spade(cr, 24, 23, 16);
    cairo_fill(cr);
}

void bankingIcon(cairo_t* cr, std::uint32_t ink) {
    colour(cr, ink);
    for (int coin = 0; coin < 4; ++coin) {
        cairo_save(cr);
        // The coins go from the bottom up, at y = 38, 31, 24 and 17, so each later one covers part
        // of the one below.
        cairo_translate(cr, 24, 38 - coin * 7);
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, 0, 0, 15, 0, 2 * pi);
        // The scale flattens the circle into an ellipse while the path is built. Restoring undoes
        // the transform but keeps the path, which is then filled as it stands.
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_save(cr);
        colour(cr, 0x000000, 0.35);
        cairo_set_line_width(cr, 1.5);
        cairo_translate(cr, 24, 38 - coin * 7);
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, 0, 0, 15, 0, 2 * pi);
        cairo_restore(cr);
        cairo_stroke(cr);
        colour(cr, ink);
    }
}

void promotionsIcon(cairo_t* cr, std::uint32_t ink) {
    colour(cr, ink);
    cairo_rectangle(cr, 9, 20, 30, 22);
    // The lid overlaps the box by one pixel, from 20 to 21, so no gap shows. Both rectangles run
    // the same way round, and so their overlap is filled too.
    cairo_rectangle(cr, 6, 14, 36, 7);
    cairo_fill(cr);
    colour(cr, 0x000000, 0.4);
    cairo_rectangle(cr, 22, 14, 4, 28);
    cairo_fill(cr);
    colour(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 18, 10, 5, 0, 2 * pi);
    // Each loop of the bow is stroked by itself. In one path, cairo would draw a line from the end
    // of the first circle to the start of the second.
    cairo_stroke(cr);
    cairo_arc(cr, 30, 10, 5, 0, 2 * pi);
    cairo_stroke(cr);
}

void helpIcon(cairo_t* cr, std::uint32_t ink) {
    colour(cr, ink);
    cairo_set_line_width(cr, 3.5);
    cairo_arc(cr, 24, 24, 18, 0, 2 * pi);
    cairo_stroke(cr);
    centredText(cr, "?", 24, 25, 26);
}

void optionsIcon(cairo_t* cr, std::uint32_t ink) {
    colour(cr, ink);
    const int teeth = 8;
    // Sixteen steps go round the wheel, a tooth at radius 19 on even ones and a gap at 14 on odd
    // ones. Each covers 11.25 degrees to both sides of its angle: step 0 runs from -11.25 to 11.25
    // and step 1 from 11.25 to 33.75. The line between two steps is therefore a radial flank.
    for (int i = 0; i < teeth * 2; ++i) {
        const double angle = i * pi / teeth;
        const double radius = (i % 2 == 0) ? 19 : 14;
        const double half = pi / teeth / 2;
        // The path is empty at first, and cairo then treats the first line_to as a move_to.
        cairo_line_to(cr, 24 + radius * std::cos(angle - half), 24 + radius * std::sin(angle - half));
        cairo_line_to(cr, 24 + radius * std::cos(angle + half), 24 + radius * std::sin(angle + half));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The inner circle runs against the direction of the teeth. Under cairo's default winding rule
    // the two cancel out and leave a hole; an ordinary arc would be filled in.
    cairo_arc_negative(cr, 24, 24, 6, 2 * pi, 0);
    cairo_fill(cr);
}

// Lists the logo and then an up and a down picture for each of the five tabs, eleven in all. Both
// states share one drawing function and differ only in the ink passed to it.
std::vector<Picture> brandLayerPictures() {
    std::vector<Picture> pictures = {
        {"casinologo", 240, 56,
         [](cairo_t* cr) {
             roundedBox(cr, 1, 1, 238, 54, 12);
             cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, 56);
             cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0x4F / 255.0, 1.0);
             cairo_pattern_add_color_stop_rgb(face, 1, 0xC6 / 255.0, 0x22 / 255.0, 0xC6 / 255.0);
             cairo_set_source(cr, face);
             cairo_fill_preserve(cr);
             // Drops this function's own reference; cairo_set_source() made the context hold
             // another, so the pattern lasts as long as the context needs it.
             cairo_pattern_destroy(face);
             colour(cr, 0xFFFFFF);
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             spade(cr, 29, 28, 28);
             cairo_fill(cr);
             centredText(cr, "POCKET PARLOUR", 142, 28, 17);
         }},
    };
    const struct {
        const char* name;
        void (*draw)(cairo_t*, std::uint32_t);
    } tabs[] = {{"games", gamesIcon},
                {"banking", bankingIcon},
                {"promotions", promotionsIcon},
                {"help", helpIcon},
                {"options", optionsIcon}};
    // Up in the navigation buttons' grey, down in the turquoise of a pressed or selected one.
    for (const auto& tab : tabs) {
        // The function pointer is copied so that the lambdas can capture it by value. `tabs` ends
        // with this function, while the pictures are drawn after it has returned.
        const auto draw = tab.draw;
        pictures.push_back({std::string("icons_tabbar_") + tab.name + "_up", 48, 48,
                            [draw](cairo_t* cr) { draw(cr, 0xA7A7A7); }});
        pictures.push_back({std::string("icons_tabbar_") + tab.name + "_down", 48, 48,
                            [draw](cairo_t* cr) { draw(cr, 0x77F7DF); }});
    }
    return pictures;
}

// Draws one picture, writes it as a PNG and reads that file back, so the bytes to embed are those
// cairo wrote to the folder. An existing file of the name is replaced.
std::vector<unsigned char> drawPng(const Picture& picture, const fs::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cr = cairo_create(surface);
    picture.draw(cr);
    // The context is released before the surface is written, as its drawing is finished by then.
    cairo_destroy(cr);
    const auto status = cairo_surface_write_to_png(surface, file.c_str());
    // Released before the status is checked, so that the throw below does not leak the surface.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A source defining `function` in `space`: the pictures' bytes as arrays, listed by name.
std::string embeddingSource(const std::vector<Picture>& pictures,
                            const std::vector<std::vector<unsigned char>>& bytes, const std::string& header,
                            const std::string& space, const std::string& function) {
    // `bytes` must hold one entry per picture, in the same order, because both are read by the
    // same index. The arrays are named by that index, png0, png1 and so on, which spares turning
    // picture names into C++ identifiers.
    std::ostringstream out;
    out << "// Written by style_art; the pictures' PNG bytes compiled into the module.\n";
    out << "#include \"" << header << "\"\n\n#include <array>\n#include <cstdint>\n\nnamespace " << space
        << " {\n\n";
    // The unnamed namespace keeps these names local to the generated source, so the png0 of one
    // module cannot clash with that of another.
    out << "namespace {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out << "const std::uint8_t png" << i << "[] = {";
        for (std::size_t b = 0; b < bytes[i].size(); ++b) {
            // The cast makes the stream print a number; an unsigned char would come out as a raw
            // character. A new line starts before every twentieth value, and the comma after the
            // last one is allowed in C++.
            out << (b % 20 == 0 ? "\n    " : "") << static_cast<unsigned>(bytes[i][b]) << ",";
        }
        out << "\n};\n";
    }
    // The leading colons make the type resolve from whichever namespace the source is in. The
    // generated source itself includes only array and cstdint, so `header` has to bring in
    // EmbeddedPng and std::span.
    out << "const std::array<::pocketforge::styling::EmbeddedPng, " << pictures.size() << "> pngs = {{\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The name goes into a string literal unescaped, so it must not contain a quote or a
        // backslash.
        out << "    {\"" << pictures[i].name << "\", png" << i << "},\n";
    }
    out << "}};\n}  // namespace\n\n";
    // The span points into the constant table above, which lives as long as the program.
    out << "std::span<const ::pocketforge::styling::EmbeddedPng> " << function
        << "() {\n    return pngs;\n}\n\n";
    out << "}  // namespace " << space << "\n";
    return out.str();
}

// Picks the picture list, writes its PNG files and then the source made from their bytes. A
// picture that cannot be written throws before the source is begun, so an earlier source stays in
// place.
void writeModule(const std::string& module, const fs::path& folder) {
    const bool base = module == "styling";
    // Checked before anything is created, so a mistyped module name leaves no folder behind.
    if (!base && module != "branding") {
        throw std::invalid_argument("no module named " + module + " (styling or branding)");
    }
    const auto pictures = base ? baseThemePictures() : brandLayerPictures();
    fs::create_directories(folder);
    std::vector<std::vector<unsigned char>> bytes;
    for (const auto& picture : pictures) {
        // Appending in list order keeps bytes[i] matched to pictures[i], as embeddingSource()
        // expects.
        bytes.push_back(drawPng(picture, folder / (picture.name + ".png")));
    }
    const std::string source = base ? embeddingSource(pictures, bytes, "styling/styling.hpp",
                                                      "pocketforge::styling", "baseThemePngs")
                                    : embeddingSource(pictures, bytes, "branding/branding.hpp",
                                                      "pocketforge::branding", "brandLayerPngs");
    // Written whole and then moved, so a broken run leaves no half source behind.
    const fs::path target = folder / (base ? "BaseThemePngs.cpp" : "BrandLayerPngs.cpp");
    const fs::path partial = target.string() + ".part";
    // The stream is a temporary, closed and flushed at the end of this statement, before the
    // rename.
    std::ofstream(partial, std::ios::binary | std::ios::trunc) << source;
    fs::rename(partial, target);
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments exits with 2, an error during the work with 1, so a build script
    // can tell them apart.
    if (argc != 3) {
        std::cerr << "usage: style_art styling|branding OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        writeModule(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "style_art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
