#include "games/framework/server/DeliveryScope.hpp"

namespace brx::corvid::games::framework::server {

void DeliveryScope::retire(std::shared_ptr<void> object) {
    if (active()) {
        retired_.push_back(std::move(object));
        depth_ |= PENDING;
    }
}

void DeliveryScope::releaseRetired() noexcept {
    // Destructors never publish, but swap first so that the list is whole whatever they do.
    std::vector<std::shared_ptr<void>> released;
    released.swap(retired_);
    depth_ &= ~PENDING;
}

}  // namespace brx::corvid::games::framework::server
