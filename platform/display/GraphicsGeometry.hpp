#pragma once

#include <optional>
#include <vector>

#include "platform/display/GraphicsCommand.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

// What a command list paints, in the drawing's own space: the areas of its fills and the lines of its
// strokes, curves flattened to polygons, kept up to date command by command for bounds and hit tests.
// It follows the replay rules of GraphicsCommand.hpp; a segment drawn with neither a fill nor a line
// style paints nothing and counts for nothing.
class GraphicsGeometry {
public:
    void apply(const GraphicsCommand& command);
    void clear() { *this = GraphicsGeometry{}; }

    // Everything painted, strokes widened by half their thickness; none when nothing is painted.
    const std::optional<Rectangle>& bounds() const noexcept { return paintedBounds_; }
    // The painted paths alone, without stroke thickness.
    const std::optional<Rectangle>& pathBounds() const noexcept { return pathBounds_; }

    // Inside a fill by the even-odd rule, or within half a stroke's thickness of its line (at least
    // half a pixel, so that hairlines can be hit).
    bool hitTest(const Point& p) const;

private:
    using Contour = std::vector<Point>;
    struct Stroke {
        double reach;
        std::vector<Point> points;
    };

    void handle(const command::BeginFill&);
    void handle(const command::EndFill&) { closeFill(); }
    void handle(const command::SetLineStyle& command);
    void handle(const command::MoveTo& command);
    void handle(const command::LineTo& command);
    void handle(const command::CurveTo& command);
    void handle(const command::CubicCurveTo& command);

    void closeFill();
    // Adds one segment from the pen: `points` is its flattened course after the pen, `extent` its exact
    // bounds.
    void draw(const std::vector<Point>& points, const Rectangle& extent);
    static bool insideFill(const std::vector<Contour>& fill, const Point& p);
    static bool nearStroke(const Stroke& stroke, const Point& p);

    Point pen_;
    bool filling_ = false;
    std::optional<LineStyle> line_;
    bool strokeOpen_ = false;  // the last stroke continues at the pen
    std::vector<std::vector<Contour>> fills_;
    std::vector<Stroke> strokes_;
    std::optional<Rectangle> pathBounds_;
    std::optional<Rectangle> paintedBounds_;
    std::optional<Rectangle> hitBounds_;  // paintedBounds_ with hairlines widened to what hits them
};

}  // namespace platform::display
