/*
 * Writes three separate packages: the tutorial guide with its close button, the practice play
 * button and the splash screen. The tutorial is made of vector shapes and texts placed on
 * one-frame clips, the button comes from the shared button helpers, and the splash is a single
 * cairo picture shown by the main timeline. Each write function opens its own PackageWriter, adds
 * the symbols and saves at the end, so the three share no state and can run in any order.
 */
#include <cstdint>
#include <string>

#include "blackjackart/Buttons.hpp"
#include "blackjackart/Canvas.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Palette.hpp"
#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

using palette::GOLD;

struct Hint {
    // Top left corner of the hint's box on the 1280 x 800 canvas; the title and text are offset
    // from it.
    double x;
    double y;
    const char* title;
    const char* text;
};

// The tutorial: the table darkened, with numbered hints where the controls are on the reference
// layout (see tools/README.md), 1280 x 800 from the origin.
void overlay(PackageWriter& package) {
    pugi::xml_node clip = package.clip("TutorialOverlay", 1);
    pugi::xml_node s = xml::shape(clip, "shade");
    xml::fill(s, 0x000000, 0.72);
    xml::rect(s, 0, 0, 1280, 800);
    xml::endFill(s);
    pugi::xml_node f = xml::frame(clip, 1);
    xml::place(f, "shade");
    // The stage shows only the reference canvas's central 800 x 500 (x 240 to 1040, y 150 to 650),
    // so the guide is laid out inside it; the shade still covers the whole canvas.
    constexpr double LEFT = 240;
    constexpr double WIDTH = 800;
    xml::TextStyle title;
    title.size = 30;
    title.color = GOLD;
    title.font = "_serif";
    title.width = WIDTH;
    title.height = 44;
    xml::text(clip, "title", "How to play", title, LEFT, 166);
    xml::place(f, "title");
    // Two columns of three boxes, each 380 x 96. The columns span 250 to 630 and 650 to 1030,
    // which leaves 10 to either side of the visible 240 to 1040. Rows are 104 apart, so the gap is
    // 8 and the last box ends at 530, above the foot line at 560.
    const Hint hints[] = {
        {250, 226, "1  Choose a chip", "Tap the arrows beside the chips\nto pick the chip each tap adds."},
        {250, 330, "2  Place your bet", "Tap the circle on the felt\nonce for every chip you bet."},
        {250, 434, "3  Deal", "Deal starts the hand. Beat the\ndealer without going over 21."},
        {650, 226, "4  Play your hand",
         "Hit takes a card, Stand keeps your total;\nDouble and Split when they are offered."},
        {650, 330, "5  Blackjack pays 3 to 2", "Insurance is offered when\nthe dealer shows an ace."},
        {650, 434, "6  Swipe for more",
         "Swipe left for the pay table, right for\nthe settings, down to leave the game."},
    };
    // Numbers the child names, from "hintBox0" to "hintBox5", so that each one is unique in the
    // clip and place can find it.
    int i = 0;
    for (const Hint& hint : hints) {
        pugi::xml_node card = xml::shape(clip, "hintBox" + std::to_string(i));
        xml::line(card, 2, GOLD, 0.8);
        xml::fill(card, 0x0E2A1B, 0.95);
        xml::roundRect(card, hint.x, hint.y, 380, 96, 18);
        xml::endFill(card);
        xml::place(f, "hintBox" + std::to_string(i));
        xml::TextStyle head;
        head.size = 19;
        head.color = GOLD;
        head.align = "left";
        // The box's 380 less 12 on both sides. Downwards the title takes 8 to 36 and the text 40
        // to 90, so both stay within the height of 96; longer hints need these numbers changed.
        head.width = 356;
        head.height = 28;
        xml::text(clip, "hintTitle" + std::to_string(i), hint.title, head, hint.x + 12, hint.y + 8);
        xml::place(f, "hintTitle" + std::to_string(i));
        xml::TextStyle body;
        body.size = 14;
        body.bold = false;
        body.align = "left";
        body.width = 356;
        body.height = 50;
        xml::text(clip, "hintText" + std::to_string(i), hint.text, body, hint.x + 12, hint.y + 40);
        xml::place(f, "hintText" + std::to_string(i));
        ++i;
    }
    xml::TextStyle foot;
    foot.size = 15;
    foot.bold = false;
    foot.color = 0xDDDDDD;
    foot.width = WIDTH;
    foot.height = 26;
    xml::text(clip, "foot", "Tap the cross to start playing. This guide is shown only once.", foot, LEFT, 560);
    xml::place(f, "foot");
}

// The close button: a gold ring with a cross, its top left at the origin, 64 x 64.
void closeButton(PackageWriter& package) {
    pugi::xml_node clip = package.clip("TutorialClose", 1);
    pugi::xml_node s = xml::shape(clip, "button");
    // The three lists run in parallel, one colour, alpha and position for each stop, with
    // positions counted from 0 to 255.
    xml::gradient(s, "linear", {0xFFF1B8, 0xC9962C, 0x8A6414}, {1, 1, 1}, {0, 128, 255}, 0, 0, 64, 64, 90);
    xml::circle(s, 32, 32, 32);
    xml::endFill(s);
    xml::crossedDisc(s, 32, 32, 27, 0x8E1B2B, 11, 6);
    xml::place(xml::frame(clip, 1), "button");
}

// The splash: the package's main timeline shows the game's name over the felt colours.
void splashPicture(const Canvas& c) {
    cairo_t* cr = c.cr();
    // The outer radius of 820 reaches past the corners, which lie about 755 from (640, 400), so
    // the gradient spans the whole picture.
    c.gradient(cairo_pattern_create_radial(640, 360, 40, 640, 400, 820),
               {{0, 0.13, 0.50, 0.27}, {1, 0.02, 0.14, 0.08}});
    cairo_paint(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Centres the row on x = 640: the four cards stand at 415, 565, 715 and 865, and being 100
        // wide they leave gaps of 50. Box and suit are then drawn around the origin.
        cairo_translate(cr, 640 + (i - 1.5) * 150, 250);
        c.colour(0xFFFFFF, 0.95);
        c.roundedBox(-50, -70, 100, 140, 10);
        cairo_fill(cr);
        c.colour(i % 2 == 0 ? 0x1A1A1A : 0xC8102E);
        c.suit(i, 0, 0, 64);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The dark copy, 4 pixels right and down, has to come first so that the gold name covers it
    // and only a shadow shows.
    c.colour(0x000000, 0.4);
    c.text("Silver Deal", "DejaVu Serif Bold 88", 644, 374, Canvas::Align::center);
    c.colour(0xE8C46A);
    c.text("Silver Deal", "DejaVu Serif Bold 88", 640, 370, Canvas::Align::center);
    c.colour(0xFFFFFF, 0.85);
    c.text("BLACKJACK", "DejaVu Sans Bold 28", 640, 500, Canvas::Align::center);
}

}  // namespace

void writeTutorial(const std::filesystem::path& folder) {
    PackageWriter package(folder, "tutorial", "38.0.0.1-en", "tutorial.MainTimeline");
    overlay(package);
    closeButton(package);
    package.save();
}

void writePromotion(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_practice", "38.0.0.2-en");
    buttonLabelSymbol(package, 18);
    // Fields not set here keep what ButtonLook gives them; the look must be complete before
    // buttonClip receives it.
    ButtonLook look;
    look.shape = ButtonLook::Shape::pill;
    look.width = 280;
    look.height = 60;
    look.colour = 0xC9962C;
    look.topLeft = true;
    look.labelName = "txt_RealMoney";
    look.labelY = 0;
    buttonClip(package, "PracticePlayButton", look);
    package.save();
}

void writeSplash(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_splashscreen", "38.0.0.2-en");
    // The picture is as large as the canvas the tutorial's shade covers. It is stored unexported,
    // and the timeline refers to it by the id "SplashPicture", so both calls below must use the
    // same id.
    Canvas picture(1280, 800);
    splashPicture(picture);
    package.bitmap("SplashPicture", picture, false);
    package.timelineBitmap("splash", "SplashPicture");
    package.save();
}

}  // namespace tools::blackjackart
