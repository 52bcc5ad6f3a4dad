#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

namespace brx::corvid::games::utils {

class DisplayObjectUtils {
public:
    // Removes every node of the container's subtree that is not itself a container, at every depth;
    // the containers stay where they are, emptied of such nodes.
    static void cleanDisplayObject(platform::display::DisplayObjectContainer& container);
    // Cleans each child container, then removes the child, from the last child to the first.
    static void emptyContainer(platform::display::DisplayObjectContainer& container);
};

}  // namespace brx::corvid::games::utils
