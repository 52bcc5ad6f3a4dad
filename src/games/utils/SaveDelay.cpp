/*
 * Holds the newest value in memory while a timer, restarted by each save, decides when it goes to
 * the host's storage.
 */
#include "games/utils/SaveDelay.hpp"

#include <utility>

#include "games/framework/CorvidReference.hpp"

namespace brx::corvid::games::utils {

SaveDelay::SaveDelay(std::string bucket, std::int32_t delayMs, std::string key)
    : bucket_(std::move(bucket)), delay_(delayMs), key_(std::move(key)) {
    setClassDescription(CLASS_DESCRIPTION);
}

void SaveDelay::save(std::string_view value) {
    value_ = std::string(value);
    if (!timer_) {
        timer_ = std::make_unique<platform::time::Timer>(delay_, 1);
        timer_->onTimer([this] { write(); });
    }
    timer_->reset();
    timer_->start();
}

void SaveDelay::dispose() {
    // Asked before the timer is reset, since pending() is false without a timer and the last value
    // would then be lost.
    const bool wasPending = pending();
    timer_.reset();
    if (wasPending) {
        write();
    }
    BaseClass::dispose();
}

void SaveDelay::write() {
    framework::CorvidReference::corvid().storage().saveData(bucket_, key_, value_);
}

}  // namespace brx::corvid::games::utils
