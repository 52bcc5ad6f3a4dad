#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brx::corvid::games::roulette::geom {

// A rectangle of whole numbers whose edges belong to it: the right edge is x + width and the bottom
// edge y + height, so a width of 0 is a vertical segment and 0 x 0 a point. Sizes are never negative:
// a negative one is stored as its absolute value.
class IntegerRectangle {
public:
    explicit IntegerRectangle(std::int32_t x = 0, std::int32_t y = 0, std::int32_t width = 0,
                              std::int32_t height = 0);

    std::int32_t x() const noexcept { return rx_; }
    std::int32_t y() const noexcept { return ry_; }
    std::int32_t width() const noexcept { return rwidth_; }
    std::int32_t height() const noexcept { return rheight_; }
    void setX(std::int32_t x) noexcept { rx_ = x; }
    void setY(std::int32_t y) noexcept { ry_ = y; }
    void setWidth(std::int32_t width) noexcept;
    void setHeight(std::int32_t height) noexcept;
    // Edges in 64 bits, so that no rectangle overflows them.
    std::int64_t right() const noexcept { return static_cast<std::int64_t>(rx_) + rwidth_; }
    std::int64_t bottom() const noexcept { return static_cast<std::int64_t>(ry_) + rheight_; }

    // The two share at least one point; touching edges and corners count.
    bool intersects(const IntegerRectangle& other) const noexcept;
    // The other lies wholly within this one, edges included.
    bool contains(const IntegerRectangle& other) const noexcept;
    bool containsCoords(std::int64_t px, std::int64_t py) const noexcept;
    // A copy of the contained one when one contains the other; else the common part, a side of 0
    // raised to 1; none when they do not meet.
    std::optional<IntegerRectangle> intersection(const IntegerRectangle& other) const;

    void copyRectangle(const IntegerRectangle& other) noexcept;
    bool isEmpty() const noexcept;
    std::int64_t area() const noexcept;
    void clear() noexcept;
    void destroy() noexcept;
    // "(x, y), (width, height)".
    std::string toString() const;

    friend bool operator==(const IntegerRectangle&, const IntegerRectangle&) = default;

private:
    std::int32_t rx_;
    std::int32_t ry_;
    std::int32_t rwidth_ = 0;
    std::int32_t rheight_ = 0;
};

}  // namespace brx::corvid::games::roulette::geom
