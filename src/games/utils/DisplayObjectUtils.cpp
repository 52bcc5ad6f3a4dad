#include "games/utils/DisplayObjectUtils.hpp"

#include <memory>

namespace brx::corvid::games::utils {

using platform::display::DisplayObjectContainer;

void DisplayObjectUtils::cleanDisplayObject(DisplayObjectContainer& container) {
    // A copy of the list, so that removing a child never makes the loop skip its successor.
    for (const auto& child : container.children()) {
        if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
            cleanDisplayObject(*inner);
        } else {
            container.removeChild(child);
        }
    }
}

void DisplayObjectUtils::emptyContainer(DisplayObjectContainer& container) {
    for (int index = container.numChildren() - 1; index >= 0; --index) {
        auto child = container.getChildAt(index);
        if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
            cleanDisplayObject(*inner);
        }
        container.removeChild(child);
    }
}

}  // namespace brx::corvid::games::utils
