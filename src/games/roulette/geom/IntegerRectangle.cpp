/*
 * Integer rectangle geometry whose edges are worked out in 64 bits, so position plus size cannot
 * overflow before it is compared. The constructor and the size setters pass sizes through
 * magnitude, and the edge tests rely on that: right() is never less than x, nor bottom() less than
 * y. intersection builds on contains and intersects, then brings its 64-bit sides back to 32 bits
 * through narrowed.
 */
#include "games/roulette/geom/IntegerRectangle.hpp"

#include <algorithm>
#include <limits>

namespace brx::corvid::games::roulette::geom {

namespace {

// |v| within 32 bits: the most negative value has no positive twin and becomes the largest.
std::int32_t magnitude(std::int32_t v) noexcept {
    if (v == std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    // The minimum has already returned above, so this negation cannot overflow.
    return v < 0 ? -v : v;
}

std::int32_t narrowed(std::int64_t v) noexcept {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

IntegerRectangle::IntegerRectangle(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    : rx_(x), ry_(y), rwidth_(magnitude(width)), rheight_(magnitude(height)) {}

void IntegerRectangle::setWidth(std::int32_t width) noexcept {
    rwidth_ = magnitude(width);
}

void IntegerRectangle::setHeight(std::int32_t height) noexcept {
    rheight_ = magnitude(height);
}

bool IntegerRectangle::intersects(const IntegerRectangle& other) const noexcept {
    return rx_ <= other.right() && other.rx_ <= right() && ry_ <= other.bottom() && other.ry_ <= bottom();
}

bool IntegerRectangle::contains(const IntegerRectangle& other) const noexcept {
    return other.rx_ >= rx_ && other.ry_ >= ry_ && other.right() <= right() && other.bottom() <= bottom();
}

bool IntegerRectangle::containsCoords(std::int64_t px, std::int64_t py) const noexcept {
    return rx_ <= px && px <= right() && ry_ <= py && py <= bottom();
}

std::optional<IntegerRectangle> IntegerRectangle::intersection(const IntegerRectangle& other) const {
    // Containment is settled first so that a contained segment or point keeps its sides of 0: a 0
    // x 0 point inside a 10 x 10 rectangle comes back as 0 x 0, not 1 x 1.
    if (contains(other)) {
        return other;
    }
    if (other.contains(*this)) {
        return *this;
    }
    if (!intersects(other)) {
        return std::nullopt;
    }
    const std::int32_t left = std::max(rx_, other.rx_);
    const std::int32_t top = std::max(ry_, other.ry_);
    // Neither side is negative here, because intersects held. For (0, 0, 10, 10) and (10, 0, 5,
    // 10), left is 10 and the smaller right edge is 10, so the width 0 becomes 1 and the result is
    // (10, 0, 1, 10).
    const std::int64_t width = std::min(right(), other.right()) - left;
    const std::int64_t height = std::min(bottom(), other.bottom()) - top;
    return IntegerRectangle(left, top, narrowed(std::max<std::int64_t>(width, 1)),
                            narrowed(std::max<std::int64_t>(height, 1)));
}

void IntegerRectangle::copyRectangle(const IntegerRectangle& other) noexcept {
    *this = other;
}

// True just for the state that clear() leaves: a 0 x 0 point at (5, 5) is not empty.
bool IntegerRectangle::isEmpty() const noexcept {
    return rx_ == 0 && ry_ == 0 && rwidth_ == 0 && rheight_ == 0;
}

std::int64_t IntegerRectangle::area() const noexcept {
    // One factor is widened first, so the product is formed in 64 bits, where two 32-bit sizes
    // always fit.
    return static_cast<std::int64_t>(rwidth_) * rheight_;
}

void IntegerRectangle::clear() noexcept {
    *this = IntegerRectangle();
}

void IntegerRectangle::destroy() noexcept {
    clear();
}

std::string IntegerRectangle::toString() const {
    return "(" + std::to_string(rx_) + ", " + std::to_string(ry_) + "), (" + std::to_string(rwidth_) + ", " +
           std::to_string(rheight_) + ")";
}

}  // namespace brx::corvid::games::roulette::geom
