#pragma once

#include <memory>
#include <vector>

namespace brx::corvid::games::framework::server {

// Marks a delivery in progress, module-wide. Whatever the broker lets go of while any delivery runs
// (publishers, bridges, the broker itself, as at exit, when a subscriber disposes the whole broker
// from inside two nested deliveries) is kept alive until the outermost delivery has unwound.
class DeliveryScope {
public:
    DeliveryScope() noexcept { ++depth_; }
    ~DeliveryScope() {
        if (--depth_ == 0 && !retired_.empty()) {
            releaseRetired();
        }
    }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

    static bool active() noexcept { return depth_ > 0; }

    // Drops `object` now, or when the outermost delivery ends if one is running.
    static void retire(std::shared_ptr<void> object);

private:
    static void releaseRetired() noexcept;

    static inline int depth_ = 0;
    static inline std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace brx::corvid::games::framework::server
