/*
 * Builds a sound by adding layers into one buffer of doubles and then turns the buffer into WAV
 * bytes. Layers may sum past 1 while the sound is being built, so normalise belongs after the last
 * layer and before wavBytes.
 */
#include "blackjackart/Wave.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tools::blackjackart {

// The sample count is rounded down: 0.09 s gives 1984 samples, not 1984.5. The buffer starts
// silent and never grows.
Wave::Wave(double seconds) : samples_(static_cast<std::size_t>(seconds * RATE), 0.0) {}

// Start and length must not be negative, since both become unsigned sample counts. Whatever falls
// past the end of the buffer is dropped.
void Wave::tone(double frequency, double start, double length, double volume, double decay) {
    const auto first = static_cast<std::size_t>(start * RATE);
    const auto count = static_cast<std::size_t>(length * RATE);
    constexpr double attack = 0.005;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay) *
                                std::min(1.0, (length - t) / 0.01);  // no click at the end
        samples_[first + i] += volume * envelope * std::sin(2 * std::numbers::pi * frequency * t);
    }
}

void Wave::loopTone(double frequency, double volume) {
    const double seconds = static_cast<double>(samples_.size()) / RATE;
    // Rounding to whole cycles makes the end meet the start. Over 4 s, 130.81 Hz would be 523.24
    // cycles and becomes 523, or 130.75 Hz.
    const double cycles = std::max(1.0, std::round(frequency * seconds));
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] +=
            volume * std::sin(2 * std::numbers::pi * cycles * static_cast<double>(i) / samples_.size());
    }
}

void Wave::noise(double start, double length, double volume, double decay, double smoothing) {
    const auto first = static_cast<std::size_t>(start * RATE);
    const auto count = static_cast<std::size_t>(length * RATE);
    std::uint32_t state = 0x12345678u;  // the same sound on every run
    double low = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits of the state are scaled to the range from -1 up to just below 1.
        const double white = static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
        // A running average follows the noise and is subtracted below, which removes the low part.
        // A smoothing of 0 would leave silence, and 1 would leave the noise unfiltered.
        low += (white - low) * (1 - smoothing);
        const double t = static_cast<double>(i) / RATE;
        samples_[first + i] += volume * std::exp(-t / decay) * (white - low);
    }
}

void Wave::normalise(double peak) {
    double loudest = 0;
    for (double s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent or empty sound is left alone, which avoids dividing by zero.
    if (loudest > 0) {
        for (double& s : samples_) {
            s *= peak / loudest;
        }
    }
}

int Wave::durationMs() const {
    return static_cast<int>(samples_.size() * 1000 / RATE);
}

namespace {

// Writes the lowest byte first, as WAV requires: 22050 in four bytes becomes 22 56 00 00 in hex.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string Wave::wavBytes() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    std::string out = "RIFF";
    // The 36 counts the header bytes after this field: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's heading.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, RATE, 4);
    put(out, RATE * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (double s : samples_) {
        // Clamping keeps a sample beyond full scale from overflowing 16 bits.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace tools::blackjackart
