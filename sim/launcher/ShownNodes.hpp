#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Stage.hpp"

namespace sim::launcher {

// Where a script taps what the launcher's stage shows.
class ShownNodes {
public:
    // The first node of that name that is shown (it and every container above it visible), depth
    // first; null when none is.
    static std::shared_ptr<platform::display::DisplayObject> find(platform::display::DisplayObjectContainer& in,
                                                                  std::string_view name);
    // The middle of what the node shows, on the stage; none when it is not shown.
    static std::optional<platform::display::Point> middle(platform::display::Stage& stage, std::string_view name);
};

}  // namespace sim::launcher
