#include "sim/host/DeliveryQueue.hpp"

#include <iterator>
#include <utility>

namespace sim::host {

void DeliveryQueue::push(Delivery delivery) {
    waiting_.push_back(std::move(delivery));
}

std::size_t DeliveryQueue::runTurn() {
    std::vector<Delivery> turn;
    turn.swap(waiting_);
    std::size_t ran = 0;
    try {
        for (; ran < turn.size(); ++ran) {
            turn[ran]();
        }
    } catch (...) {
        // Put back what did not run, ahead of what the turn queued, so that nothing is lost.
        std::vector<Delivery> rest(
            std::make_move_iterator(turn.begin() + static_cast<std::ptrdiff_t>(ran) + 1),
            std::make_move_iterator(turn.end()));
        rest.insert(rest.end(), std::make_move_iterator(waiting_.begin()),
                    std::make_move_iterator(waiting_.end()));
        waiting_ = std::move(rest);
        throw;
    }
    return ran;
}

}  // namespace sim::host
