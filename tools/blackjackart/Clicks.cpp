/*
 * Builds each click by layering short tones and a burst of noise in one Wave, and normalises last
 * so that the level applies to the whole mix.
 */
#include "blackjackart/Clicks.hpp"

namespace tools::blackjackart {

Wave chipClick(double pitch) {
    Wave w(0.22);
    w.tone(3100 * pitch, 0, 0.2, 0.6, 0.03);
    w.tone(4700 * pitch, 0, 0.2, 0.35, 0.02);
    w.noise(0, 0.05, 0.5, 0.008, 0.1);
    w.tone(3300 * pitch, 0.06, 0.15, 0.35, 0.025);  // the second chip settling
    w.normalise(0.7);
    return w;
}

Wave buttonClick() {
    Wave w(0.09);
    w.tone(1400, 0, 0.09, 1, 0.018);
    w.noise(0, 0.02, 0.4, 0.004, 0.3);
    w.normalise(0.55);
    return w;
}

}  // namespace tools::blackjackart
