/*
 * Turns drawing commands into cairo fills and strokes, with paint() visiting the commands in order
 * and the call operators updating the pen, the fill and the line style. Segments pass through
 * add(), which files them under the open fill, the current line, or both. Nothing reaches cairo
 * until closeFill() or strokePending() traces the gathered contours. While a fill is open
 * `fillContours_` holds at least one contour, which add() and closeFill() rely on. Those lists
 * carry over between calls, so paint() ends by emptying them.
 */
#include "platform/render/GraphicsPainter.hpp"

#include <cstdint>
#include <variant>

namespace platform::render {

namespace {

using display::Point;

constexpr double GRADIENT_HALF_SIDE = 819.2;

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

cairo_extend_t extendOf(display::SpreadMethod spread) {
    switch (spread) {
        case display::SpreadMethod::reflect:
            return CAIRO_EXTEND_REFLECT;
        case display::SpreadMethod::repeat:
            return CAIRO_EXTEND_REPEAT;
        case display::SpreadMethod::pad:
            break;
    }
    return CAIRO_EXTEND_PAD;
}

// Builds the gradient at a fixed size around the origin and leaves its placing to the fill's
// matrix. That matrix must be invertible, which setFill() checks through collapsed(). The caller
// owns the pattern.
cairo_pattern_t* gradientPattern(const display::GradientFill& fill, double alpha) {
    cairo_pattern_t* pattern =
        fill.type == display::GradientType::linear
            ? cairo_pattern_create_linear(-GRADIENT_HALF_SIDE, 0, GRADIENT_HALF_SIDE, 0)
            : cairo_pattern_create_radial(fill.focalPointRatio * GRADIENT_HALF_SIDE, 0, 0, 0, 0,
                                          GRADIENT_HALF_SIDE);
    for (const auto& stop : fill.stops) {
        // Ratios run from 0 to 255, cairo's offsets from 0 to 1: ratio 51 lands at 0.2.
        cairo_pattern_add_color_stop_rgba(pattern, stop.ratio / 255.0, ((stop.colour >> 16) & 0xFF) / 255.0,
                                          ((stop.colour >> 8) & 0xFF) / 255.0, (stop.colour & 0xFF) / 255.0,
                                          stop.alpha * alpha);
    }
    cairo_pattern_set_extend(pattern, extendOf(fill.spread));
    // Cairo's pattern matrix maps user space into the pattern, the other way from the gradient box.
    const display::Matrix toGradient = fill.matrix.inverted();
    const cairo_matrix_t m{toGradient.a, toGradient.b,  toGradient.c,
                           toGradient.d, toGradient.tx, toGradient.ty};
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

// A degenerate gradient box collapses the gradient onto a line: only its last colour shows.
bool collapsed(const display::GradientFill& fill) {
    bool invertible = false;
    fill.matrix.inverted(&invertible);
    return !invertible;
}

void setFill(cairo_t* cr, const display::FillStyle& style, double alpha) {
    if (const auto* solid = std::get_if<display::SolidFill>(&style)) {
        setColour(cr, solid->colour, solid->alpha * alpha);
        return;
    }
    const auto& gradient = std::get<display::GradientFill>(style);
    if (gradient.stops.empty()) {
        // A gradient without stops paints nothing, and back() below may not be called on an empty
        // list.
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
    } else if (collapsed(gradient)) {
        setColour(cr, gradient.stops.back().colour, gradient.stops.back().alpha * alpha);
    } else {
        cairo_pattern_t* pattern = gradientPattern(gradient, alpha);
        cairo_set_source(cr, pattern);
        // The context holds a reference of its own, so ours is given up at once.
        cairo_pattern_destroy(pattern);
    }
}

cairo_line_cap_t capOf(display::CapsStyle caps) {
    switch (caps) {
        case display::CapsStyle::none:
            return CAIRO_LINE_CAP_BUTT;
        case display::CapsStyle::square:
            return CAIRO_LINE_CAP_SQUARE;
        case display::CapsStyle::round:
            break;
    }
    return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t joinOf(display::JointStyle joints) {
    switch (joints) {
        case display::JointStyle::bevel:
            return CAIRO_LINE_JOIN_BEVEL;
        case display::JointStyle::miter:
            return CAIRO_LINE_JOIN_MITER;
        case display::JointStyle::round:
            break;
    }
    return CAIRO_LINE_JOIN_ROUND;
}

void stroke(cairo_t* cr, const display::LineStyle& line, double alpha) {
    setColour(cr, line.colour, line.alpha * alpha);
    cairo_set_line_cap(cr, capOf(line.caps));
    cairo_set_line_join(cr, joinOf(line.joints));
    cairo_set_miter_limit(cr, line.miterLimit);
    // A thickness of 0 is a line one device pixel wide whatever the scale mode; otherwise mode
    // `none` keeps the given thickness in device pixels.
    const bool deviceWidth = line.thickness == 0 || line.scaleMode == display::LineScaleMode::none;
    cairo_save(cr);
    if (deviceWidth) {
        // The path is already in device space; only the pen's width stops following the scale.
        cairo_identity_matrix(cr);
    }
    cairo_set_line_width(cr, line.thickness == 0 ? 1 : line.thickness);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// A line style anywhere rules the drawing out, even if nothing is drawn with it, while a command
// that switches lines off does not. No fill at all also gives false.
bool GraphicsPainter::isSingleFill(const display::Graphics& graphics) {
    int fills = 0;
    for (const auto& command : graphics.commands()) {
        if (std::holds_alternative<display::command::BeginFill>(command)) {
            ++fills;
        } else if (const auto* style = std::get_if<display::command::SetLineStyle>(&command);
                   style && style->line) {
            return false;
        }
    }
    return fills == 1;
}

void GraphicsPainter::paint(const display::Graphics& graphics) {
    for (const auto& command : graphics.commands()) {
        std::visit(*this, command);
    }
    // The list may end with a fill open or with strokes not yet drawn.
    closeFill();
    strokePending();
}

void GraphicsPainter::operator()(const display::command::BeginFill& command) {
    // Earlier shapes go to cairo first, so that the new fill lies on top of them. The first
    // contour starts at the pen, since drawing may begin without a MoveTo.
    closeFill();
    strokePending();
    fill_ = command.fill;
    fillContours_.push_back({pen_, {}});
}

void GraphicsPainter::operator()(const display::command::EndFill&) {
    closeFill();
}

void GraphicsPainter::operator()(const display::command::SetLineStyle& command) {
    // The gathered segments belong to the old style, so they are drawn before it is replaced.
    strokePending();
    line_ = command.line;
}

void GraphicsPainter::operator()(const display::command::MoveTo& command) {
    // Only the fill needs a new contour here; for strokes add() notices by itself that the pen has
    // jumped.
    pen_ = command.to;
    if (fill_) {
        fillContours_.push_back({pen_, {}});
    }
}

void GraphicsPainter::operator()(const display::command::LineTo& command) {
    add({pen_, command.to, command.to, true});
}

void GraphicsPainter::operator()(const display::command::CurveTo& command) {
    // The cubic that traces the same quadratic.
    const Point& c = command.control;
    const Point& to = command.anchor;
    // Each control lies two thirds of the way from its end to the quadratic's control: from 0
    // through 3 to 6, they fall on 2 and 4.
    add({{pen_.x + 2.0 / 3.0 * (c.x - pen_.x), pen_.y + 2.0 / 3.0 * (c.y - pen_.y)},
         {to.x + 2.0 / 3.0 * (c.x - to.x), to.y + 2.0 / 3.0 * (c.y - to.y)},
         to,
         false});
}

void GraphicsPainter::operator()(const display::command::CubicCurveTo& command) {
    add({command.control1, command.control2, command.anchor, false});
}

void GraphicsPainter::add(const Segment& segment) {
    if (fill_) {
        fillContours_.back().segments.push_back(segment);
    }
    if (line_) {
        // A stroke goes on only if its last segment ended at the pen; otherwise a new contour
        // begins, with caps of its own. Moving away and back without drawing does not break the
        // line.
        if (strokeContours_.empty() || strokeContours_.back().segments.empty() ||
            !(strokeContours_.back().segments.back().to == pen_)) {
            strokeContours_.push_back({pen_, {}});
        }
        strokeContours_.back().segments.push_back(segment);
    }
    // Last, because a new stroke contour above starts from the old pen position.
    pen_ = segment.to;
}

void GraphicsPainter::closeFill() {
    if (!fill_) {
        return;
    }
    const Point start = fillContours_.back().start;
    // The closing edge goes through add() so that the line style outlines it too, and the pen ends
    // at the start.
    if (!(pen_ == start)) {
        add({pen_, start, start, true});
    }
    // Fill before strokes, or it would cover the inner half of its own outline. paintFill() still
    // needs `fill_`, so the reset follows it.
    paintFill();
    fill_.reset();
    fillContours_.clear();
    strokePending();
}

void GraphicsPainter::paintFill() {
    tracePath(fillContours_, true);
    setFill(cr_, *fill_, alpha_);
    // A contour inside another cuts a hole, whichever way round it was drawn.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr_);
}

void GraphicsPainter::strokePending() {
    if (line_ && !strokeContours_.empty()) {
        tracePath(strokeContours_, false);
        stroke(cr_, *line_, alpha_);
    }
    strokeContours_.clear();
}

void GraphicsPainter::tracePath(const std::vector<Contour>& contours, bool close) const {
    // Drops whatever path the context still had, which would otherwise be painted along.
    cairo_new_path(cr_);
    for (const auto& contour : contours) {
        cairo_move_to(cr_, contour.start.x, contour.start.y);
        for (const auto& s : contour.segments) {
            if (s.line) {
                cairo_line_to(cr_, s.to.x, s.to.y);
            } else {
                cairo_curve_to(cr_, s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.to.x, s.to.y);
            }
        }
        // Strokes are left open, so that their ends get caps.
        if (close) {
            cairo_close_path(cr_);
        }
    }
}

}  // namespace platform::render
