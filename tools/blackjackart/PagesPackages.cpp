#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "blackjackart/Buttons.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Palette.hpp"
#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

using palette::GOLD;

// What a side page shows lies within the smallest screen a game shows, 800 x 480 about the page's
// centre (a wider screen shows more of the backdrop, never less of the page): the panel, the title
// and its rule stay clear of that window's edges, so that no line runs along them.
constexpr double VISIBLE_WIDTH = 800;
constexpr double VISIBLE_HEIGHT = 480;
constexpr double PANEL_WIDTH = VISIBLE_WIDTH - 32;
constexpr double PANEL_HEIGHT = VISIBLE_HEIGHT - 24;
constexpr double PANEL_TOP = -PANEL_HEIGHT / 2;
// The panel's inner margin, left and right.
constexpr double INSET = 44;
constexpr double TITLE_HEIGHT = 44;
constexpr double RULE_Y = PANEL_TOP + 12 + TITLE_HEIGHT + 8;

// A side page's backdrop, 1280 x 800 centred on its origin so that it fills any screen, its panel
// and, when it has a title, the title with a rule under it.
void pageBackdrop(PackageWriter& package, const char* id, const char* title) {
    pugi::xml_node clip = package.clip(id, 1);
    pugi::xml_node s = xml::shape(clip, "backdrop");
    xml::gradient(s, "radial", {0x1C4A30, 0x08170F}, {1, 1}, {0, 255}, -900, -700, 1800, 1300);
    xml::rect(s, -640, -400, 1280, 800);
    xml::endFill(s);
    pugi::xml_node panel = xml::shape(clip, "panel");
    xml::fill(panel, 0x000000, 0.35);
    xml::roundRect(panel, -PANEL_WIDTH / 2, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, 28);
    xml::endFill(panel);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "backdrop");
    xml::place(f, "panel");
    if (title[0] != '\0') {
        pugi::xml_node rule = xml::shape(clip, "rule");
        xml::line(rule, 2, GOLD, 0.8);
        xml::moveTo(rule, -PANEL_WIDTH / 2 + INSET, RULE_Y);
        xml::lineTo(rule, PANEL_WIDTH / 2 - INSET, RULE_Y);
        xml::place(f, "rule");
        xml::TextStyle style;
        style.size = 30;
        style.color = GOLD;
        style.font = "_serif";
        style.width = PANEL_WIDTH - 2 * INSET;
        style.height = TITLE_HEIGHT;
        xml::text(clip, "title", title, style, -style.width / 2, PANEL_TOP + 12);
        xml::place(f, "title");
    }
}

// A sprite holding one text field "label", for art whose words the configuration translates.
void labelSprite(PackageWriter& package, const char* id, double size, std::uint32_t colour, double width,
                 std::string_view align) {
    pugi::xml_node sprite = package.sprite(id);
    xml::TextStyle style;
    style.size = size;
    style.color = colour;
    style.width = width;
    style.height = size + 12;
    style.align = align;
    // The field is centred vertically on the sprite's origin: size 22 gives height 34 and y -17. A
    // centred label is also centred horizontally, while other alignments start at x 0, so an
    // instance's x means the middle for one and the left edge for the other.
    const double x = align == "center" ? -width / 2 : 0;
    xml::text(sprite, "label", "", style, x, -(size + 12) / 2);
}

// The sound switch: "Active" (on) shows the knob right on green, "Inactive" (off) left on grey;
// "txt_Label" carries the option's name, "txt_On" and "txt_Off" the two state words.
void checkBox(PackageWriter& package) {
    labelSprite(package, "OptionLabel", 22, 0xFFFFFF, 300, "left");
    labelSprite(package, "SwitchLabel", 14, 0xFFFFFF, 60, "center");
    pugi::xml_node clip = package.clip("CheckBox", 2);
    // Both tracks share one geometry, x 320 to 440 and y -22 to 22, so switching frames changes
    // the colour without moving the switch.
    auto track = [&](const char* name, std::uint32_t top, std::uint32_t bottom) {
        pugi::xml_node s = xml::shape(clip, name);
        xml::line(s, 2, GOLD);
        xml::gradient(s, "linear", {top, bottom}, {1, 1}, {0, 255}, 320, -22, 120, 44, 90);
        xml::roundRect(s, 320, -22, 120, 44, 44);
        xml::endFill(s);
    };
    track("trackOn", 0x43A047, 0x1B5E20);
    track("trackOff", 0x757575, 0x3A3A3A);
    pugi::xml_node knob = xml::shape(clip, "knob");
    xml::line(knob, 1, 0x5A3A00);
    xml::gradient(knob, "radial", {0xFFFFFF, 0xD8D8D8}, {1, 1}, {0, 255}, -18, -22, 36, 40);
    xml::circle(knob, 0, 0, 18);
    xml::endFill(knob);
    xml::instance(clip, "txt_Label", "OptionLabel", 0, 0);
    // Each state word sits on the side the knob leaves free. "txt_On" covers x 330 to 390 with the
    // knob at 418, and "txt_Off" covers 370 to 430 with the knob at 342.
    xml::instance(clip, "txt_On", "SwitchLabel", 360, 0);
    xml::instance(clip, "txt_Off", "SwitchLabel", 400, 0);
    pugi::xml_node on = xml::frame(clip, 1, "Active");
    xml::place(on, "trackOn");
    // The knob is drawn once round its own origin, and the x set on each frame's placement moves
    // it. With radius 18 it spans 400 to 436 here and 324 to 360 in the other frame, inside the
    // track both times.
    xml::set(xml::place(on, "knob"), "x", 418);
    xml::place(on, "txt_Label");
    xml::place(on, "txt_On");
    pugi::xml_node off = xml::frame(clip, 2, "Inactive");
    xml::place(off, "trackOff");
    xml::set(xml::place(off, "knob"), "x", 342);
    xml::place(off, "txt_Label");
    xml::place(off, "txt_Off");
}

// The responsible-gaming link: a shield and the underlinable words in "txt_ResponsibleGaming".
void responsibleGaming(PackageWriter& package) {
    labelSprite(package, "LinkLabel", 18, 0x9FD3FF, 360, "left");
    pugi::xml_node clip = package.clip("ResponsibleGaming", 1);
    pugi::xml_node s = xml::shape(clip, "shield");
    xml::line(s, 2, GOLD);
    xml::fill(s, 0x1E5FB4);
    xml::moveTo(s, 0, -16);
    xml::lineTo(s, 14, -10);
    xml::lineTo(s, 12, 6);
    xml::lineTo(s, 0, 16);
    xml::lineTo(s, -12, 6);
    xml::lineTo(s, -14, -10);
    // The last segment returns to the starting point, so the outline is closed as well as the
    // fill.
    xml::lineTo(s, 0, -16);
    xml::endFill(s);
    // The shield reaches x 14, so words starting at 26 leave a gap of 12.
    xml::instance(clip, "txt_ResponsibleGaming", "LinkLabel", 26, 0);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "shield");
    xml::place(f, "txt_ResponsibleGaming");
}

// The page's heading, "Settings", in the text field "label" directly in the art (the options page's
// "underline" attribute underlines exactly that field).
void heading(PackageWriter& package) {
    pugi::xml_node clip = package.clip("OptionsHeading", 1);
    xml::TextStyle style;
    style.size = 26;
    style.color = GOLD;
    style.align = "left";
    style.width = 400;
    style.height = 38;
    xml::text(clip, "label", "Settings", style, 0, -19);
    xml::place(xml::frame(clip, 1), "label");
}

}  // namespace

void writeOptions(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_options", "38.0.0.2-en");
    pageBackdrop(package, "OptionsPage", "");
    heading(package);
    checkBox(package);
    responsibleGaming(package);
    buttonLabelSymbol(package, 17);
    const struct {
        const char* id;
        std::uint32_t colour;
    } buttons[] = {{"LobbyButton", 0x5F6B73}, {"BankingButton", 0x1E5FB4}, {"PlayForRealButton", 0x2E7D32}};
    for (const auto& button : buttons) {
        ButtonLook look;
        look.shape = ButtonLook::Shape::pill;
        // Three side by side, 260 apart, within the page's 800 px with room between them.
        look.width = 230;
        look.height = 56;
        look.colour = button.colour;
        look.labelY = 0;
        buttonClip(package, button.id, look);
    }
    package.save();
}

std::vector<PaytableLine> readPaytable(const std::filesystem::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        throw std::runtime_error("the pay table " + file.string() + " cannot be read: " + parsed.description());
    }
    std::vector<PaytableLine> lines;
    for (const pugi::xml_node line : document.child("paytable").children("line")) {
        PaytableLine read{line.attribute("what").value(), line.attribute("pays").value()};
        if (read.what.empty()) {
            throw std::runtime_error("the pay table " + file.string() + " has a line without `what`");
        }
        lines.push_back(std::move(read));
    }
    if (lines.empty()) {
        throw std::runtime_error("the pay table " + file.string() + " lists no line");
    }
    return lines;
}

void writePaytable(const std::filesystem::path& folder, const std::vector<PaytableLine>& lines) {
    PackageWriter package(folder, "silverdeal_paytable", "38.0.0.2-en");
    pageBackdrop(package, "PaytablePage", "Pay Table");
    // The payouts in two columns, then the rules of play one to a line, all from the table's rules.
    constexpr double WIDTH = PANEL_WIDTH - 2 * INSET;
    constexpr double PAYS_WIDTH = 240;
    constexpr double PAYOUT_STEP = 34;
    constexpr double RULE_STEP = 30;
    constexpr double GAP = 14;
    pugi::xml_node clip = package.clip("PaytableRules", 1);
    pugi::xml_node f = xml::frame(clip, 1);
    double y = 0;
    bool payouts = true;
    int i = 0;
    for (const PaytableLine& line : lines) {
        const bool pays = !line.pays.empty();
        if (payouts && !pays && i > 0) {
            y += GAP;
        }
        payouts = pays;
        xml::TextStyle left;
        left.size = pays ? 20 : 18;
        left.bold = pays;
        left.align = "left";
        left.width = pays ? WIDTH - PAYS_WIDTH - 20 : WIDTH;
        left.height = left.size + 10;
        const std::string what = "what" + std::to_string(i);
        xml::text(clip, what, line.what, left, 0, y);
        xml::place(f, what);
        if (pays) {
            xml::TextStyle right = left;
            right.align = "right";
            right.color = GOLD;
            right.width = PAYS_WIDTH;
            const std::string paysName = "pays" + std::to_string(i);
            xml::text(clip, paysName, line.pays, right, WIDTH - PAYS_WIDTH, y);
            xml::place(f, paysName);
        }
        y += pays ? PAYOUT_STEP : RULE_STEP;
        ++i;
    }
    if (RULE_Y + 12 + y > PANEL_TOP + PANEL_HEIGHT - 12) {
        throw std::runtime_error("the pay table's " + std::to_string(lines.size()) + " lines do not fit its page");
    }
    // The page shows the rules inside its panel, under the title's rule; the page's art is the whole, centred.
    pugi::xml_node page = package.clip("Paytable", 1);
    xml::instance(page, "backdrop", "PaytablePage");
    xml::instance(page, "rules", "PaytableRules", -WIDTH / 2, RULE_Y + 12);
    pugi::xml_node pf = xml::frame(page, 1);
    xml::place(pf, "backdrop");
    xml::place(pf, "rules");

    // Pagination: three dots, the game in the middle; each side page lights its own.
    pugi::xml_node dots = package.clip("Pagination", 2);
    for (int d = 0; d < 3; ++d) {
        for (bool lit : {false, true}) {
            pugi::xml_node s = xml::shape(dots, std::string(lit ? "lit" : "dot") + std::to_string(d));
            xml::fill(s, lit ? GOLD : 0xFFFFFF, lit ? 1 : 0.35);
            xml::circle(s, d * 28 - 28, 0, lit ? 8 : 6);
            xml::endFill(s);
        }
    }
    const char* labels[] = {"Options", "Paytable"};
    for (int k = 0; k < 2; ++k) {
        pugi::xml_node frame = xml::frame(dots, k + 1, labels[k]);
        const int litDot = k == 0 ? 0 : 2;
        for (int d = 0; d < 3; ++d) {
            xml::place(frame, std::string(d == litDot ? "lit" : "dot") + std::to_string(d));
        }
    }
    package.save();
}

}  // namespace tools::blackjackart
