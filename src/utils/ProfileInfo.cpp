#include "utils/ProfileInfo.hpp"

#include <algorithm>

namespace brx::corvid::utils {

ProfileInfo::ProfileInfo(std::string_view name, ProfileInfo* parent, std::int32_t now)
    : name_(name), parent_(parent), startTime_(now) {}

void ProfileInfo::stop(std::int32_t now) noexcept {
    const std::int32_t elapsed = wrapSubtract(now, startTime_);
    activations_ = wrapAdd(activations_, 1);
    totalTime_ = wrapAdd(totalTime_, elapsed);
    maxTime_ = std::max(maxTime_, elapsed);
    minTime_ = std::min(minTime_, elapsed);
}

void ProfileInfo::reset() noexcept {
    startTime_ = 0;
    totalTime_ = 0;
    activations_ = 0;
    minTime_ = INITIAL_MIN;
    maxTime_ = INITIAL_MAX;
}

std::int32_t ProfileInfo::childrenTotal() const noexcept {
    std::int32_t sum = 0;
    for (const auto& [name, child] : children_) {
        sum = wrapAdd(sum, child->totalTime());
    }
    return sum;
}

}  // namespace brx::corvid::utils
