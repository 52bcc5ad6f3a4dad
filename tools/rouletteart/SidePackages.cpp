/*
 * Builds the roulette's sounds and two small picture packages. The sound helpers each fill a Wave
 * of fixed length with tones or noise and normalise it last, so its peak is set after the mixing.
 * Every write function opens its own PackageWriter on the folder, adds symbols by name and ends
 * with save(). They share no state, so they may run in any order.
 */
#include <cmath>
#include <string>

#include "blackjackart/Clicks.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Wave.hpp"
#include "blackjackart/Xml.hpp"
#include "rouletteart/Packages.hpp"
#include "rouletteart/Widgets.hpp"

namespace tools::rouletteart {

using blackjackart::PackageWriter;
using blackjackart::Wave;
using blackjackart::buttonClick;
using blackjackart::chipClick;
namespace xml = blackjackart::xml;

namespace {

constexpr double C5 = 523.25;
constexpr double E5 = 659.25;
constexpr double G5 = 783.99;
constexpr double C6 = 1046.5;

// A number's call: two soft notes, the first rising with the number, so that each sounds its own.
Wave numberCall(int number) {
    Wave w(0.5);
    // The pitch rises a quarter tone per number: 0 gives 330 Hz, 24 gives 660 Hz and 36 about 933
    // Hz. The second note is 1.5 times the first, a fifth above it.
    const double first = 330 * std::pow(2.0, number / 24.0);
    w.tone(first, 0, 0.3, 0.7, 0.12);
    w.tone(first * 1.5, 0.14, 0.34, 0.6, 0.16);
    w.normalise(0.55);
    return w;
}

Wave colourCall(double root) {
    Wave w(0.45);
    w.tone(root, 0, 0.4, 0.6, 0.15);
    // 1.26 is close to four semitones, which makes a major third over the root. Black calls with
    // root 220 and red with 330, so the two stay apart by ear.
    w.tone(root * 1.26, 0, 0.4, 0.4, 0.15);
    w.normalise(0.5);
    return w;
}

Wave chime(std::initializer_list<double> notes, double gap, double seconds) {
    Wave w(seconds);
    double at = 0;
    for (const double note : notes) {
        // Each note gets the time left after its start, so all end together with the wave. With
        // four notes, a gap of 0.09 and 0.9 seconds, they start at 0, 0.09, 0.18 and 0.27, and the
        // last has 0.63 left. The final start must stay below `seconds`, or no time remains for
        // that note.
        w.tone(note, at, seconds - at, 0.6, 0.25);
        at += gap;
    }
    w.normalise(0.65);
    return w;
}

Wave bounce(double pitch) {
    Wave w(0.12);
    w.noise(0, 0.05, 1, 0.01, 0.2);
    // Only the tone follows `pitch`; the knock of noise stays the same. The landing's 0.55 gives
    // 1320 Hz, lower than the three bounces.
    w.tone(2400 * pitch, 0, 0.1, 0.5, 0.02);
    w.normalise(0.6);
    return w;
}

// The ball running round the track: a rumble that loops without a seam.
Wave roll() {
    Wave w(2);
    // 90 Hz and 180 Hz both fit whole cycles into the 2 seconds, 180 and 360 of them.
    w.loopTone(90, 0.4);
    w.loopTone(180, 0.2);
    w.normalise(0.35);
    return w;
}

Wave background() {
    Wave w(4);
    // An A major chord, with the root doubled an octave up.
    for (const double f : {110.0, 138.59, 164.81, 220.0}) {
        w.loopTone(f, 0.25);
    }
    w.normalise(0.22);
    return w;
}

}  // namespace

void writeSounds(const std::filesystem::path& folder) {
    PackageWriter package(folder, "zerowheel_sounds", "38.0.0.2-en");
    for (int number = 0; number <= 36; ++number) {
        package.sound("snd_" + std::to_string(number), numberCall(number));
    }
    package.sound("snd_betsplease", chime({G5, E5, C5}, 0.12, 0.7));
    package.sound("snd_black", colourCall(220));
    package.sound("snd_red", colourCall(330));
    package.sound("snd_background", background());
    package.sound("snd_bounce1", bounce(1));
    package.sound("snd_bounce2", bounce(0.85));
    package.sound("snd_bounce3", bounce(0.7));
    package.sound("snd_chip1", chipClick(1));
    package.sound("snd_chip2", chipClick(0.85));
    package.sound("snd_roll", roll());
    package.sound("snd_land", bounce(0.55));
    package.sound("snd_playerwins", chime({C5, E5, G5, C6}, 0.09, 0.9));
    package.sound("snd_button", buttonClick());
    package.entry("group", "Roulette");
    package.save();
}

void writePromotion(const std::filesystem::path& folder) {
    PackageWriter package(folder, "winrealmoney", "38.0.0.4-en");
    // The button below refers to "HitArea" by name, so this package needs that symbol of its own.
    hitArea(package);
    stateButton(package, "RealMoneyButton", 180, 40, "txt_RealMoney", "Win Real Money", Label::field);
    package.save();
}

void writeTutorial(const std::filesystem::path& folder) {
    PackageWriter package(folder, "tutorial-roulette", "38.0.0.4-en");
    pugi::xml_node picture = package.clip("RouletteTutorial", 1);
    pugi::xml_node back = xml::shape(picture, "picture");
    // Drawn for the largest screen, 1280 x 800; smaller ones show its middle.
    xml::gradient(back, "linear", {0x16402A, 0x081A10}, {0.94, 0.94}, {0, 255}, 0, 0, 1280, 800, 90);
    xml::rect(back, 0, 0, 1280, 800);
    xml::endFill(back);
    xml::TextStyle title;
    title.size = 28;
    title.color = 0xE8C46A;
    title.width = 720;
    title.height = 40;
    // Title and body share the middle line of the 1280 wide picture: 280 + 720 / 2 and 300 + 680 /
    // 2 are both 640. A smaller screen that shows only the middle thus cuts both sides evenly.
    xml::text(picture, "title", "How to play", title, 280, 200);
    xml::TextStyle body;
    body.size = 19;
    body.bold = false;
    body.align = "left";
    body.width = 680;
    body.height = 300;
    xml::text(picture, "body",
              "Tap a spot on the felt to put the chosen chip on it.\n"
              "Hold a spot to clear its chips.\n"
              "Pinch to zoom into the felt, drag to look around it.\n"
              "Tap Spin: the ball lands, winning spots light up and pay.\n"
              "Rebet places the last spin's bets again.",
              body, 300, 270);
    pugi::xml_node frame = xml::frame(picture, 1);
    // Frame children are placed by the names given when they were defined above, so both strings
    // must change together.
    xml::place(frame, "picture");
    xml::place(frame, "title");
    xml::place(frame, "body");
    pugi::xml_node close = package.clip("RouletteTutorialClose", 1);
    pugi::xml_node cross = xml::shape(close, "picture");
    xml::crossedDisc(cross, 20, 20, 19, 0xB8403A, 8, 4);
    xml::place(xml::frame(close, 1), "picture");
    package.save();
}

}  // namespace tools::rouletteart
