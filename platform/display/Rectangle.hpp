/*
 * Plain geometry on doubles: position and size are stored, and the right and bottom edges are
 * derived from them on each call.
 */
#pragma once

#include <algorithm>

#include "platform/display/Point.hpp"

namespace platform::display {

// An axis-aligned rectangle; width or height of 0 or less is empty.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;

    double left() const noexcept { return x; }
    double top() const noexcept { return y; }
    double right() const noexcept { return x + width; }
    double bottom() const noexcept { return y + height; }
    bool isEmpty() const noexcept { return width <= 0 || height <= 0; }
    // The left and top edges are inside, the right and bottom ones outside. With x = 0 and width =
    // 10, 0 is in and 10 is not, so a point on the edge shared by two neighbours belongs to one of
    // them.
    bool contains(double px, double py) const noexcept {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool contains(const Point& p) const noexcept { return contains(p.x, p.y); }

    // The smallest rectangle holding both; an empty one adds nothing.
    Rectangle united(const Rectangle& o) const noexcept {
        // Without these two returns the origin of an empty rectangle would stretch the result.
        if (isEmpty()) {
            return o;
        }
        if (o.isEmpty()) {
            return *this;
        }
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    // The common part, or an empty rectangle.
    Rectangle intersection(const Rectangle& o) const noexcept {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give r == l or b == t, so they do not count as
        // intersecting.
        return r > l && b > t ? Rectangle{l, t, r - l, b - t} : Rectangle{};
    }
    bool intersects(const Rectangle& o) const noexcept { return !intersection(o).isEmpty(); }
};

}  // namespace platform::display
