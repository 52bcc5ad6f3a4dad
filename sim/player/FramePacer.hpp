#pragma once

namespace sim::player {

// Turns real time into whole frames of the virtual clock. Real time not yet worth a frame is carried
// to the next call. A stall (a debugger, a dragged window) does not make the game race to catch up:
// at most `maxFrames` run per call and the rest of the backlog is dropped.
class FramePacer {
public:
    explicit FramePacer(int maxFrames = 4);

    // `realMs` since the previous call (negative or NaN counts as 0), at `frameMs` a frame.
    int framesDue(double realMs, double frameMs);
    // Real time until the next frame is due.
    double untilNextFrame(double frameMs) const noexcept;

private:
    int maxFrames_;
    double carried_ = 0;
};

}  // namespace sim::player
