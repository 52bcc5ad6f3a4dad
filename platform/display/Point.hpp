/*
 * A pair of coordinates with exact comparison, component-wise sums and differences, and lengths.
 */
#pragma once

#include <cmath>

namespace platform::display {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(const Point& o) const noexcept { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const noexcept { return {x - o.x, y - o.y}; }
    // std::hypot avoids overflow from squaring large coordinates; (3, 4) gives 5.
    double length() const noexcept { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) noexcept { return (a - b).length(); }
};

}  // namespace platform::display
