/*
 * Turns drawing calls into a list of commands and keeps the derived geometry in step with it.
 * Drawing calls check or clamp their numbers and end in append(), which updates the stroke reaches
 * and the geometry, stores the command and tells the owner. Shapes are broken down into moves,
 * lines and cubic quarter arcs, so replay, bounds and hit tests need no notion of a shape. Styles
 * apply to segments recorded after them, so they have to be set before drawing.
 */
#include "platform/display/Graphics.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace platform::display {

namespace {

// How far along the tangent the control points of a cubic quarter circle sit, as a share of the radius.
constexpr double kappa = 0.5522847498307936;

// Callers run this before their first append(), so a rejected call leaves the drawing unchanged.
// `operation` puts the public method's name in the message.
void requireFinite(const char* operation, std::initializer_list<double> values) {
    if (!std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); })) {
        throw std::invalid_argument(std::string("Graphics::") + operation +
                                    ": coordinates and sizes must be finite numbers");
    }
}

std::uint32_t rgb(std::uint32_t colour) {
    return colour & 0xFFFFFFU;
}

double unitAlpha(double alpha) {
    // NaN counts as opaque and has to be caught first, because std::clamp needs values that can be
    // ordered.
    return std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0);
}

Point scaled(const Point& p, double by) {
    return {p.x * by, p.y * by};
}

}  // namespace

void Graphics::beginFill(std::uint32_t colour, double alpha) {
    append(command::BeginFill{SolidFill{rgb(colour), unitAlpha(alpha)}});
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colours,
                                 const std::vector<double>& alphas, const std::vector<int>& ratios,
                                 const Matrix& matrix, SpreadMethod spread, InterpolationMethod interpolation,
                                 double focalPointRatio) {
    if (colours.empty() || colours.size() != alphas.size() || colours.size() != ratios.size()) {
        throw std::invalid_argument(
            "Graphics::beginGradientFill: colours, alphas and ratios must be non-empty "
            "lists of one length, got " +
            std::to_string(colours.size()) + ", " + std::to_string(alphas.size()) + " and " +
            std::to_string(ratios.size()));
    }
    requireFinite("beginGradientFill", {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty});
    // The focal point is not part of the finite check: NaN becomes 0 and infinities clamp to -1 or
    // 1.
    GradientFill fill{
        type,          {},
        matrix,        spread,
        interpolation, std::isnan(focalPointRatio) ? 0.0 : std::clamp(focalPointRatio, -1.0, 1.0)};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        fill.stops.push_back({rgb(colours[i]), unitAlpha(alphas[i]), std::clamp(ratios[i], 0, 255)});
    }
    append(command::BeginFill{std::move(fill)});
}

void Graphics::endFill() {
    append(command::EndFill{});
}

void Graphics::lineStyle() {
    // The empty optional stands for no line; append() then leaves both stroke reaches as they
    // were.
    append(command::SetLineStyle{});
}

void Graphics::lineStyle(double thickness, std::uint32_t colour, double alpha, bool pixelHinting,
                         LineScaleMode scaleMode, CapsStyle caps, JointStyle joints, double miterLimit) {
    // Tested before clamping, which has no meaning for NaN. An infinite thickness is accepted and
    // becomes 255.
    if (std::isnan(thickness)) {
        lineStyle();
        return;
    }
    append(command::SetLineStyle{
        LineStyle{std::clamp(thickness, 0.0, 255.0), rgb(colour), unitAlpha(alpha), pixelHinting, scaleMode,
                  caps, joints, std::isnan(miterLimit) ? 3.0 : std::clamp(miterLimit, 1.0, 255.0)}});
}

void Graphics::moveTo(double x, double y) {
    requireFinite("moveTo", {x, y});
    append(command::MoveTo{{x, y}});
}

void Graphics::lineTo(double x, double y) {
    requireFinite("lineTo", {x, y});
    append(command::LineTo{{x, y}});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    requireFinite("curveTo", {controlX, controlY, anchorX, anchorY});
    append(command::CurveTo{{controlX, controlY}, {anchorX, anchorY}});
}

void Graphics::cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y,
                            double anchorX, double anchorY) {
    requireFinite("cubicCurveTo", {control1X, control1Y, control2X, control2Y, anchorX, anchorY});
    append(command::CubicCurveTo{{control1X, control1Y}, {control2X, control2Y}, {anchorX, anchorY}});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    requireFinite("drawRect", {x, y, width, height});
    // A negative width or height only reverses the direction of travel, which even-odd filling
    // ignores. The last line returns to the start, so the outline is stroked on all four sides.
    append(command::MoveTo{{x, y}});
    append(command::LineTo{{x + width, y}});
    append(command::LineTo{{x + width, y + height}});
    append(command::LineTo{{x, y + height}});
    append(command::LineTo{{x, y}});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight) {
    requireFinite("drawRoundRect", {x, y, width, height, ellipseWidth, ellipseHeight.value_or(ellipseWidth)});
    // Corners are worked out on the rectangle with a positive size; its outline is the same.
    const double left = std::min(x, x + width), top = std::min(y, y + height);
    const double right = std::max(x, x + width), bottom = std::max(y, y + height);
    // The arguments are full ellipse sizes, hence the halving. In a rectangle 100 wide, an ellipse
    // width of 20 gives a radius of 10, while 300 is capped to 100 and gives 50, leaving no
    // straight part at the top.
    const double rx = std::min(std::abs(ellipseWidth), right - left) / 2;
    const double ry = std::min(std::abs(ellipseHeight.value_or(ellipseWidth)), bottom - top) / 2;
    // Without a radius on one axis the corners are square, and this also covers a rectangle with
    // no width or height.
    if (rx == 0 || ry == 0) {
        drawRect(x, y, width, height);
        return;
    }
    // Starts after the top left corner and goes round clockwise on screen; each line ends exactly
    // where the next arc begins.
    append(command::MoveTo{{left + rx, top}});
    append(command::LineTo{{right - rx, top}});
    quarterArc({right - rx, top}, {right - rx, top + ry}, {right, top + ry});
    append(command::LineTo{{right, bottom - ry}});
    quarterArc({right, bottom - ry}, {right - rx, bottom - ry}, {right - rx, bottom});
    append(command::LineTo{{left + rx, bottom}});
    quarterArc({left + rx, bottom}, {left + rx, bottom - ry}, {left, bottom - ry});
    append(command::LineTo{{left, top + ry}});
    quarterArc({left, top + ry}, {left + rx, top + ry}, {left + rx, top});
}

void Graphics::drawCircle(double x, double y, double radius) {
    // Checked here as well as in drawEllipse() so that the error names the method that was called.
    requireFinite("drawCircle", {x, y, radius});
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    requireFinite("drawEllipse", {x, y, width, height});
    const Point centre{x + width / 2, y + height / 2};
    const Point right{x + width, centre.y}, bottom{centre.x, y + height}, left{x, centre.y}, top{centre.x, y};
    // Starts at the rightmost point and runs through bottom, left and top. Each arc begins at the
    // end of the previous one, as quarterArc() requires.
    append(command::MoveTo{right});
    quarterArc(right, centre, bottom);
    quarterArc(bottom, centre, left);
    quarterArc(left, centre, top);
    quarterArc(top, centre, right);
}

void Graphics::clear() {
    // Commands, geometry and reaches describe the same drawing and must be reset together, or
    // bounds and hit tests would still answer for shapes that are gone.
    commands_.clear();
    geometry_.clear();
    scaledReach_ = 0;
    deviceReach_ = 0;
    if (owner_ != nullptr) {
        owner_->contentChanged();
    }
}

void Graphics::append(GraphicsCommand command) {
    // Reach is taken when a style is set, whether or not anything is then drawn with it, and it
    // only grows until clear(). It is therefore an upper bound.
    if (const auto* style = std::get_if<command::SetLineStyle>(&command); style && style->line) {
        const LineStyle& line = *style->line;
        // A miter joint reaches up to its limit times the half width out; a square cap reaches the
        // diagonal of its half square.
        const double joint = line.joints == JointStyle::miter ? line.miterLimit : 1;
        const double cap = line.caps == CapsStyle::square ? std::numbers::sqrt2 : 1;
        const double reach = std::max(line.thickness, 1.0) / 2 * std::max(joint, cap);
        // These widths do not follow the node's scale, so they are kept apart from reaches in
        // drawing units.
        const bool deviceWidth = line.thickness == 0 || line.scaleMode == LineScaleMode::none;
        double& kept = deviceWidth ? deviceReach_ : scaledReach_;
        kept = std::max(kept, reach);
    }
    // The geometry must read the command before it is moved into the list. The owner is told last,
    // when both are up to date.
    geometry_.apply(command);
    commands_.push_back(std::move(command));
    if (owner_ != nullptr) {
        owner_->contentChanged();
    }
}

DisplayObject::PaintExtent Graphics::paintExtent() const {
    // Starts from the bare outline because the reach already includes half the thickness; starting
    // from the stroked bounds would count it twice.
    const auto& outline = bounds(Extent::withoutStrokes);
    if (!outline) {
        return {};
    }
    const Rectangle widened{outline->x - scaledReach_, outline->y - scaledReach_,
                            outline->width + 2 * scaledReach_, outline->height + 2 * scaledReach_};
    // The device reach is passed on separately, since device pixels cannot be added to a rectangle
    // in drawing units.
    return {widened, deviceReach_};
}

void Graphics::quarterArc(const Point& from, const Point& centre, const Point& to) {
    // Each control point leaves its end along the tangent, towards the other end's radius.
    append(command::CubicCurveTo{from + scaled(to - centre, kappa), to + scaled(from - centre, kappa), to});
}

}  // namespace platform::display
