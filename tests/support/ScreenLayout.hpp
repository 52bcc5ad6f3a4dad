#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Rectangle.hpp"

namespace test_support {

// A handset's screen, for the tests that look at a game as a player sees it at every size.
struct Screen {
    const char* name;
    int width;
    int height;
};

// The handset screens the games are checked on: the smallest, the reference stage the desktop player
// uses, a taller one and a wider one.
inline constexpr std::array<Screen, 4> HANDSET_SCREENS = {
    {{"Small", 800, 480}, {"Reference", 1280, 800}, {"Tall", 1024, 768}, {"Wide", 1920, 1080}}};

inline std::string screenName(const Screen& screen) {
    return screen.name;
}

inline platform::display::Rectangle area(const Screen& screen) {
    return {0, 0, double(screen.width), double(screen.height)};
}

// Rectangles that only touch along an edge do not overlap. The logical stage is a whole number of
// pixels wide, so on a screen that is not a whole multiple of it the layers stand up to a screen pixel
// off a page's edge.
inline bool overlap(const platform::display::Rectangle& a, const platform::display::Rectangle& b) {
    constexpr double EPSILON = 1.0;
    return a.x + a.width > b.x + EPSILON && b.x + b.width > a.x + EPSILON && a.y + a.height > b.y + EPSILON &&
           b.y + b.height > a.y + EPSILON;
}

inline bool inside(const platform::display::Rectangle& inner, const platform::display::Rectangle& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

inline std::string describe(const platform::display::Rectangle& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// Visible leaves below `node`, by name, with their bounds in `space`'s coordinates.
using Leaves = std::vector<std::pair<std::string, platform::display::Rectangle>>;
inline void shownLeaves(const platform::display::DisplayObject& node,
                        const platform::display::DisplayObject* space, Leaves& out) {
    if (!node.visible()) {
        return;
    }
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&node)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            shownLeaves(*container->getChildAt(i), space, out);
        }
        return;
    }
    const platform::display::Rectangle bounds = node.getBounds(space);
    if (bounds.width > 0 && bounds.height > 0) {
        out.emplace_back(node.name(), bounds);
    }
}

}  // namespace test_support
