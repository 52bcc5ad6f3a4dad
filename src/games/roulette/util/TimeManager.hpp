#pragma once

#include <cstdint>

namespace brx::corvid::games::roulette::util {

// The roulette's frame clock: how long the last frame took, read from the one virtual clock. The
// start-up object starts it at module-init and advances it once per frame.
class TimeManager {
public:
    TimeManager() = delete;

    // Zeroes both elapsed values and takes the clock as the last reading and as the start of the
    // measured second; with `measureRate` on, update() also measures the frame rate.
    static void init(bool measureRate);
    // Once per frame: the time since the last reading becomes the elapsed time; with the measurement
    // on, once a second has passed the rate becomes the ticks counted over it.
    static void update();

    static std::int32_t elapsedTimeInMilliseconds() noexcept { return elapsedMs_; }
    static double elapsedTimeInSeconds() noexcept { return elapsedSeconds_; }
    static std::uint32_t fps() noexcept { return fps_; }

    // Back to the state before init(), for a fresh start.
    static void reset() noexcept;

private:
    static std::int32_t clock();

    static inline std::int32_t lastReading_ = 0;
    static inline std::int32_t elapsedMs_ = 0;
    static inline double elapsedSeconds_ = 0;
    static inline bool measureRate_ = false;
    static inline std::uint32_t ticks_ = 0;
    static inline std::int32_t secondStart_ = 0;
    static inline std::uint32_t fps_ = 0;
};

}  // namespace brx::corvid::games::roulette::util
