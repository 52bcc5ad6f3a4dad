
/*
 * Synthesises the table's sounds and stores them as one package. Each small function creates a
 * Wave of fixed length, adds tones or noise at set offsets and scales the mix as its last step, so
 * the volumes given to the tones only balance them against each other. writeSounds then adds these
 * waves and the clicks under their symbol names and saves once everything is in.
 */
#include "blackjackart/Clicks.hpp"
#include "blackjackart/PackageWriter.hpp"
#include "blackjackart/Packages.hpp"
#include "blackjackart/Wave.hpp"

namespace tools::blackjackart {

namespace {

// Frequencies of the notes the jingles use.
constexpr double C5 = 523.25;
constexpr double E5 = 659.25;
constexpr double G5 = 783.99;
constexpr double C6 = 1046.5;

Wave cardDeal() {
    Wave w(0.16);
    w.noise(0, 0.16, 1, 0.035, 0.55);  // a card sliding over cloth
    w.normalise(0.6);
    return w;
}

// The second note starts 0.01 s before the first ends, so no gap is heard, and its end at 0.06 +
// 0.08 fills the 0.14 s exactly.
Wave step(double from, double to) {
    Wave w(0.14);
    w.tone(from, 0, 0.07, 1, 0.04);
    w.tone(to, 0.06, 0.08, 1, 0.04);
    w.normalise(0.5);
    return w;
}

Wave win() {
    Wave w(0.7);
    w.tone(C5, 0, 0.5, 0.6, 0.25);
    w.tone(E5, 0.1, 0.5, 0.6, 0.25);
    w.tone(G5, 0.2, 0.5, 0.6, 0.3);
    w.normalise(0.7);
    return w;
}

Wave playerWins() {
    Wave w(0.9);
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        w.tone(notes[i], i * 0.09, 0.6, 0.6, 0.22);
        w.tone(notes[i] * 2, i * 0.09, 0.4, 0.15, 0.12);
    }
    w.normalise(0.75);
    return w;
}

Wave blackjack() {
    Wave w(1.4);
    const double notes[] = {G5, C6, E5 * 2, G5 * 2};
    for (int i = 0; i < 4; ++i) {
        w.tone(notes[i], i * 0.08, 0.5, 0.5, 0.2);
    }
    for (double f : {C5, E5, G5, C6}) {  // and a held chord under a shimmer
        // 0.35 + 1.05 ends right at the sound's 1.4 s, so a longer chord needs a longer Wave.
        w.tone(f, 0.35, 1.05, 0.35, 0.5);
    }
    w.tone(C6 * 2, 0.35, 1.0, 0.12, 0.3);
    w.normalise(0.8);
    return w;
}

// A quiet pad of four seconds of low chord tones that loops without a seam.
Wave background() {
    // Over 4 s, whole cycles mean multiples of 0.25 Hz, so 130.81 Hz need move only to 130.75.
    constexpr double seconds = 4;
    Wave w(seconds);
    for (double f : {130.81, 164.81, 196.0, 246.94}) {
        w.loopTone(f, 0.25);
    }
    w.normalise(0.25);
    return w;
}

}  // namespace

void writeSounds(const std::filesystem::path& folder) {
    PackageWriter package(folder, "silverdeal_sounds", "38.0.0.2-en", "silverdeal_sounds.MainTimeline");
    package.sound("SND_CardDeal", cardDeal());
    package.sound("SND_Background", background());
    package.sound("SND_Chip_Chip_1", chipClick(1));
    package.sound("SND_Chip_Chip_2", chipClick(0.85));
    package.sound("SND_Win", win());
    package.sound("SND_Button", buttonClick());
    package.sound("SND_Dec", step(880, 660));
    package.sound("SND_Inc", step(660, 880));
    package.sound("SND_PlayerWins", playerWins());
    package.sound("SND_Blackjack", blackjack());
    package.entry("group", "BlackJack");
    package.save();
}

}  // namespace tools::blackjackart
