#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    friend bool operator==(const Matrix&, const Matrix&) = default;

    // Scale, then rotate (radians), then translate.
    static Matrix createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    // The box that maps the unit gradient square (-819.2..819.2) onto the given area, as gradient
    // fills expect.
    static Matrix createGradientBox(double width, double height, double rotation = 0, double tx = 0,
                                    double ty = 0);

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const noexcept;
    // The inverse; a transform that cannot be inverted gives the identity with a flag.
    Matrix inverted(bool* ok = nullptr) const noexcept;
    Point transformPoint(const Point& p) const noexcept { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const noexcept { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned bounds of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const noexcept;

    Matrix& translate(double dx, double dy) noexcept;
    Matrix& scale(double sx, double sy) noexcept;
    Matrix& rotate(double radians) noexcept;
};

}  // namespace platform::display
