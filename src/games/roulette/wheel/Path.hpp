#pragma once

#include <cstdint>
#include <vector>

namespace brx::corvid::games::roulette::wheel {

// One recorded run of the ball, ending in the pocket of `landId`.
class Path {
public:
    std::int32_t landId() const noexcept { return landId_; }
    void setLandId(std::int32_t value) noexcept { landId_ = value; }
    std::int32_t totalFrames() const noexcept { return totalFrames_; }
    void setTotalFrames(std::int32_t value) noexcept { totalFrames_ = value; }
    // Seconds.
    double time() const noexcept { return time_; }
    void setTime(double value) noexcept { time_ = value; }
    std::int32_t endRotation() const noexcept { return endRotation_; }
    void setEndRotation(std::int32_t value) noexcept { endRotation_ = value; }

    // Seconds between successive bounces, the first from the run's start.
    std::vector<double> sounds;
    // The ball in each frame, about the centre of its orbits.
    std::vector<double> posx;
    std::vector<double> posy;

private:
    std::int32_t landId_ = 0;
    std::int32_t totalFrames_ = 0;
    double time_ = 0;
    std::int32_t endRotation_ = 0;
};

}  // namespace brx::corvid::games::roulette::wheel
