#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace sim::host {

// What the host has to tell the module on a later turn of the loop. A real host never answers
// inside the call that asked, so answers wait here until the loop is pumped.
class DeliveryQueue {
public:
    using Delivery = std::function<void()>;

    void push(Delivery delivery);
    bool empty() const noexcept { return waiting_.empty(); }
    std::size_t size() const noexcept { return waiting_.size(); }

    // Runs what was queued before the call; what those deliveries queue waits for the next turn.
    // Returns how many ran. An exception from a delivery passes to the caller; the deliveries after
    // it stay queued.
    std::size_t runTurn();

private:
    std::vector<Delivery> waiting_;
};

}  // namespace sim::host
