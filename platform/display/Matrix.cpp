/*
 * Builds, combines and inverts 2D affine transforms and maps rectangles through them. The
 * operations that change a matrix in place add their step after what it already does.
 */
#include "platform/display/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

// Scales first, then rotates by radians, then moves.
Matrix Matrix::createBox(double scaleX, double scaleY, double rotation, double tx, double ty) {
    const double cos = std::cos(rotation), sin = std::sin(rotation);
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, tx, ty};
}

// The translation is the middle of the box: a width of 200 at tx 10 gives 110.
Matrix Matrix::createGradientBox(double width, double height, double rotation, double tx, double ty) {
    return createBox(width / 1638.4, height / 1638.4, rotation, tx + width / 2, ty + height / 2);
}

// The result applies this matrix first and `m` second, so the order matters: moving by 10 and then
// scaling by 2 leaves a tx of 20.
Matrix Matrix::concat(const Matrix& m) const noexcept {
    return {a * m.a + b * m.c,         a * m.b + b * m.d,         c * m.a + d * m.c,
            c * m.b + d * m.d,         tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

Matrix Matrix::inverted(bool* ok) const noexcept {
    const double det = a * d - b * c;
    // The finite test also catches NaN, which compares unequal to 0.
    const bool invertible = det != 0 && std::isfinite(det);
    if (ok != nullptr) {
        *ok = invertible;
    }
    if (!invertible) {
        return {};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rectangle Matrix::transformRect(const Rectangle& r) const noexcept {
    const Point corners[] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                             transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
    // Starting from a real corner keeps the origin out of the result. All four corners count,
    // since rotation can make any of them the extreme.
    double l = corners[0].x, t = corners[0].y, rt = l, bm = t;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rt = std::max(rt, p.x);
        bm = std::max(bm, p.y);
    }
    return {l, t, rt - l, bm - t};
}

Matrix& Matrix::translate(double dx, double dy) noexcept {
    tx += dx;
    ty += dy;
    return *this;
}

Matrix& Matrix::scale(double sx, double sy) noexcept {
    *this = concat({sx, 0, 0, sy, 0, 0});
    return *this;
}

Matrix& Matrix::rotate(double radians) noexcept {
    *this = concat(createBox(1, 1, radians));
    return *this;
}

}  // namespace platform::display
