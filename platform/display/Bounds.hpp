#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/display/Rectangle.hpp"

namespace platform::display {

// Whether bounds count strokes at their thickness (getBounds) or the outlines alone (getRect).
enum class Extent : std::uint8_t { withStrokes, withoutStrokes };

// Adds `part` to the bounds gathered so far (none yet: nullopt). Unlike Rectangle::united this keeps
// parts of zero width or height, since a straight hairline still has an extent.
inline void includeIn(std::optional<Rectangle>& bounds, const Rectangle& part) {
    if (!bounds) {
        bounds = part;
        return;
    }
    const double left = std::min(bounds->left(), part.left()), top = std::min(bounds->top(), part.top());
    const double right = std::max(bounds->right(), part.right());
    const double bottom = std::max(bounds->bottom(), part.bottom());
    bounds = Rectangle{left, top, right - left, bottom - top};
}

}  // namespace platform::display
