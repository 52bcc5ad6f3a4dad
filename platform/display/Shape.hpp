#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

namespace platform::display {

// A node that shows a vector drawing and takes no input of its own.
class Shape : public DisplayObject {
public:
    Shape() : graphics_(this) {}
    static std::shared_ptr<Shape> create() { return std::make_shared<Shape>(); }

    Graphics& graphics() noexcept { return graphics_; }
    const Graphics& graphics() const noexcept { return graphics_; }

protected:
    std::optional<Rectangle> ownBounds(Extent extent) const override { return graphics_.bounds(extent); }
    bool hitsOwnContent(const Point& local) const override { return graphics_.hitTest(local); }
    PaintExtent ownPaintExtent() const override { return graphics_.paintExtent(); }

private:
    Graphics graphics_;
};

}  // namespace platform::display
