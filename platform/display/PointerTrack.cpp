/*
 * Compares the chain of nodes under a pointer with the chain from the move before to tell which
 * nodes were left and which entered, and matches a release with its press. moveOver() replaces the
 * stored chain and release() uses up the stored press, so each result depends on the calls made
 * earlier.
 */
#include "platform/display/PointerTrack.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

namespace {

using Node = std::shared_ptr<InteractiveObject>;
using Chain = std::vector<Node>;

// `node` first, then its ancestors.
Chain chainOf(Node node) {
    Chain chain;
    for (; node; node = node->parent()) {
        chain.push_back(node);
    }
    return chain;
}

bool has(const Chain& chain, const Node& node) {
    return std::ranges::find(chain, node) != chain.end();
}

Node onStage(const std::weak_ptr<InteractiveObject>& held, const Stage& stage) {
    auto node = held.lock();
    return node && node->stage().get() == &stage ? node : nullptr;
}

// Whether `outer` is `inner` or one of its ancestors.
bool holds(const InteractiveObject& outer, const InteractiveObject& inner) {
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&outer);
    return &outer == &inner || (container != nullptr && container->contains(&inner));
}

}  // namespace

// With a button and a label in one panel, moving from the button to the label gives left =
// {button} and entered = {label}: the panel and its ancestors are in both chains, so they appear
// in neither list.
PointerTrack::Crossing PointerTrack::moveOver(const Node& target, const Stage& stage) {
    Chain before;
    for (const auto& held : over_) {
        if (auto node = onStage(held, stage)) {
            before.push_back(std::move(node));
        }
    }
    const Chain after = chainOf(target);

    Crossing crossing;
    // Has to be read before over_ is replaced below.
    crossing.previous = over_.empty() ? nullptr : onStage(over_.front(), stage);
    crossing.current = target;
    std::ranges::copy_if(before, std::back_inserter(crossing.left),
                         [&](const Node& node) { return !has(after, node); });
    std::ranges::copy_if(after | std::views::reverse, std::back_inserter(crossing.entered),
                         [&](const Node& node) { return !has(before, node); });
    over_.assign(after.begin(), after.end());
    return crossing;
}

Node PointerTrack::release(const Node& target, const Stage& stage) {
    const auto pressed = onStage(pressed_, stage);
    // Cleared whatever the outcome, so a second release without a new press gives null.
    pressed_.reset();
    return pressed && target && holds(*pressed, *target) ? pressed : nullptr;
}

}  // namespace platform::display
