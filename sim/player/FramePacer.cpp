/*
 * Keeps a balance of real time not yet spent on frames: each call adds to it, then takes out the
 * whole frames it covers.
 */
#include "sim/player/FramePacer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sim::player {

FramePacer::FramePacer(int maxFrames) : maxFrames_(maxFrames) {
    if (maxFrames < 1) {
        throw std::invalid_argument("a frame pacer runs at least one frame a call");
    }
}

int FramePacer::framesDue(double realMs, double frameMs) {
    // Written as a negation so that NaN is refused too.
    if (!(frameMs > 0) || !std::isfinite(frameMs)) {
        throw std::invalid_argument("a frame lasts a finite time above 0");
    }
    if (realMs > 0) {
        carried_ += realMs;
    }
    if (!std::isfinite(carried_)) {
        carried_ = 0;
    }
    const double whole = std::floor(carried_ / frameMs);
    // Compared as doubles, before the cast, so a huge backlog cannot overflow int. With a limit of
    // 4, 130 ms at 20 ms a frame is 6 frames: 4 are returned and 10 ms stay carried.
    if (whole > maxFrames_) {
        carried_ = std::fmod(carried_, frameMs);
        return maxFrames_;
    }
    carried_ -= whole * frameMs;
    return static_cast<int>(whole);
}

double FramePacer::untilNextFrame(double frameMs) const noexcept {
    return std::max(0.0, frameMs - carried_);
}

}  // namespace sim::player
