/*
 * Searches the display tree by name and turns the node found into a point to tap. The search skips
 * a hidden child with everything below it, but does not test the container it starts from.
 */
#include "sim/launcher/ShownNodes.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

namespace sim::launcher {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

std::shared_ptr<DisplayObject> ShownNodes::find(DisplayObjectContainer& in, std::string_view name) {
    for (const auto& child : in.children()) {
        if (!child->visible()) {
            continue;
        }
        if (child->name() == name) {
            return child;
        }
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            if (auto found = find(*container, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::optional<platform::display::Point> ShownNodes::middle(platform::display::Stage& stage, std::string_view name) {
    const auto node = find(stage, name);
    if (!node) {
        return std::nullopt;
    }
    // Bounds are asked for in stage coordinates: x 430 with width 420 gives a middle of 640.
    const auto bounds = node->getBounds(&stage);
    return platform::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

}  // namespace sim::launcher
