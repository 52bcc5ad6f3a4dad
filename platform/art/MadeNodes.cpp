/*
 * Records the origin of each made node under a weak pointer, sweeping out released nodes when the
 * record reaches a threshold.
 */
#include "platform/art/MadeNodes.hpp"

#include <algorithm>

namespace platform::art::detail {

void MadeNodes::add(const std::shared_ptr<display::DisplayObject>& node, Origin origin) {
    if (origins_.size() >= dropAt_) {
        dropReleased();
    }
    origins_.insert_or_assign(node, origin);
}

const MadeNodes::Origin* MadeNodes::originOf(const display::DisplayObject& node) const {
    // The lookup compares ownership, not addresses. The pointer returned is into the map, so a
    // later add may invalidate it.
    const auto found = origins_.find(node.weak_from_this());
    return found == origins_.end() ? nullptr : &found->second;
}

std::vector<std::shared_ptr<display::DisplayObject>> MadeNodes::live() const {
    std::vector<std::shared_ptr<display::DisplayObject>> nodes;
    for (const auto& [weak, origin] : origins_) {
        if (auto node = weak.lock()) {
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

// Amortised: the next sweep waits until the record has doubled again.
void MadeNodes::dropReleased() {
    std::erase_if(origins_, [](const auto& entry) { return entry.first.expired(); });
    // With 40 entries left the next sweep is at 80; with 10 it is at 64.
    dropAt_ = std::max<std::size_t>(64, origins_.size() * 2);
}

}  // namespace platform::art::detail
