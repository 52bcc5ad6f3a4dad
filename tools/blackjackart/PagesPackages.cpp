/*
 * Writes two packages of vector art, one for an options page and one for a pay table, into a
 * folder the caller names. Each writer makes one PackageWriter, hands it by reference to helpers
 * that add clips and sprites, and saves it last, once everything is in. Inside a clip the shapes,
 * texts and instances are declared under names and the frames then place them by those names, so
 * the strings on both sides must match. Instances refer to other symbols by id in the same way.
 */
#include <cstdint>
#include <string>

#include "blackjackart/Buttons.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Palette.hpp"
#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

using palette::GOLD;

// A side page's backdrop, 1280 x 800 centred on its origin, with a title.
void pageBackdrop(PackageWriter& package, const char* id, const char* title) {
    pugi::xml_node clip = package.clip(id, 1);
    pugi::xml_node s = xml::shape(clip, "backdrop");
    // The gradient's box reaches past the 1280 x 800 rectangle on every side and is centred on (0,
    // -50), so the light sits slightly above the middle of the page.
    xml::gradient(s, "radial", {0x1C4A30, 0x08170F}, {1, 1}, {0, 255}, -900, -700, 1800, 1300);
    xml::rect(s, -640, -400, 1280, 800);
    xml::endFill(s);
    xml::fill(s, 0x000000, 0.35);
    xml::roundRect(s, -560, -330, 1120, 640, 40);
    xml::endFill(s);
    // The line style is set only after the panel's fill has ended, so the panel gets no outline
    // and the rule below the title belongs to no fill.
    xml::line(s, 2, GOLD, 0.8);
    xml::moveTo(s, -480, -250);
    xml::lineTo(s, 480, -250);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "backdrop");
    // An empty title adds neither the text nor its placement. Otherwise the field spans y -310 to
    // -260 and so ends 10 above the rule at -250.
    if (title[0] != '\0') {
        xml::TextStyle style;
        style.size = 34;
        style.color = GOLD;
        style.font = "_serif";
        style.width = 960;
        style.height = 50;
        xml::text(clip, "title", title, style, -480, -310);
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

// A heading whose text field "label" sits directly in the art (the options page's "underline"
// attribute underlines exactly that field).
void heading(PackageWriter& package) {
    pugi::xml_node clip = package.clip("OptionsHeading", 1);
    xml::TextStyle style;
    style.size = 26;
    style.color = GOLD;
    style.align = "left";
    style.width = 400;
    style.height = 38;
    xml::text(clip, "label", "", style, 0, -19);
    xml::place(xml::frame(clip, 1), "label");
}

}  // namespace

// Builds the options page's symbols as separate clips; nothing here combines them into one page
// clip, unlike the pay table.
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
    // Each button starts from a fresh ButtonLook, so the three differ only in id and colour and no
    // setting carries over from one to the next.
    for (const auto& button : buttons) {
        ButtonLook look;
        look.shape = ButtonLook::Shape::pill;
        look.width = 260;
        look.height = 56;
        look.colour = button.colour;
        look.labelY = 0;
        buttonClip(package, button.id, look);
    }
    package.save();
}

// Builds the backdrop and the rules as clips of their own, joins them in "Paytable", and adds the
// pagination dots as a further clip.
void writePaytable(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_paytable", "38.0.0.2-en");
    pageBackdrop(package, "PaytablePage", "Pay Table");
    pugi::xml_node clip = package.clip("PaytableRules", 1);
    struct Row {
        const char* what;
        const char* pays;
    };
    const Row rows[] = {
        {"Blackjack", "3 to 2"},          {"Winning hand", "1 to 1"},
        {"Insurance", "2 to 1"},          {"Push", "Bet returned"},
        {"Dealer stands on all 17s", ""}, {"Double on any first two cards", ""},
        {"Split a pair once", ""},        {"Insurance offered when the dealer shows an ace", ""}};
    pugi::xml_node f = xml::frame(clip, 1);
    double y = 0;
    int i = 0;
    for (const Row& row : rows) {
        xml::TextStyle left;
        left.size = 22;
        // A row with a payout is bold and leaves room for a second column; a row without one is
        // plain and may use the full 900 width.
        left.bold = row.pays[0] != '\0';
        left.align = "left";
        left.width = row.pays[0] != '\0' ? 520 : 900;
        left.height = 34;
        const std::string what = "what" + std::to_string(i);
        xml::text(clip, what, row.what, left, 0, y);
        xml::place(f, what);
        if (row.pays[0] != '\0') {
            // Copied after the left style is complete, so both columns keep the same size, weight
            // and height and their text lines up.
            xml::TextStyle right = left;
            right.align = "right";
            right.color = GOLD;
            right.width = 360;
            const std::string pays = "pays" + std::to_string(i);
            // The column runs from 540 to 900, so payouts align at the same right edge where the
            // wide rows end.
            xml::text(clip, pays, row.pays, right, 540, y);
            xml::place(f, pays);
        }
        y += row.pays[0] != '\0' ? 46 : 38;
        // An extra gap after the fourth row parts the payouts from the house rules. The first four
        // rows lie at y 0, 46, 92 and 138, and the fifth at 138 + 46 + 24 = 208.
        if (i == 3) {
            y += 24;
        }
        ++i;
    }
    // The page shows the rules inside its frame; the paytable page's art is the whole, centred.
    pugi::xml_node page = package.clip("Paytable", 1);
    xml::instance(page, "backdrop", "PaytablePage");
    // The rules are 900 wide from their own left edge, so x -450 centres them on the page.
    xml::instance(page, "rules", "PaytableRules", -450, -210);
    pugi::xml_node pf = xml::frame(page, 1);
    xml::place(pf, "backdrop");
    xml::place(pf, "rules");

    // Pagination: three dots, the game in the middle; each side page lights its own.
    pugi::xml_node dots = package.clip("Pagination", 2);
    for (int d = 0; d < 3; ++d) {
        for (bool lit : {false, true}) {
            // Both versions of each dot are declared at the same centre, giving "dot0", "lit0" and
            // so on to "lit2". The centres are x -28, 0 and 28.
            pugi::xml_node s = xml::shape(dots, std::string(lit ? "lit" : "dot") + std::to_string(d));
            xml::fill(s, lit ? GOLD : 0xFFFFFF, lit ? 1 : 0.35);
            xml::circle(s, d * 28 - 28, 0, lit ? 8 : 6);
            xml::endFill(s);
        }
    }
    const char* labels[] = {"Options", "Paytable"};
    for (int k = 0; k < 2; ++k) {
        pugi::xml_node frame = xml::frame(dots, k + 1, labels[k]);
        // The first frame lights dot 0 and the second dot 2. Dot 1 stays unlit in both, because it
        // stands for the game between the two pages.
        const int litDot = k == 0 ? 0 : 2;
        for (int d = 0; d < 3; ++d) {
            xml::place(frame, std::string(d == litDot ? "lit" : "dot") + std::to_string(d));
        }
    }
    package.save();
}

}  // namespace tools::blackjackart
