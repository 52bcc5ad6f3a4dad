#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"

// What Graphics records, in the order it was drawn. The rasteriser replays the list with these rules:
// - The pen starts at (0, 0). MoveTo starts a new contour; LineTo, CurveTo and CubicCurveTo draw from
//   the pen and leave it at their end point.
// - Every segment drawn while a fill is open belongs to that fill; every contour of a fill is closed
//   for filling, and the fill's contours together are filled with the even-odd rule (a contour inside
//   another makes a hole).
// - BeginFill closes the open fill, if any, as EndFill does, and opens a new one whose first contour
//   starts at the pen. EndFill closes the open fill: when the pen is not where the fill's last contour
//   started, a closing line is drawn there (stroked with the line style in force) and the pen follows.
// - Every segment is stroked with the line style in force when it was drawn; none when there is none.
namespace platform::display {

enum class GradientType : std::uint8_t { linear, radial };
enum class SpreadMethod : std::uint8_t { pad, reflect, repeat };
enum class InterpolationMethod : std::uint8_t { rgb, linearRgb };
// How a stroke's thickness follows the node's scale.
enum class LineScaleMode : std::uint8_t { normal, none, vertical, horizontal };
enum class CapsStyle : std::uint8_t { round, none, square };
enum class JointStyle : std::uint8_t { round, bevel, miter };

struct SolidFill {
    std::uint32_t colour = 0;  // 0xRRGGBB
    double alpha = 1;          // 0..1

    friend bool operator==(const SolidFill&, const SolidFill&) = default;
};

struct GradientStop {
    std::uint32_t colour = 0;  // 0xRRGGBB
    double alpha = 1;          // 0..1
    int ratio = 0;             // where the colour sits across the gradient box, 0..255

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

struct GradientFill {
    GradientType type = GradientType::linear;
    std::vector<GradientStop> stops;  // at least one
    Matrix matrix;                    // maps the unit gradient square (-819.2..819.2) onto the shape
    SpreadMethod spread = SpreadMethod::pad;
    InterpolationMethod interpolation = InterpolationMethod::rgb;
    double focalPointRatio = 0;  // radial only: -1..1 along the gradient's x axis

    friend bool operator==(const GradientFill&, const GradientFill&) = default;
};

using FillStyle = std::variant<SolidFill, GradientFill>;

struct LineStyle {
    double thickness = 0;  // 0..255 pixels; 0 is a hairline, one device pixel whatever the scale
    std::uint32_t colour = 0;
    double alpha = 1;
    bool pixelHinting = false;
    LineScaleMode scaleMode = LineScaleMode::normal;
    CapsStyle caps = CapsStyle::round;
    JointStyle joints = JointStyle::round;
    double miterLimit = 3;  // 1..255

    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

namespace command {

struct BeginFill {
    FillStyle fill;
    friend bool operator==(const BeginFill&, const BeginFill&) = default;
};
struct EndFill {
    friend bool operator==(const EndFill&, const EndFill&) = default;
};
// No line style: later segments are not stroked.
struct SetLineStyle {
    std::optional<LineStyle> line;
    friend bool operator==(const SetLineStyle&, const SetLineStyle&) = default;
};
struct MoveTo {
    Point to;
    friend bool operator==(const MoveTo&, const MoveTo&) = default;
};
struct LineTo {
    Point to;
    friend bool operator==(const LineTo&, const LineTo&) = default;
};
// A quadratic Bézier segment.
struct CurveTo {
    Point control;
    Point anchor;
    friend bool operator==(const CurveTo&, const CurveTo&) = default;
};
struct CubicCurveTo {
    Point control1;
    Point control2;
    Point anchor;
    friend bool operator==(const CubicCurveTo&, const CubicCurveTo&) = default;
};

}  // namespace command

using GraphicsCommand =
    std::variant<command::BeginFill, command::EndFill, command::SetLineStyle, command::MoveTo,
                 command::LineTo, command::CurveTo, command::CubicCurveTo>;

}  // namespace platform::display
