#pragma once

#include <string>
#include <vector>

namespace tools::blackjackart {

// A mono sound being synthesised, as samples from -1 to 1 at 22,050 Hz, written as 16-bit PCM WAV.
class Wave {
public:
    static constexpr int RATE = 22050;

    explicit Wave(double seconds);

    // Adds a sine tone of `frequency` Hz from `start` s lasting `length` s, shaped by a short
    // attack and an exponential decay of `decay` s.
    void tone(double frequency, double start, double length, double volume, double decay);
    // Adds a steady sine over the whole sound, bent to a whole number of cycles so that the sound
    // loops without a seam.
    void loopTone(double frequency, double volume);
    // Adds band-limited noise (a click or rattle), decaying over `decay` s.
    void noise(double start, double length, double volume, double decay, double smoothing);
    // Scales the whole sound so that its loudest sample is `peak`.
    void normalise(double peak);

    int durationMs() const;
    std::string wavBytes() const;

private:
    std::vector<double> samples_;
};

}  // namespace tools::blackjackart
