/*
 * Draws the 52 card faces and one back with cairo and writes them as a single art package. For
 * each id, face works out suit and rank, lays down the paper, sets the ink and passes on to the
 * corner, pip or court drawing. These steps share the canvas's cairo context, so a colour set by
 * one is still in force for the next. cardClip then stores the finished picture inside a one-frame
 * clip, and the package is saved once, after the back.
 */
#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "blackjackart/Canvas.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

// Card size in pixels. The fixed coordinates below depend on it: the middle pip column 48 is W / 2
// and pip row 3 lands on H / 2 = 67.
constexpr int W = 96;
constexpr int H = 134;
constexpr std::uint32_t RED = 0xC8102E;
constexpr std::uint32_t BLACK = 0x1A1A1A;
constexpr std::array<const char*, 13> RANKS{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Pip centres of the number cards 2 to 10 as (column, row): columns 0..2 left to right, rows 0..6
// top to bottom over the card's middle.
struct Pip {
    int column;
    double row;
};

// Expects a rank from 2 to 10; the ten is the default case, so other ranks would get its pips too.
std::vector<Pip> pipsOf(int rank) {
    switch (rank) {
        case 2:
            return {{1, 0}, {1, 6}};
        case 3:
            return {{1, 0}, {1, 3}, {1, 6}};
        case 4:
            return {{0, 0}, {2, 0}, {0, 6}, {2, 6}};
        case 5:
            return {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}};
        case 6:
            return {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
        case 7:
            return {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
        case 8:
            return {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {1, 4.5}, {0, 6}, {2, 6}};
        case 9:
            return {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}};
        default:
            return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}};
    }
}

void paper(const Canvas& c) {
    cairo_t* cr = c.cr();
    // The one pixel margin keeps the outline inside the picture, as a line of width 1 covers 0.5
    // to 1.5 here.
    c.roundedBox(1, 1, W - 2, H - 2, 7);
    c.gradient(cairo_pattern_create_linear(0, 0, 0, H), {{0, 1, 1, 1}, {1, 0.95, 0.94, 0.9}});
    cairo_fill_preserve(cr);
    c.colour(0x8C8C8C);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The rank and a small suit in the top-left corner; drawn again turned half round for the other.
void corner(const Canvas& c, int rank, int suit) {
    cairo_t* cr = c.cr();
    // The second turn sends (x, y) to (W - x, H - y), so the small suit at (13, 32) appears again
    // at (83, 102).
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn == 1) {
            cairo_translate(cr, W, H);
            cairo_rotate(cr, std::numbers::pi);
        }
        c.text(RANKS[static_cast<std::size_t>(rank - 1)],
               rank == 10 ? "DejaVu Sans Condensed Bold 14" : "DejaVu Sans Bold 15", 13, 3,
               Canvas::Align::center);
        c.suit(suit, 13, 32, 12);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void pips(const Canvas& c, int rank, int suit) {
    cairo_t* cr = c.cr();
    constexpr double columns[3] = {31, 48, 65};
    constexpr double top = 27;
    constexpr double bottom = 107;
    for (const Pip& pip : pipsOf(rank)) {
        const double x = columns[pip.column];
        // Row 0 lies at 27 and row 6 at 107, so row 1.5 gives 27 + 80 * 1.5 / 6 = 47. Row 3 is the
        // middle and stays upright.
        const double y = top + (bottom - top) * pip.row / 6;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (pip.row > 3) {
            cairo_rotate(cr, std::numbers::pi);  // pips of the lower half stand on their heads
        }
        c.suit(suit, 0, 0, 19);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// What the court card's figure wears above its letter: a king's crown of three points, a queen's
// of five, a jack's cap with a feather.
void headdress(const Canvas& c, int rank, double x, double y) {
    cairo_t* cr = c.cr();
    if (rank == 11) {
        cairo_arc(cr, x, y + 6, 11, std::numbers::pi, 2 * std::numbers::pi);
        cairo_close_path(cr);
        c.colour(0xC9962C);
        cairo_fill(cr);
        cairo_move_to(cr, x + 4, y - 3);
        cairo_curve_to(cr, x + 10, y - 14, x + 18, y - 12, x + 20, y - 8);
        cairo_curve_to(cr, x + 14, y - 8, x + 10, y - 5, x + 6, y + 1);
        c.colour(0x8E1B2B);
        cairo_fill(cr);
        return;
    }
    const int points = rank == 13 ? 3 : 5;
    const double half = rank == 13 ? 15 : 13;
    cairo_move_to(cr, x - half, y + 8);
    // Even steps are high and odd ones low, so the zigzag starts and ends on a peak. For the king
    // at x = 48 the peaks stand at 33, 43, 53 and 63.
    for (int i = 0; i <= points * 2; ++i) {
        cairo_line_to(cr, x - half + 2 * half * i / (points * 2), i % 2 == 0 ? y - 7 : y + 1);
    }
    cairo_line_to(cr, x + half, y + 8);
    cairo_close_path(cr);
    c.colour(0xC9962C);
    cairo_fill(cr);
    c.colour(0x8E1B2B);
    for (int i = 0; i <= points; ++i) {
        cairo_arc(cr, x - half + 2 * half * i / points, y - 8, 2, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
}

void court(const Canvas& c, int rank, int suit, std::uint32_t ink) {
    cairo_t* cr = c.cr();
    c.roundedBox(24, 18, W - 48, H - 36, 4);
    c.colour(suit == 1 || suit == 2 ? 0xFBE3E0 : 0xE4E8F2);
    cairo_fill_preserve(cr);
    c.colour(0xC9962C);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    c.colour(ink);
    c.text(RANKS[static_cast<std::size_t>(rank - 1)], "DejaVu Serif Bold 34", W / 2.0, 42,
           Canvas::Align::center);
    headdress(c, rank, W / 2.0, 33);
    // headdress leaves its own colour as the source, so the ink is set again for the suit.
    c.colour(ink);
    cairo_save(cr);
    cairo_translate(cr, W / 2.0, 100);
    cairo_rotate(cr, std::numbers::pi);
    c.suit(suit, 0, 0, 16);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Card ids: suit = id / 13 (spades, hearts, diamonds, clubs), face = id % 13 with 0 the ace.
void face(const Canvas& c, int id) {
    // Ids run from 0 to 51; 25 gives suit 1 and rank 13, the king of hearts.
    const int suit = id / 13;
    const int rank = id % 13 + 1;
    const std::uint32_t ink = suit == 1 || suit == 2 ? RED : BLACK;
    paper(c);
    // paper leaves grey as the source, and corner and pips set no colour themselves, so the ink
    // has to be set here.
    c.colour(ink);
    corner(c, rank, suit);
    if (rank == 1) {
        c.suit(suit, W / 2.0, H / 2.0, 46);
        cairo_fill(c.cr());
    } else if (rank <= 10) {
        pips(c, rank, suit);
    } else {
        court(c, rank, suit, ink);
    }
}

// The back: a deep red lattice in a gold frame around a daisy.
void back(const Canvas& c) {
    cairo_t* cr = c.cr();
    paper(c);
    c.roundedBox(6, 6, W - 12, H - 12, 5);
    c.colour(0x8E1B2B);
    // The path is kept because it also becomes the clip that holds the lattice inside the box
    // until the restore.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    c.colour(0xB8404F);
    cairo_set_line_width(cr, 1.2);
    // Starting at -H covers the lower left too: the line from k = -134 begins left of the card and
    // reaches x = 0 at the bottom.
    for (int k = -H; k < W + H; k += 10) {
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k + H, H);
        cairo_move_to(cr, k, H);
        cairo_line_to(cr, k + H, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    c.roundedBox(9, 9, W - 18, H - 18, 4);
    c.colour(0xE2B755);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double cx = W / 2.0;
    const double cy = H / 2.0;
    c.colour(0x5A0E18);
    cairo_arc(cr, cx, cy, 25, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    for (int petal = 0; petal < 12; ++petal) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, petal * std::numbers::pi / 6);
        // Narrows the circle to an ellipse 3.8 to each side, reaching from 2 to 22 out from the
        // centre and so inside the disc of radius 25. The path keeps this shape after the restore,
        // which lets the fill follow it.
        cairo_scale(cr, 0.38, 1);
        cairo_arc(cr, 0, -12, 10, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        c.colour(0xFFFDF5);
        cairo_fill(cr);
    }
    c.colour(0xF2B705);
    cairo_arc(cr, cx, cy, 6.5, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

// The picture is stored unexported under the id with "Picture" added; the clip has the plain id,
// which is the name to ask for.
void cardClip(PackageWriter& package, const std::string& id, const Canvas& picture) {
    package.bitmap(id + "Picture", picture, false);
    pugi::xml_node clip = package.clip(id, 1);
    xml::bitmap(clip, "picture", id + "Picture");
    xml::place(xml::frame(clip, 1), "picture");
}

}  // namespace

void writeCards(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_cards", "38.0.0.2", "silverdeal_cards.MainTimeline");
    for (int id = 0; id < 52; ++id) {
        Canvas picture(W, H);
        face(picture, id);
        cardClip(package, "Card" + std::to_string(id), picture);
    }
    Canvas picture(W, H);
    back(picture);
    cardClip(package, "CardBackDaisy", picture);
    package.save();
}

}  // namespace tools::blackjackart
