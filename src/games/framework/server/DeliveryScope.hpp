#pragma once

#include <memory>
#include <vector>

namespace brx::corvid::games::framework::server {

// Counts the deliveries in progress, module-wide. Whatever the broker lets go of while any delivery
// runs (publishers, bridges, the broker itself, as at exit, when a subscriber disposes the whole
// broker from inside two nested deliveries) is kept alive until the outermost delivery has unwound.
class DeliveryScope {
public:
    DeliveryScope() = delete;

    static void enter() noexcept { ++depth_; }
    // True when the outermost delivery has just ended and something waits to be released.
    [[nodiscard]] static bool leave() noexcept { return --depth_ == PENDING; }
    static bool active() noexcept { return (depth_ & ~PENDING) != 0; }

    // Drops `object` now, or when the outermost delivery ends if one is running.
    static void retire(std::shared_ptr<void> object);
    // Drops what was kept; called once the outermost delivery has ended.
    static void releaseRetired() noexcept;

private:
    // Set in depth_ while something waits to be released, so that the end of a delivery tests the
    // depth and the waiting with one comparison.
    static constexpr unsigned PENDING = 1U << 31;

    static inline unsigned depth_ = 0;
    static inline std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace brx::corvid::games::framework::server
