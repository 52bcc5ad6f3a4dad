/*
 * Paints every chip value once for each currency prefix and adds the selector and plaque clips,
 * all in one package. The chips are cairo pictures stored as exported bitmaps, while the selector
 * and plaque are built as vector shapes and named children in the package's XML. In those clips a
 * child is first defined on the clip and then placed on its single frame by the same name, so both
 * names have to agree. Saving comes last, once all symbols are in.
 */
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "blackjackart/Canvas.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Palette.hpp"
#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

constexpr int SIZE = 72;
using palette::GOLD;

struct ChipValue {
    // The id joins the currency's prefix and this number: 2500 under "USD_Chip" becomes
    // "USD_Chip2500" and reads "$25".
    int minor;  // the chip's value in minor units, as its asset id spells it
    const char* text;
    std::uint32_t colour;
    std::uint32_t ink;
};

constexpr ChipValue VALUES[] = {
    {100, "1", 0xF2F2F2, 0x1A1A1A},     {500, "5", 0xC62828, 0xFFFFFF},   {1000, "10", 0x1E5FB4, 0xFFFFFF},
    {2500, "25", 0x2E7D32, 0xFFFFFF},   {5000, "50", 0xEF8F1A, 0xFFFFFF}, {10000, "100", 0x222222, 0xFFFFFF},
    {50000, "500", 0x6A2C91, 0xFFFFFF},
};

struct Currency {
    const char* prefix;
    const char* sign;
};

// The plain chips and those of the currencies the demo knows; a currency's chips show its sign.
constexpr Currency CURRENCIES[] = {{"Chip", ""}, {"USD_Chip", "$"}, {"EUR_Chip", "€"}, {"GBP_Chip", "£"}};

// A chip seen from above: its coloured edge with six white inserts, a gold ring and the value.
void chip(const Canvas& c, const ChipValue& value, const char* sign) {
    cairo_t* cr = c.cr();
    // The radius is 35, one pixel short of half, so the shadow shifted right by 1 ends at 37 + 35
    // = 72, the picture's edge.
    const double r = SIZE / 2.0 - 1;
    const double cx = SIZE / 2.0;
    const double cy = SIZE / 2.0;
    c.colour(0x000000, 0.35);
    cairo_arc(cr, cx + 1, cy + 1.5, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    c.colour(value.colour);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // White inserts would hardly show on the near-white chip, so that one gets blue. The test
    // repeats its colour from VALUES, and the two must change together.
    c.colour(value.colour == 0xF2F2F2 ? 0x1E5FB4 : 0xFFFFFF);
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        // Begins each insert afresh; without it a line would join it to the one before, since all
        // six are filled as one path.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, a - 0.17, a + 0.17);
        cairo_arc_negative(cr, cx, cy, r - 9, a + 0.17, a - 0.17);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    c.colour(0x000000, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    c.colour(GOLD);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx, cy, r - 12, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 13, 0, 2 * std::numbers::pi);
    c.gradient(cairo_pattern_create_radial(cx - 6, cy - 8, 2, cx, cy, r - 13),
               {{0, 1, 1, 1, 0.35}, {1, 1, 1, 1, 0}});
    cairo_fill(cr);
    const std::string text = std::string(sign) + value.text;
    const char* font = text.size() <= 2   ? "DejaVu Sans Bold 17"
                       : text.size() == 3 ? "DejaVu Sans Bold 14"
                                          : "DejaVu Sans Condensed Bold 12";
    // text takes the top of the box, so the height is measured first and half of it taken off to
    // centre the value on the chip.
    double w = 0;
    double h = 0;
    c.measure(text, font, w, h);
    c.colour(value.ink);
    c.text(text, font, cx, cy - h / 2, Canvas::Align::center);
}

// The selector: a dark tray with the previous, current and next chip's slots between two arrows.
void selector(PackageWriter& package) {
    package.sprite("ChipSlot");
    for (const char* id : {"ChipArrowLeft", "ChipArrowRight"}) {
        // "ChipArrow" has nine letters, so index 9 holds the L or R that tells the two ids apart.
        const bool left = id[9] == 'L';
        pugi::xml_node arrow = package.sprite(id);
        pugi::xml_node s = xml::shape(arrow, "arrow");
        xml::fill(s, 0x000000, 0.01);  // the whole square takes taps
        xml::rect(s, 0, 0, 32, 60);
        xml::endFill(s);
        // Set only after the tap square is finished, so the outline goes round the arrow alone.
        xml::line(s, 1, 0x5A3A00);
        xml::fill(s, GOLD);
        xml::moveTo(s, left ? 6 : 26, 30);
        xml::lineTo(s, left ? 26 : 6, 12);
        xml::lineTo(s, left ? 26 : 6, 48);
        xml::lineTo(s, left ? 6 : 26, 30);
        xml::endFill(s);
    }
    pugi::xml_node clip = package.clip("ChipSelector", 1);
    pugi::xml_node tray = xml::shape(clip, "tray");
    xml::panel(tray, 340, 110, 30, 0x2A2A2A, 0x0C0C0C, 0.9);
    xml::fill(tray, GOLD, 0.18);
    xml::circle(tray, 170, 55, 44);
    xml::endFill(tray);
    // The middle slot lies on the tray's circle: a 72 pixel chip with its top left at (134, 19)
    // has its centre at (170, 55). The arrows are 60 tall, so y = 25 brings their middle to 55 as
    // well.
    xml::instance(clip, "chippos1", "ChipSlot", 36, 26);
    xml::instance(clip, "chippos2", "ChipSlot", 134, 19);
    xml::instance(clip, "chippos3", "ChipSlot", 246, 26);
    xml::instance(clip, "dec_chip", "ChipArrowLeft", 2, 25);
    xml::instance(clip, "inc_chip", "ChipArrowRight", 306, 25);
    pugi::xml_node f = xml::frame(clip, 1);
    for (const char* name : {"tray", "chippos1", "chippos2", "chippos3", "dec_chip", "inc_chip"}) {
        xml::place(f, name);
    }
}

// The money plaque under a pile: "back" is sized to the text by the game, so it is drawn 100 x 20.
void plaque(PackageWriter& package) {
    pugi::xml_node clip = package.clip("ChipPlaque", 1);
    pugi::xml_node back = xml::shape(clip, "back");
    xml::fill(back, 0x000000, 0.7);
    xml::roundRect(back, 0, 0, 100, 20, 10);
    xml::endFill(back);
    xml::TextStyle value;
    value.size = 13;
    value.color = 0xFFE9A8;
    value.width = 100;
    value.height = 20;
    // The text starts empty and its box matches the 100 x 20 of the back.
    xml::text(clip, "value", "", value);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "back");
    xml::place(f, "value");
}

}  // namespace

void writeChips(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_chips", "38.0.0.2-en");
    for (const Currency& currency : CURRENCIES) {
        for (const ChipValue& value : VALUES) {
            // A new canvas starts transparent, so nothing of the previous chip remains and the
            // area round the disc stays clear.
            Canvas picture(SIZE, SIZE);
            chip(picture, value, currency.sign);
            package.bitmap(std::string(currency.prefix) + std::to_string(value.minor), picture, true);
        }
    }
    selector(package);
    plaque(package);
    package.save();
}

}  // namespace tools::blackjackart
