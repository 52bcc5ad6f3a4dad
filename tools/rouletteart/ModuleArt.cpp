#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "blackjackart/Canvas.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Xml.hpp"
#include "games/roulette/wheel/WheelPockets.hpp"
#include "rouletteart/Packages.hpp"
#include "rouletteart/Widgets.hpp"

namespace tools::rouletteart {

using blackjackart::Canvas;
using blackjackart::PackageWriter;
namespace xml = blackjackart::xml;
using Pockets = brx::corvid::games::roulette::wheel::WheelPockets;

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t CLOTH = 0x0F6B34;
constexpr std::uint32_t CLOTH_DARK = 0x0A4D25;
// The table round the cloth: the colour the module fills the screen with under the felt.
constexpr std::uint32_t TABLE = 0x355460;
constexpr std::uint32_t RED = 0xB3121C;
constexpr std::uint32_t BLACK = 0x161616;
constexpr std::uint32_t ZERO = 0x138A3E;
constexpr std::uint32_t CHALK = 0xF4F0E2;

bool isRed(int number) {
    return Pockets::colourOf(number) == brx::corvid::games::roulette::config::BetConfig::RED;
}

std::uint32_t pocketColour(int number) {
    return number == 0 ? ZERO : (isRed(number) ? RED : BLACK);
}

// The chips' values in minor units, each with its colour.
struct ChipValue {
    int cents;
    std::uint32_t colour;
    std::uint32_t ink;
};
constexpr std::array<ChipValue, 14> CHIPS = {{
    {100, 0xF1EEE6, 0x1C2A6B}, {200, 0xE8B62C, 0x3A2600}, {500, 0xC8202A, 0xFFFFFF},
    {1000, 0x1F4FB5, 0xFFFFFF}, {2000, 0x6B3FA0, 0xFFFFFF}, {2500, 0x1E8A45, 0xFFFFFF},
    {5000, 0xE06A1B, 0xFFFFFF}, {10000, 0x202020, 0xF2D27A}, {20000, 0x2AA7B8, 0x0B2A30},
    {50000, 0x8E1B5E, 0xFFFFFF}, {100000, 0xD9C24A, 0x3A2A00}, {200000, 0x5E7A96, 0xFFFFFF},
    {500000, 0xA3461F, 0xFFFFFF}, {1000000, 0x0E3D22, 0xF2D27A},
}};

std::string chipText(int cents) {
    const int units = cents / 100;
    return units >= 1000 ? std::to_string(units / 1000) + "K" : std::to_string(units);
}

// A 56 x 56 chip: the coloured disc with six edge inserts, a light inlay and its value; the currency's
// sign above the value when one is given.
void drawChip(Canvas& c, const ChipValue& value, std::string_view sign) {
    cairo_t* cr = c.cr();
    const double centre = 28;
    c.colour(0x000000, 0.35);
    cairo_arc(cr, centre + 0.8, centre + 1.2, 26.5, 0, 2 * PI);
    cairo_fill(cr);
    c.colour(value.colour);
    cairo_arc(cr, centre, centre, 26.5, 0, 2 * PI);
    cairo_fill(cr);
    c.colour(0xFFFFFF, 0.92);
    for (int insert = 0; insert < 6; ++insert) {
        const double angle = insert * PI / 3 + PI / 6;
        cairo_arc(cr, centre, centre, 22.5, angle - 0.2, angle + 0.2);
        cairo_arc_negative(cr, centre, centre, 26.5, angle + 0.2, angle - 0.2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    c.colour(0x000000, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, centre, centre, 26, 0, 2 * PI);
    cairo_stroke(cr);
    c.colour(0xFFFFFF, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_set_dash(cr, std::array<double, 2>{2.5, 2.5}.data(), 2, 0);
    cairo_arc(cr, centre, centre, 17.5, 0, 2 * PI);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double r = ((value.colour >> 16) & 0xFF) / 255.0;
    const double g = ((value.colour >> 8) & 0xFF) / 255.0;
    const double b = (value.colour & 0xFF) / 255.0;
    c.gradient(cairo_pattern_create_radial(centre - 5, centre - 6, 2, centre, centre, 16),
               {{0, 0.55 + r * 0.45, 0.55 + g * 0.45, 0.55 + b * 0.45}, {1, r, g, b}});
    cairo_arc(cr, centre, centre, 15.5, 0, 2 * PI);
    cairo_fill(cr);
    const std::string text = chipText(value.cents);
    const std::string font = text.size() >= 3 ? "DejaVu Sans Condensed Bold 10" : "DejaVu Sans Bold 12";
    double w = 0;
    double h = 0;
    c.measure(text, font, w, h);
    c.colour(value.ink);
    if (sign.empty()) {
        c.text(text, font, centre, centre - h / 2, Canvas::Align::center);
    } else {
        c.text(sign, "DejaVu Sans Bold 7", centre, centre - h / 2 - 6, Canvas::Align::center);
        c.text(text, font, centre, centre - h / 2 + 3, Canvas::Align::center);
    }
}

void chips(PackageWriter& package) {
    const std::array<std::pair<const char*, const char*>, 3> currencies = {
        {{"USD", "$"}, {"EUR", "\u20AC"}, {"GBP", "\u00A3"}}};
    for (const ChipValue& value : CHIPS) {
        const std::string cents = std::to_string(value.cents);
        Canvas plain(56, 56);
        drawChip(plain, value, {});
        package.bitmap("chip" + cents, plain, false);
        package.bitmap("Chip_" + cents, plain, true);
        for (const auto& [currency, sign] : currencies) {
            Canvas signed_(56, 56);
            drawChip(signed_, value, sign);
            package.bitmap(std::string(currency) + "_Chip_" + cents, signed_, true);
        }
    }
}

std::string feltLabel(const std::string& id) {
    static const std::map<std::string, std::string> labels = {
        {"18_low", "1 to 18"}, {"18_high", "19 to 36"}, {"oddEven_even", "EVEN"}, {"oddEven_odd", "ODD"},
        {"dozen_1", "1st 12"}, {"dozen_2", "2nd 12"}, {"dozen_3", "3rd 12"}, {"column_1", "2 to 1"},
        {"column_2", "2 to 1"}, {"column_3", "2 to 1"}};
    const auto found = labels.find(id);
    return found == labels.end() ? std::string() : found->second;
}

// The felt in its design space: the cloth under the spots, every number in its colour, the outside
// bets lettered in chalk, each box lined; round the cloth the table's own surface in the colour the
// module fills the screen with under the felt, so that where a screen shows more than the felt (below
// it at 1280 x 800, beside it on wider screens) the table goes on without a seam.
void feltBase(PackageWriter& package, const std::vector<FeltRect>& felt) {
    pugi::xml_node sprite = package.sprite("feltBase");
    pugi::xml_node table = xml::shape(sprite, "table");
    xml::noLine(table);
    xml::fill(table, TABLE);
    xml::rect(table, 0, 0, 800, 480);
    xml::endFill(table);
    double left = 800;
    double right = 0;
    double bottom = 0;
    for (const FeltRect& rect : felt) {
        left = std::min(left, rect.x);
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    // Beyond the top edge, so that only its lower corners are rounded; a margin of the table on the
    // other sides.
    left = std::max(1.0, left - 6);
    right = std::min(799.0, right + 4);
    pugi::xml_node cloth = xml::shape(sprite, "cloth");
    xml::line(cloth, 1.5, CHALK, 0.5);
    xml::gradient(cloth, "radial", {0x178A45, CLOTH, CLOTH_DARK}, {1, 1, 1}, {0, 150, 255}, 0, 0, 800, 480);
    xml::roundRect(cloth, left, -30, right - left, bottom + 14 + 30, 36);
    xml::endFill(cloth);
    int index = 0;
    for (const FeltRect& rect : felt) {
        const std::string name = "spot" + std::to_string(index++);
        pugi::xml_node box = xml::shape(sprite, name);
        xml::line(box, 1.5, CHALK, 0.85);
        xml::fill(box, 0x000000, 0.08);
        xml::rect(box, rect.x, rect.y, rect.width, rect.height);
        xml::endFill(box);
        xml::TextStyle style;
        style.color = CHALK;
        style.width = rect.width;
        style.font = "_serif";
        if (rect.id.starts_with("single_")) {
            const int number = std::stoi(rect.id.substr(7));
            pugi::xml_node oval = xml::shape(sprite, name + "_oval");
            xml::noLine(oval);
            xml::fill(oval, pocketColour(number));
            const double w = std::min(rect.width - 8, 34.0);
            xml::ellipse(oval, rect.x + (rect.width - w) / 2, rect.y + rect.height / 2 - 15, w, 30);
            xml::endFill(oval);
            style.size = 17;
            style.height = 24;
            xml::text(sprite, name + "_label", std::to_string(number), style, rect.x,
                      rect.y + rect.height / 2 - 11);
        } else if (rect.id.starts_with("redBlack_")) {
            pugi::xml_node diamond = xml::shape(sprite, name + "_diamond");
            xml::line(diamond, 1, CHALK, 0.8);
            xml::fill(diamond, rect.id == "redBlack_red" ? RED : BLACK);
            const double cx = rect.x + rect.width / 2;
            const double cy = rect.y + rect.height / 2;
            xml::moveTo(diamond, cx - 30, cy);
            xml::lineTo(diamond, cx, cy - 15);
            xml::lineTo(diamond, cx + 30, cy);
            xml::lineTo(diamond, cx, cy + 15);
            xml::lineTo(diamond, cx - 30, cy);
            xml::endFill(diamond);
        } else if (const std::string label = feltLabel(rect.id); !label.empty()) {
            style.size = rect.id.starts_with("column_") ? 13 : 17;
            style.height = 24;
            xml::text(sprite, name + "_label", label, style, rect.x, rect.y + rect.height / 2 - 11);
        }
    }
}

// The win highlights, one per even-money, dozen, column and number spot, hidden until lit; named by
// the spot's group and its number within the group.
void feltHighlight(PackageWriter& package, const std::vector<FeltRect>& felt) {
    static const std::map<std::string, std::pair<std::string, int>> outside = {
        {"18_low", {"even", 0}}, {"18_high", {"even", 1}}, {"oddEven_even", {"even", 2}},
        {"redBlack_black", {"even", 3}}, {"redBlack_red", {"even", 4}}, {"oddEven_odd", {"even", 5}},
        {"dozen_1", {"dozensAndColumns", 0}}, {"dozen_2", {"dozensAndColumns", 1}},
        {"dozen_3", {"dozensAndColumns", 2}}, {"column_1", {"dozensAndColumns", 3}},
        {"column_2", {"dozensAndColumns", 4}}, {"column_3", {"dozensAndColumns", 5}}};
    pugi::xml_node sprite = package.sprite("felthighlight_sp");
    int count = 0;
    for (const FeltRect& rect : felt) {
        std::string name;
        if (rect.id.starts_with("single_")) {
            name = "highlight_single_" + rect.id.substr(7);
        } else if (const auto found = outside.find(rect.id); found != outside.end()) {
            name = "highlight_" + found->second.first + "_" + std::to_string(found->second.second);
        } else {
            continue;
        }
        pugi::xml_node light = xml::shape(sprite, name);
        light.append_attribute("visible") = false;
        // The wheel lays these over its miniature at a quarter of their alpha and in the overlay
        // blend, which at most doubles what lies beneath: only an opaque white shows there.
        xml::line(light, 4, 0xFFFFFF, 1);
        xml::fill(light, 0xFFFFFF, 1);
        xml::rect(light, rect.x, rect.y, rect.width, rect.height);
        xml::endFill(light);
        ++count;
    }
    if (count != 49) {
        throw std::runtime_error("the felt gives " + std::to_string(count) + " highlights, not 49");
    }
}

// A text centred on (x, y) of a drawing turned a quarter clockwise, upright on the screen.
void upright(Canvas& c, const std::string& text, const char* font, double x, double y) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -PI / 2);
    double w = 0;
    double h = 0;
    c.measure(text, font, w, h);
    c.text(text, font, 0, -h / 2, Canvas::Align::center);
    cairo_restore(cr);
}

// The felt in miniature beside the wheel, where the wheel lays its bet markers, win highlights and
// dauber over it: the felt's design space scaled by 0.585 and turned a quarter clockwise, its origin
// at (1004, 166) of the screen (the wheel's 800 x 480 region lies at (240, 160), the miniature at
// (764, 6) of it). The numbers stand upright; the outside bets are lettered along the felt.
void drawMiniatureFelt(Canvas& c, const std::vector<FeltRect>& felt) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 1004, 166);
    cairo_rotate(cr, PI / 2);
    cairo_scale(cr, 0.585, 0.585);
    double right = 0;
    double bottom = 0;
    for (const FeltRect& rect : felt) {
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    c.colour(CLOTH_DARK, 0.95);
    c.roundedBox(0, -4, right + 8, bottom + 10, 14);
    cairo_fill(cr);
    c.colour(CHALK, 0.5);
    cairo_set_line_width(cr, 2);
    c.roundedBox(0, -4, right + 8, bottom + 10, 14);
    cairo_stroke(cr);
    for (const FeltRect& rect : felt) {
        const double cx = rect.x + rect.width / 2;
        const double cy = rect.y + rect.height / 2;
        // A light cloth in each box, so that the wheel's win highlight (the overlay blend) has
        // something to brighten.
        c.colour(0x1E9B50);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        cairo_fill_preserve(cr);
        c.colour(CHALK, 0.75);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (rect.id.starts_with("single_")) {
            const int number = std::stoi(rect.id.substr(7));
            c.colour(pocketColour(number));
            cairo_arc(cr, cx, cy, std::min(rect.width, rect.height) / 2 - 2, 0, 2 * PI);
            cairo_fill(cr);
            c.colour(CHALK);
            upright(c, std::to_string(number), "DejaVu Sans Bold 17", cx, cy);
        } else if (rect.id.starts_with("redBlack_")) {
            c.colour(rect.id == "redBlack_red" ? RED : BLACK);
            cairo_move_to(cr, cx - 30, cy);
            cairo_line_to(cr, cx, cy - 15);
            cairo_line_to(cr, cx + 30, cy);
            cairo_line_to(cr, cx, cy + 15);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else if (const std::string label = feltLabel(rect.id); !label.empty()) {
            c.colour(CHALK);
            // A column's box is wider than high on the screen: its label stands upright in it.
            if (rect.id.starts_with("column_")) {
                upright(c, label, "DejaVu Serif Bold 15", cx, cy);
            } else {
                double w = 0;
                double h = 0;
                c.measure(label, "DejaVu Serif Bold 16", w, h);
                c.text(label, "DejaVu Serif Bold 16", cx, cy - h / 2, Canvas::Align::center);
            }
        }
    }
    cairo_restore(cr);
}

// The screen behind the wheel, cut to the screen: a dark room with the wooden bowl and its ball track
// around the round opening the inner wheel turns in, and the felt in miniature beside it.
void drawWheelBase(Canvas& c, const std::vector<FeltRect>& felt) {
    constexpr double cx = 480;
    constexpr double cy = 399;
    cairo_t* cr = c.cr();
    c.gradient(cairo_pattern_create_radial(cx, cy, 200, cx, cy, 900),
               {{0, 0.06, 0.22, 0.12}, {1, 0.01, 0.06, 0.03}});
    cairo_paint(cr);
    c.colour(0x000000, 0.45);
    cairo_arc(cr, cx + 6, cy + 10, 262, 0, 2 * PI);
    cairo_fill(cr);
    c.gradient(cairo_pattern_create_radial(cx - 60, cy - 80, 40, cx, cy, 262),
               {{0, 0.55, 0.33, 0.16}, {1, 0.28, 0.15, 0.06}});
    cairo_arc(cr, cx, cy, 258, 0, 2 * PI);
    cairo_fill(cr);
    c.colour(0xE8C46A);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, cx, cy, 257, 0, 2 * PI);
    cairo_stroke(cr);
    // The ball track, where the ball waits and runs.
    c.gradient(cairo_pattern_create_radial(cx, cy, 190, cx, cy, 240),
               {{0, 0.30, 0.18, 0.08}, {0.55, 0.72, 0.52, 0.30}, {1, 0.36, 0.21, 0.09}});
    cairo_arc(cr, cx, cy, 240, 0, 2 * PI);
    cairo_fill(cr);
    c.colour(0x2A1606);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx, cy, 240, 0, 2 * PI);
    cairo_stroke(cr);
    // The deflectors on the track.
    c.colour(0xE8C46A);
    for (int n = 0; n < 8; ++n) {
        const double angle = n * PI / 4 + PI / 8;
        cairo_save(cr);
        cairo_translate(cr, cx + 203 * std::cos(angle), cy + 203 * std::sin(angle));
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, -3, -7, 6, 14);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    drawMiniatureFelt(c, felt);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx, cy, 185, 0, 2 * PI);
    cairo_fill(cr);
}

// The inner wheel, 370 x 370 about its centre, from the shared pocket table: the numbers on their
// coloured ring, the pockets under them, and the cone with its turret.
void drawInnerWheel(Canvas& c) {
    constexpr double centre = 185;
    cairo_t* cr = c.cr();
    c.colour(0x3B2210);
    cairo_arc(cr, centre, centre, 184, 0, 2 * PI);
    cairo_fill(cr);
    c.colour(0xE8C46A);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, centre, centre, 183, 0, 2 * PI);
    cairo_stroke(cr);
    const double span = Pockets::POCKET_SPAN * PI / 180;
    for (int index = 0; index < Pockets::POCKET_COUNT; ++index) {
        const int number = Pockets::ORDER[static_cast<std::size_t>(index)];
        const double angle = Pockets::angleOf(number) * PI / 180;
        const std::uint32_t colour = pocketColour(number);
        cairo_new_path(cr);
        // The number's face on the outer ring, the pocket under it darker.
        c.colour(colour);
        cairo_arc(cr, centre, centre, 176, angle - span / 2, angle + span / 2);
        cairo_arc_negative(cr, centre, centre, Pockets::POCKET_OUTER_RADIUS, angle + span / 2, angle - span / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        c.colour(colour, 1);
        cairo_arc(cr, centre, centre, Pockets::POCKET_OUTER_RADIUS, angle - span / 2, angle + span / 2);
        cairo_arc_negative(cr, centre, centre, Pockets::POCKET_INNER_RADIUS, angle + span / 2, angle - span / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        c.colour(0x000000, 0.35);
        cairo_arc(cr, centre, centre, Pockets::POCKET_OUTER_RADIUS, angle - span / 2, angle + span / 2);
        cairo_arc_negative(cr, centre, centre, Pockets::POCKET_INNER_RADIUS, angle + span / 2, angle - span / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The fret between two pockets.
        c.colour(0xE8C46A);
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, centre + Pockets::POCKET_INNER_RADIUS * std::cos(angle - span / 2),
                      centre + Pockets::POCKET_INNER_RADIUS * std::sin(angle - span / 2));
        cairo_line_to(cr, centre + 176 * std::cos(angle - span / 2), centre + 176 * std::sin(angle - span / 2));
        cairo_stroke(cr);
    }
    // The numbers over the faces, upright towards the rim.
    for (int index = 0; index < Pockets::POCKET_COUNT; ++index) {
        const int number = Pockets::ORDER[static_cast<std::size_t>(index)];
        const double angle = Pockets::angleOf(number) * PI / 180;
        cairo_save(cr);
        cairo_translate(cr, centre + 160 * std::cos(angle), centre + 160 * std::sin(angle));
        cairo_rotate(cr, angle + PI / 2);
        double w = 0;
        double h = 0;
        const std::string text = std::to_string(number);
        c.measure(text, "DejaVu Sans Bold 11", w, h);
        c.colour(0xFFFFFF);
        c.text(text, "DejaVu Sans Bold 11", 0, -h / 2, Canvas::Align::center);
        cairo_restore(cr);
    }
    for (const double radius : {176.0, Pockets::POCKET_OUTER_RADIUS, Pockets::POCKET_INNER_RADIUS}) {
        cairo_new_path(cr);
        c.colour(0xE8C46A);
        cairo_set_line_width(cr, 1.6);
        cairo_arc(cr, centre, centre, radius, 0, 2 * PI);
        cairo_stroke(cr);
    }
    c.gradient(cairo_pattern_create_radial(centre - 30, centre - 35, 8, centre, centre, 112),
               {{0, 0.70, 0.46, 0.22}, {1, 0.32, 0.17, 0.07}});
    cairo_arc(cr, centre, centre, Pockets::POCKET_INNER_RADIUS - 1, 0, 2 * PI);
    cairo_fill(cr);
    c.colour(0xE8C46A);
    cairo_set_line_width(cr, 5);
    for (int arm = 0; arm < 4; ++arm) {
        const double angle = arm * PI / 2;
        cairo_move_to(cr, centre, centre);
        cairo_line_to(cr, centre + 62 * std::cos(angle), centre + 62 * std::sin(angle));
        cairo_stroke(cr);
        cairo_arc(cr, centre + 62 * std::cos(angle), centre + 62 * std::sin(angle), 5, 0, 2 * PI);
        cairo_fill(cr);
    }
    c.gradient(cairo_pattern_create_radial(centre - 5, centre - 6, 2, centre, centre, 18),
               {{0, 1, 0.93, 0.7}, {1, 0.62, 0.46, 0.15}});
    cairo_arc(cr, centre, centre, 17, 0, 2 * PI);
    cairo_fill(cr);
}

// The marker laid on the winning number: a broad white ring with a gold band round a see-through
// gold middle, so that it covers the number's disc and leaves its light digits readable.
void drawDauber(Canvas& c) {
    cairo_t* cr = c.cr();
    const double centre = c.width() / 2.0;
    const double outer = centre - 2;
    const auto ring = [cr](double x, double y, double from, double to) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, from, 0, 2 * PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, x, y, to, 2 * PI, 0);
        cairo_fill(cr);
    };
    c.colour(0x000000, 0.45);
    ring(centre + 1.5, centre + 2, outer, outer - 16);
    c.colour(0xE8C46A, 0.4);
    cairo_arc(cr, centre, centre, outer - 15, 0, 2 * PI);
    cairo_fill(cr);
    c.colour(0xFFFFFF);
    ring(centre, centre, outer, outer - 16);
    c.colour(0xC89B2C);
    ring(centre, centre, outer - 4, outer - 11);
}

void drawDarkPanel(Canvas& c, double alpha) {
    const int width = c.width();
    const int height = c.height();
    c.colour(0x0B1A12, alpha);
    c.roundedBox(1, 1, width - 2, height - 2, 8);
    cairo_fill(c.cr());
    c.colour(0xE8C46A, 0.9);
    cairo_set_line_width(c.cr(), 1.5);
    c.roundedBox(1, 1, width - 2, height - 2, 8);
    cairo_stroke(c.cr());
}

// An exported bitmap symbol of a picture of its own.
template <class Draw>
void drawn(PackageWriter& package, std::string_view id, int width, int height, Draw draw) {
    Canvas c(width, height);
    draw(c);
    package.bitmap(id, c, true);
}

// Behind the carousel, at (10, 14) and 160 wide: filled with the colour the carousel fades its edges
// into (0x121E23), so that its fade overlay, from (15, 18) to (165, 83), melts into it; the frame
// lies outside that rectangle and ends by y 87 with the console's plates.
void chipSelectorBackground(PackageWriter& package) {
    drawn(package, "chipSelectorbg_bmp", 160, 73, [](Canvas& c) {
        c.colour(0x121E23);
        c.roundedBox(1, 1, c.width() - 2, c.height() - 2, 8);
        cairo_fill(c.cr());
        c.colour(0xE8C46A, 0.9);
        cairo_set_line_width(c.cr(), 1.5);
        c.roundedBox(1, 1, c.width() - 2, c.height() - 2, 8);
        cairo_stroke(c.cr());
    });
}

// The console's buttons, their shadows included: the Spin button at x 693 ends by 790, so that the
// console, centred by its width from its left part at 10, stays whole on an 800 px screen; all end
// above the plates at y 57.
constexpr double BUTTON_WIDTH = 94;
constexpr double BUTTON_HEIGHT = 52;

void consoleButtons(PackageWriter& package) {
    struct Button {
        const char* id;
        const char* text;
        std::uint32_t top;
        std::uint32_t bottom;
        bool hit;
    };
    for (const Button& button : {Button{"spin", "Spin", 0x2FA35A, 0x17602F, true},
                                 Button{"clearBets", "Clear", 0xB8403A, 0x6E1C18, true},
                                 Button{"rebet", "Rebet", 0x3C73C0, 0x1D3F75, false}}) {
        const std::string id = button.id;
        labelClip(package, id + "_up_sp", BUTTON_WIDTH, BUTTON_HEIGHT, button.top, button.bottom, button.text, 18);
        labelClip(package, id + "_down_sp", BUTTON_WIDTH, BUTTON_HEIGHT, button.bottom, 0x0C2414, button.text, 18);
        if (button.hit) {
            hitSprite(package, id + "_hit_sp", BUTTON_WIDTH, BUTTON_HEIGHT);
        }
    }
}

void optionsArt(PackageWriter& package) {
    pugi::xml_node background = package.sprite("OptionsBG");
    pugi::xml_node face = xml::shape(background, "face");
    xml::gradient(face, "linear", {0x123526, 0x071810}, {0.97, 0.97}, {0, 255}, 0, 0, 800, 480, 90);
    xml::rect(face, 0, 0, 800, 480);
    xml::endFill(face);
    labelSprite(package, "Options_GAME", 300, 40, "GAME");
    // The page's own art lies at the middle of the screen under the page's translucent background:
    // it draws nothing, or it shows through as a ghost.
    pugi::xml_node page = package.clip("Options_tab_01", 1);
    pugi::xml_node back = xml::shape(page, "back");
    xml::fill(back, 0x000000, 0);
    xml::rect(back, 0, 0, 1, 1);
    xml::endFill(back);
    xml::text(page, "label", "", xml::TextStyle{});
    pugi::xml_node frame = xml::frame(page, 1);
    xml::place(frame, "back");
    xml::place(frame, "label");
    labelSprite(package, "Options_BETTING", 300, 40, "BETTING");
    labelClip(package, "ResponsibleGaming", 400, 30, 0x123526, 0x0B2419, "Responsible Gaming", 14);
    stateButton(package, "Button_PlayForReal", 200, 50, "labelContainer", "Play For Real");
    stateButton(package, "Button_Lobby", 200, 50, "labelContainer", "Back To Lobby");
    stateButton(package, "Button_Banking", 200, 50, "labelContainer", "Go To Banking");
    stateButton(package, "Button_AllSounds", 60, 40, "txt_Label", "Sound");
}

// A console plate of `width` from `left` of its clip's origin, 30 high, its label ("label") at its
// left; the console's amount text lies over its right part.
void amountPlate(PackageWriter& package, std::string_view id, double left, double width, std::string_view text) {
    constexpr double height = 30;
    pugi::xml_node clip = package.clip(id, 1);
    pugi::xml_node back = xml::shape(clip, "back", left, 0);
    xml::panel(back, width, height, 10, 0x14301F, 0x0B1A12, 0.95);
    xml::TextStyle style;
    style.size = 14;
    style.align = "left";
    style.width = 90;
    style.height = 20;
    xml::text(clip, "label", text, style, left + 8, (height - 14 * 1.3) / 2);
    pugi::xml_node frame = xml::frame(clip, 1);
    xml::place(frame, "back");
    xml::place(frame, "label");
}

}  // namespace

void writeModuleArt(const std::filesystem::path& folder, const std::vector<FeltRect>& felt) {
    PackageWriter package(folder, "zerowheel", "38.0.0.4-en");
    hitArea(package);
    chips(package);
    feltBase(package, felt);
    drawn(package, "wheelBase_bmp", 1280, 800, [&felt](Canvas& c) { drawWheelBase(c, felt); });
    drawn(package, "innerWheel_bmp", 370, 370, drawInnerWheel);
    // As wide as a number's box on the wheel's miniature felt (0.38 x 0.585 there, about 23 px), and
    // at 0.6 on the felt about three quarters of a number's width.
    drawn(package, "dauber_bmp", 104, 104, drawDauber);
    feltHighlight(package, felt);
    // The console lays the balance plate at x 197, its amount right-aligned to end at 486, and the win
    // and bet plates at 394, their amount ending at 644 (console units): each plate holds its label
    // and its amount, and the win and bet plates begin right of the balance's amount.
    amountPlate(package, "txt_Balance", 0, 297, "Balance");
    amountPlate(package, "txt_Win", 102, 160, "Win");
    amountPlate(package, "txt_Bet", 102, 160, "Bet");
    // Seven slots of 51: the history's two-digit numbers, 22 px bold, stand clear of each other.
    drawn(package, "historybg_bmp", 357, 40, [](Canvas& c) { drawDarkPanel(c, 0.85); });
    chipSelectorBackground(package);
    consoleButtons(package);
    optionsArt(package);
    package.save();
}

}  // namespace tools::rouletteart
