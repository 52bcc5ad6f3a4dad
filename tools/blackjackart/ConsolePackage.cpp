/*
 * Writes the package with the table's control buttons, the pay table button and the balance
 * display. writeConsole() first adds the shared label symbol, then turns each row of the button
 * table into a ButtonLook for buttonClip(). paytableButton() and balanceArea() draw their clips by
 * hand into the same PackageWriter, and save() then writes the result.
 */
#include <cstdint>

#include "blackjackart/Buttons.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Palette.hpp"
#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

using palette::GOLD;

// One row per button: the id becomes the symbol's id, while icon and colour go into its
// ButtonLook.
struct ConsoleButton {
    const char* id;
    const char* label;  // the English label the configuration gives it
    const char* icon;
    std::uint32_t colour;
};

constexpr ConsoleButton BUTTONS[] = {
    {"btn_Deal", "Deal", "▶", 0x2E7D32},   {"btn_Hit", "Hit", "+", 0x1E5FB4},
    {"btn_Stand", "Stand", "■", 0xB3261E}, {"btn_Double", "Double", "×2", 0xD9822B},
    {"btn_Split", "Split", "⇆", 0x6A3FA0}, {"btn_Ins", "Yes", "✓", 0x2E7D32},
    {"btn_InsNo", "No", "✗", 0xB3261E},    {"btn_Clear", "Clear Bets", "↺", 0x5F6B73},
    {"btn_Rebet", "Rebet", "⟳", 0x00897B},
};

// A small round button that turns to the pay table page.
void paytableButton(PackageWriter& package) {
    // The clip's origin is the centre of the button, so its shapes and texts are placed around (0,
    // 0).
    pugi::xml_node clip = package.clip("btn_Paytable", 1);
    pugi::xml_node s = xml::shape(clip, "face");
    xml::fill(s, 0x000000, 0.35);
    xml::circle(s, 0, 3, 27);
    xml::endFill(s);
    xml::gradient(s, "linear", {0xFFF1B8, 0xC9962C, 0x8A6414}, {1, 1, 1}, {0, 128, 255}, -26, -26, 52, 52,
                  90);
    xml::circle(s, 0, 0, 26);
    xml::endFill(s);
    // The gradient box runs from y -26 to 22, so its centre lies 2 above the disc's and the light
    // seems to fall from above.
    xml::gradient(s, "radial", {0x3C3C3C, 0x101010}, {1, 1}, {0, 255}, -22, -26, 44, 48);
    xml::circle(s, 0, 0, 22);
    xml::endFill(s);
    xml::TextStyle icon;
    icon.size = 24;
    icon.color = GOLD;
    icon.width = 52;
    icon.height = 34;
    icon.font = "_serif";
    // Half of the 52 x 34 field is taken off on each axis, which centres it on the origin.
    xml::text(clip, "icon", "i", icon, -26, -17);
    xml::TextStyle caption;
    caption.size = 11;
    caption.width = 80;
    caption.height = 18;
    xml::text(clip, "caption", "Pay Table", caption, -40, 28);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "face");
    xml::place(f, "icon");
    xml::place(f, "caption");
}

// The balance display: a dark panel with the caption's sprite "txt_Balance" (its field "label") and
// the empty sprite "numClip" to which the game adds the balance text.
void balanceArea(PackageWriter& package) {
    // The two sprites are symbols of their own, and the clip below takes them in by id. The ids
    // given to xml::instance() must therefore match these.
    pugi::xml_node caption = package.sprite("BalanceCaption");
    xml::TextStyle style;
    style.size = 13;
    style.color = GOLD;
    style.align = "left";
    style.width = 200;
    style.height = 20;
    xml::text(caption, "label", "Balance", style);
    package.sprite("BalanceNumbers");

    pugi::xml_node clip = package.clip("BalanceArea", 1);
    pugi::xml_node s = xml::shape(clip, "panel");
    xml::panel(s, 250, 66, 18, 0x2A2A2A, 0x0C0C0C);
    xml::instance(clip, "txt_Balance", "BalanceCaption", 14, 6);
    // The caption starts at y 6 and is 20 high, so the numbers begin right below it at 26.
    xml::instance(clip, "numClip", "BalanceNumbers", 0, 26);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "panel");
    xml::place(f, "txt_Balance");
    xml::place(f, "numClip");
}

}  // namespace

void writeConsole(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_console", "38.0.0.2-en");
    buttonLabelSymbol(package);
    for (const ConsoleButton& button : BUTTONS) {
        // A fresh look for each button keeps the defaults for whatever the table does not set, and
        // nothing carries over from the previous row.
        ButtonLook look;
        look.colour = button.colour;
        look.icon = button.icon;
        buttonClip(package, button.id, look);
    }
    paytableButton(package);
    balanceArea(package);
    package.save();
}

}  // namespace tools::blackjackart
