#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "blackjackart/Canvas.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Palette.hpp"
#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

// The felt is larger than the 1280 x 800 reference canvas so that a wider or taller stage still gets
// felt when the table cuts the picture to the stage around its centre; the reference canvas's
// origin lies at (MARGIN_X, MARGIN_Y) of the picture.
constexpr int FELT_W = 1440;
constexpr int FELT_H = 900;
constexpr double MARGIN_X = (FELT_W - 1280) / 2.0;
constexpr double MARGIN_Y = (FELT_H - 800) / 2.0;
using palette::GOLD;

// Text set along a circle round (cx, cy), centred on the angle straight below the centre.
void arcText(const Canvas& c, std::string_view text, std::string_view font, double cx, double cy,
             double radius, double spacing) {
    cairo_t* cr = c.cr();
    double total = 0;
    std::vector<double> widths;
    for (char ch : text) {
        double w = 0;
        double h = 0;
        c.measure(std::string(1, ch), font, w, h);
        widths.push_back(w + spacing);
        total += w + spacing;
    }
    double angle =
        std::numbers::pi / 2 + total / 2 / radius;  // measured from the x axis, clockwise in y-down space
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double mid = angle - widths[i] / 2 / radius;
        cairo_save(cr);
        cairo_translate(cr, cx + radius * std::cos(mid), cy + radius * std::sin(mid));
        cairo_rotate(cr, mid - std::numbers::pi / 2);
        double w = 0;
        double h = 0;
        c.measure(std::string(1, text[i]), font, w, h);
        c.text(std::string(1, text[i]), font, 0, -h / 2, Canvas::Align::center);
        cairo_restore(cr);
        angle -= widths[i] / radius;
    }
}

void feltPicture(const Canvas& c) {
    cairo_t* cr = c.cr();
    c.gradient(cairo_pattern_create_radial(FELT_W / 2.0, FELT_H * 0.38, 60, FELT_W / 2.0, FELT_H * 0.45,
                                           FELT_W * 0.62),
               {{0, 0.13, 0.50, 0.27}, {0.6, 0.07, 0.36, 0.19}, {1, 0.02, 0.17, 0.09}});
    cairo_paint(cr);

    // A faint weave, so the cloth does not look like plastic.
    std::uint32_t state = 7;
    for (int i = 0; i < 9000; ++i) {
        state = state * 1664525u + 1013904223u;
        const double x = (state >> 8) % FELT_W;
        state = state * 1664525u + 1013904223u;
        const double y = (state >> 8) % FELT_H;
        c.colour(i % 2 == 0 ? 0xFFFFFF : 0x000000, 0.025);
        cairo_rectangle(cr, x, y, 2, 1);
        cairo_fill(cr);
    }

    cairo_translate(cr, MARGIN_X, MARGIN_Y);
    // The dealer's rail along the top, a gold line below it.
    cairo_rectangle(cr, -MARGIN_X, -MARGIN_Y, FELT_W, MARGIN_Y + 34);
    c.gradient(cairo_pattern_create_linear(0, -MARGIN_Y, 0, 34),
               {{0, 0.18, 0.09, 0.04}, {0.7, 0.36, 0.19, 0.08}, {1, 0.22, 0.11, 0.05}});
    cairo_fill(cr);
    c.colour(GOLD, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, -MARGIN_X, 35);
    cairo_line_to(cr, FELT_W, 35);
    cairo_stroke(cr);

    // The table's lettering on shallow arcs round a point above the table, in the free band between
    // the dealer's cards and the player's, below the balance and left of the chip selector: the stage shows only the
    // canvas's central 800 x 500 (x 240 to 1040, y 150 to 650).
    const double cx = 476;
    const double cy = -800;
    c.colour(GOLD);
    arcText(c, "BLACKJACK PAYS 3 TO 2", "DejaVu Serif Bold 19", cx, cy, 1146, 2);
    c.colour(0xFFFFFF, 0.8);
    arcText(c, "Dealer must draw to 16 and stand on all 17s", "DejaVu Sans 11", cx, cy, 1170, 0.5);
    // The insurance band: two gold arcs with its line between.
    c.colour(GOLD, 0.85);
    cairo_set_line_width(cr, 2);
    for (double r : {1184.0, 1208.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, std::numbers::pi / 2 - 0.17, std::numbers::pi / 2 + 0.17);
    }
    cairo_stroke(cr);
    c.colour(GOLD);
    arcText(c, "INSURANCE PAYS 2 TO 1", "DejaVu Sans Bold 11", cx, cy, 1196, 3);

    // The player's betting circle.
    c.colour(GOLD, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);  // no line from where the lettering ended
    cairo_arc(cr, 640, 610, 52, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 640, 610, 45, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    c.colour(GOLD, 0.35);
    c.text("BET", "DejaVu Sans Bold 13", 640, 600, Canvas::Align::center);
}

// Numbered frames 3 to 22 show the hard totals 2 to 21; 23 and 24 are "Sc_BJ" and "Sc_Bust", 25 to 34
// "Sc_Soft12" to "Sc_Soft21", so that a code's numbered frame (code + 2) and its label agree.
void scores(PackageWriter& package) {
    pugi::xml_node clip = package.clip("Scores", 34);
    struct Look {
        const char* name;
        double width;
        std::uint32_t top;
        std::uint32_t bottom;
    };
    const Look looks[] = {{"pill", 50, 0x2B2B2B, 0x0E0E0E},
                          {"pillSoft", 88, 0x2B2B2B, 0x0E0E0E},
                          {"pillBJ", 112, 0xF5D77A, 0xB8892A},
                          {"pillBust", 70, 0xB3261E, 0x6E110C}};
    for (const Look& look : looks) {
        pugi::xml_node s = xml::shape(clip, look.name);
        xml::line(s, 2, GOLD);
        xml::gradient(s, "linear", {look.top, look.bottom}, {0.92, 0.92}, {0, 255}, 0, 0, look.width, 32, 90);
        xml::roundRect(s, 0, 0, look.width, 32, 32);
        xml::endFill(s);
    }
    auto label = [&](int frame, const std::string& text, const Look& look, std::uint32_t colour) {
        xml::TextStyle style;
        style.size = 17;
        style.color = colour;
        style.width = look.width;
        style.height = 28;
        const std::string name = "total" + std::to_string(frame);
        xml::text(clip, name, text, style, 0, 3);
        return name;
    };
    std::vector<std::pair<std::string, const Look*>> frames(35);
    for (int total = 2; total <= 21; ++total) {
        frames[static_cast<std::size_t>(total + 1)] = {
            label(total + 1, std::to_string(total), looks[0], 0xFFFFFF), &looks[0]};
    }
    frames[23] = {label(23, "Blackjack", looks[2], 0x2B1A00), &looks[2]};
    frames[24] = {label(24, "Bust", looks[3], 0xFFFFFF), &looks[3]};
    for (int soft = 12; soft <= 21; ++soft) {
        const int f = soft + 13;
        frames[static_cast<std::size_t>(f)] = {label(f, "Soft " + std::to_string(soft), looks[1], 0xFFFFFF),
                                               &looks[1]};
    }
    xml::frame(clip, 1);
    xml::frame(clip, 2);
    for (int f = 3; f <= 34; ++f) {
        std::string labelText;
        if (f == 23) {
            labelText = "Sc_BJ";
        } else if (f == 24) {
            labelText = "Sc_Bust";
        } else if (f >= 25) {
            labelText = "Sc_Soft" + std::to_string(f - 13);
        }
        pugi::xml_node k = xml::frame(clip, f, labelText);
        const auto& [text, look] = frames[static_cast<std::size_t>(f)];
        xml::place(k, look->name);
        xml::place(k, text);
    }
}

struct Banner {
    const char* id;
    const char* title;
    const char* subtitle;
    std::uint32_t top;
    std::uint32_t bottom;
};

// A message: a rounded banner, 240 x 64, its top left at the origin.
void message(PackageWriter& package, const Banner& banner) {
    pugi::xml_node clip = package.clip(banner.id, 1);
    pugi::xml_node s = xml::shape(clip, "banner");
    xml::panel(s, 240, 64, 22, banner.top, banner.bottom, 0.96);
    xml::TextStyle title;
    title.size = banner.subtitle[0] != '\0' ? 22 : 26;
    title.width = 240;
    title.height = title.size + 12;
    xml::text(clip, "title", banner.title, title, 0, banner.subtitle[0] != '\0' ? 4 : 12);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "banner");
    xml::place(f, "title");
    if (banner.subtitle[0] != '\0') {
        xml::TextStyle sub;
        sub.size = 14;
        sub.bold = false;
        sub.color = 0xFFF3D0;
        sub.width = 240;
        sub.height = 22;
        xml::text(clip, "subtitle", banner.subtitle, sub, 0, 36);
        xml::place(f, "subtitle");
    }
}

void plaque(PackageWriter& package) {
    pugi::xml_node clip = package.clip("MinMaxMov", 1);
    pugi::xml_node s = xml::shape(clip, "board");
    xml::panel(s, 164, 78, 14, 0x3A2412, 0x1C0F06, 1);
    xml::line(s, 1, GOLD, 0.6);
    xml::moveTo(s, 82, 26);
    xml::lineTo(s, 82, 70);
    xml::TextStyle caption;
    caption.size = 10;
    caption.color = GOLD;
    caption.width = 164;
    caption.height = 18;
    xml::text(clip, "title", "TABLE LIMITS", caption, 0, 4);
    caption.width = 80;
    xml::text(clip, "minLabel", "MIN", caption, 2, 22);
    xml::text(clip, "maxLabel", "MAX", caption, 82, 22);
    xml::TextStyle value;
    value.size = 17;
    value.width = 76;
    value.height = 30;
    xml::text(clip, "minVal", "1", value, 4, 40);
    xml::text(clip, "maxVal", "200", value, 84, 40);
    pugi::xml_node f = xml::frame(clip, 1);
    for (const char* name : {"board", "title", "minLabel", "maxLabel", "minVal", "maxVal"}) {
        xml::place(f, name);
    }
}

// The pointer: a gold arrow pointing right, its tip at the origin.
void arrow(PackageWriter& package) {
    pugi::xml_node clip = package.clip("Arrow", 1);
    pugi::xml_node s = xml::shape(clip, "arrow");
    xml::line(s, 2, 0x5A3A00);
    xml::gradient(s, "linear", {0xFFF1B8, 0xE8C46A, 0xA8761E}, {1, 1, 1}, {0, 110, 255}, -48, -18, 48, 36,
                  90);
    xml::moveTo(s, 0, 0);
    xml::lineTo(s, -22, -18);
    xml::lineTo(s, -22, -8);
    xml::lineTo(s, -48, -8);
    xml::lineTo(s, -48, 8);
    xml::lineTo(s, -22, 8);
    xml::lineTo(s, -22, 18);
    xml::lineTo(s, 0, 0);
    xml::endFill(s);
    xml::place(xml::frame(clip, 1), "arrow");
}

void background(PackageWriter& package) {
    pugi::xml_node clip = package.clip("BackGround", 1);
    pugi::xml_node s = xml::shape(clip, "room");
    xml::gradient(s, "radial", {0x1E3B2A, 0x0A1510}, {1, 1}, {0, 255}, -200, -200, 1680, 1200);
    xml::rect(s, 0, 0, 1280, 800);
    xml::endFill(s);
    xml::place(xml::frame(clip, 1), "room");
}

}  // namespace

void writeSkin(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_skin", "38.0.0.2-en", "silverdeal_skin.MainTimeline");
    background(package);
    {
        Canvas felt(FELT_W, FELT_H);
        feltPicture(felt);
        package.bitmap("FeltPicture", felt, false);
        pugi::xml_node clip = package.clip("Table", 1);
        xml::bitmap(clip, "felt", "FeltPicture");
        xml::place(xml::frame(clip, 1), "felt");
    }
    plaque(package);
    scores(package);
    const Banner banners[] = {
        {"Push", "PUSH", "", 0x46607A, 0x1F2D3A},
        {"PlayerWins", "YOU WIN!", "", 0x2E9E4F, 0x11562A},
        {"DealerWins", "DEALER WINS", "", 0xB3261E, 0x5E0F0A},
        {"Insurance", "INSURANCE?", "Pays 2 to 1", 0x6A3FA0, 0x34185A},
        {"MaxBetReached", "MAX BET", "The table maximum is reached", 0xD9822B, 0x8A4708},
    };
    for (const Banner& banner : banners) {
        message(package, banner);
    }
    arrow(package);
    package.save();
}

}  // namespace tools::blackjackart
