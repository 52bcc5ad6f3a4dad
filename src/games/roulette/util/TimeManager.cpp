/*
 * Keeps a frame clock in static state shared by all callers. init() has to come before the first
 * update(), which otherwise measures from a reading of 0.
 */
#include "games/roulette/util/TimeManager.hpp"

#include "platform/time/Clock.hpp"

namespace brx::corvid::games::roulette::util {

// The runtime's millisecond reading is a signed 32-bit value; the differences below stay exact as long
// as a frame lasts less than 24 days.
std::int32_t TimeManager::clock() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(platform::time::Clock::instance().now()));
}

void TimeManager::init(bool measureRate) {
    measureRate_ = measureRate;
    elapsedMs_ = 0;
    elapsedSeconds_ = 0;
    ticks_ = 0;
    lastReading_ = clock();
    // fps_ is left alone here, so an earlier rate stays readable until a new one is measured or
    // reset() runs.
    secondStart_ = lastReading_;
}

void TimeManager::update() {
    const std::int32_t now = clock();
    // Unsigned subtraction survives the wrap of the reading: from 2147483647 to -2147483648 it
    // gives 1 ms.
    elapsedMs_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(lastReading_));
    elapsedSeconds_ = elapsedMs_ * 0.001;
    lastReading_ = now;
    if (!measureRate_) {
        return;
    }
    ++ticks_;
    const std::int64_t passed = std::int64_t{now} - secondStart_;
    if (passed >= 1000) {
        // 33 ticks over 1016 ms give 32.48, stored as 32.
        fps_ = static_cast<std::uint32_t>(static_cast<double>(ticks_) / static_cast<double>(passed) * 1000.0);
        ticks_ = 0;
        secondStart_ = now;
    }
}

void TimeManager::reset() noexcept {
    lastReading_ = 0;
    elapsedMs_ = 0;
    elapsedSeconds_ = 0;
    measureRate_ = false;
    ticks_ = 0;
    secondStart_ = 0;
    fps_ = 0;
}

}  // namespace brx::corvid::games::roulette::util
