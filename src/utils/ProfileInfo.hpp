#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brx::corvid::utils {

// One entry of the profiler's tree: a named stretch of work under its parent, with its completed
// activations and their times in whole milliseconds. The times are the runtime's 32-bit integers:
// sums and differences wrap at 32 bits.
class ProfileInfo {
public:
    using Children = std::map<std::string, std::unique_ptr<ProfileInfo>, std::less<>>;

    static constexpr std::int32_t INITIAL_MIN = 2147483647;
    static constexpr std::int32_t INITIAL_MAX = -2147483647 - 1;

    ProfileInfo(std::string_view name, ProfileInfo* parent, std::int32_t now);

    const std::string& name() const noexcept { return name_; }
    ProfileInfo* parent() const noexcept { return parent_; }
    Children& children() noexcept { return children_; }
    const Children& children() const noexcept { return children_; }

    std::int32_t startTime() const noexcept { return startTime_; }
    std::int32_t totalTime() const noexcept { return totalTime_; }
    void setTotalTime(std::int32_t total) noexcept { totalTime_ = total; }
    std::int32_t activations() const noexcept { return activations_; }
    std::int32_t minTime() const noexcept { return minTime_; }
    std::int32_t maxTime() const noexcept { return maxTime_; }

    void start(std::int32_t now) noexcept { startTime_ = now; }
    void stop(std::int32_t now) noexcept;
    void reset() noexcept;
    double duration() const noexcept { return totalTime_; }

    // The sum of the children's totals, wrapping at 32 bits.
    std::int32_t childrenTotal() const noexcept;

private:
    std::string name_;
    ProfileInfo* parent_;
    Children children_;
    std::int32_t startTime_;
    std::int32_t totalTime_ = 0;
    std::int32_t activations_ = 0;
    std::int32_t minTime_ = INITIAL_MIN;
    std::int32_t maxTime_ = INITIAL_MAX;
};

// 32-bit wrapping sum and difference, without the undefined behaviour of signed overflow.
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrapSubtract(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace brx::corvid::utils
