#pragma once

#include <memory>
#include <utility>

namespace platform::display {

// Sets `owner.*link` to `target` where a target serves one owner at a time and names it in
// `target->*backLink` (a mask and the node it masks, a hit area and its sprite): the target leaves its
// previous owner, and the owner's previous target is released.
template <class Owner, class Target>
void linkExclusively(Owner& owner, std::shared_ptr<Target> Owner::*link,
                     std::weak_ptr<Owner> Target::*backLink, std::shared_ptr<Target> target,
                     std::weak_ptr<Owner> ownerReference) {
    std::shared_ptr<Target>& current = owner.*link;
    if (current == target) {
        return;
    }
    if (current) {
        (*current.*backLink).reset();
    }
    if (target) {
        if (const auto previous = (*target.*backLink).lock()) {
            (*previous.*link).reset();
        }
        *target.*backLink = std::move(ownerReference);
    }
    current = std::move(target);
}

}  // namespace platform::display
