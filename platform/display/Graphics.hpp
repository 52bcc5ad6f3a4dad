#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/GraphicsCommand.hpp"
#include "platform/display/GraphicsGeometry.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

// The vector drawing of a Shape or Sprite, in the node's own space. It records what is drawn as a list
// of commands for the rasteriser (replay rules in GraphicsCommand.hpp); the shapes are recorded as the
// path segments that make them, each starting with a MoveTo and ending where it started. Fills use
// the even-odd rule.
//
// Colours are 0xRRGGBB (higher bits are dropped), alphas are clamped to 0..1. Coordinates and sizes
// must be finite: anything else is a std::invalid_argument.
class Graphics {
public:
    // `owner` is the node that shows the drawing: each change to it is a change to the owner's picture.
    explicit Graphics(DisplayObject* owner = nullptr) noexcept : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void beginFill(std::uint32_t colour, double alpha = 1);
    // One stop per entry of the three lists, ratios clamped to 0..255. Lists of different lengths, or
    // empty ones, are a std::invalid_argument.
    void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colours,
                           const std::vector<double>& alphas, const std::vector<int>& ratios,
                           const Matrix& matrix = {}, SpreadMethod spread = SpreadMethod::pad,
                           InterpolationMethod interpolation = InterpolationMethod::rgb,
                           double focalPointRatio = 0);
    void endFill();

    // No line: later segments are not stroked.
    void lineStyle();
    // A thickness that is not a number means no line, as lineStyle() does; others are clamped to 0..255.
    void lineStyle(double thickness, std::uint32_t colour = 0, double alpha = 1, bool pixelHinting = false,
                   LineScaleMode scaleMode = LineScaleMode::normal, CapsStyle caps = CapsStyle::round,
                   JointStyle joints = JointStyle::round, double miterLimit = 3);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic Bézier curve from the pen to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y, double anchorX,
                      double anchorY);

    void drawRect(double x, double y, double width, double height);
    // Corners are quarter ellipses of the given width and height (the height defaults to the width),
    // each at most the whole rectangle.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = std::nullopt);
    void drawCircle(double x, double y, double radius);
    // The ellipse inside the given box.
    void drawEllipse(double x, double y, double width, double height);

    // Forgets everything drawn and the fill and line style; the pen goes back to (0, 0).
    void clear();

    const std::vector<GraphicsCommand>& commands() const noexcept { return commands_; }
    // What is painted, strokes widened by half their thickness or not; none when nothing is painted.
    const std::optional<Rectangle>& bounds(Extent extent = Extent::withStrokes) const noexcept {
        return extent == Extent::withStrokes ? geometry_.bounds() : geometry_.pathBounds();
    }
    // Inside a fill, or on a stroke.
    bool hitTest(const Point& p) const { return geometry_.hitTest(p); }

    // How far strokes may paint beyond the outlines (bounds(Extent::withoutStrokes)), counting joints
    // and caps: in the drawing's own units for lines that scale, in device pixels for hairlines and
    // lines that do not scale.
    double scaledStrokeReach() const noexcept { return scaledReach_; }
    double deviceStrokeReach() const noexcept { return deviceReach_; }
    // What the drawing paints, for the node that shows it.
    DisplayObject::PaintExtent paintExtent() const;

private:
    void append(GraphicsCommand command);
    // A quarter of an axis-aligned ellipse around `centre`, from `from` (where the pen is) to `to`.
    void quarterArc(const Point& from, const Point& centre, const Point& to);

    DisplayObject* owner_;
    std::vector<GraphicsCommand> commands_;
    GraphicsGeometry geometry_;
    double scaledReach_ = 0;
    double deviceReach_ = 0;
};

}  // namespace platform::display
