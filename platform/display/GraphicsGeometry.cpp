/*
 * Follows the drawing commands with a pen and keeps what bounds and hit tests need: contours per
 * fill, polylines per stroke and three running rectangles. apply() sends each command to its
 * handle() overload; segments become points and an exact extent, which draw() adds to the open
 * fill and the current stroke. Curves are flattened for hit tests only, while their extents come
 * from the curve's turning points. Commands must arrive in drawing order, because the pen, the
 * open fill and the line style carry over from one to the next.
 */
#include "platform/display/GraphicsGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/display/Bounds.hpp"

namespace platform::display {

namespace {

// Flattening keeps every point within this distance of the true curve, in the drawing's units.
constexpr double flatness = 0.05;
// Limits the cost of very large curves. Beyond a bend of about 6554 (0.4 * 128^2) the number of
// pieces stops growing and the error may exceed `flatness`.
constexpr int maxPieces = 128;

Point lerp(const Point& a, const Point& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Point quadraticAt(const Point& p0, const Point& p1, const Point& p2, double t) {
    return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t);
}

Point cubicAt(const Point& p0, const Point& p1, const Point& p2, const Point& p3, double t) {
    return quadraticAt(lerp(p0, p1, t), lerp(p1, p2, t), lerp(p2, p3, t), t);
}

Rectangle spanOf(const std::vector<Point>& points) {
    // Needs at least one point, which seeds all four sides.
    double left = points.front().x, top = points.front().y, right = left, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

Rectangle inflated(const Rectangle& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool within(const Rectangle& r, const Point& p) {
    return p.x >= r.left() && p.x <= r.right() && p.y >= r.top() && p.y <= r.bottom();
}

// Pieces enough to keep the chord within `flatness` of a curve whose second derivative is at most
// `bend`: the chord error of a piece of parameter length h is at most bend * h^2 / 8.
int piecesFor(double bend) {
    // A bend of 30 gives sqrt(30 / 0.4) = 8.66, so 9 pieces; a straight curve gives 0, raised to 1
    // below. The limit is applied before the cast because a huge double does not fit an int.
    const double pieces = std::ceil(std::sqrt(bend / (8 * flatness)));
    return std::clamp(static_cast<int>(std::min(pieces, double{maxPieces})), 1, maxPieces);
}

template <class At>
std::vector<Point> flatten(int pieces, At at) {
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(pieces));
    // Starts at 1 because the curve's start is already in the contour or stroke; the last piece
    // has t = 1, the end of the curve.
    for (int i = 1; i <= pieces; ++i) {
        points.push_back(at(static_cast<double>(i) / pieces));
    }
    return points;
}

// The parameters in (0, 1) where a + b*t + c*t^2 is zero.
std::vector<double> rootsInside(double a, double b, double c) {
    std::vector<double> roots;
    const auto keep = [&roots](double t) {
        // The ends are left out because callers add the end points themselves.
        if (t > 0 && t < 1) {
            roots.push_back(t);
        }
    };
    // Without a square term the formula below would divide by zero. Quadratic curves always come
    // this way, and so do cubics whose square term cancels out.
    if (c == 0) {
        if (b != 0) {
            keep(-a / b);
        }
        return roots;
    }
    const double discriminant = b * b - 4 * c * a;
    if (discriminant >= 0) {
        const double root = std::sqrt(discriminant);
        keep((-b + root) / (2 * c));
        keep((-b - root) / (2 * c));
    }
    return roots;
}

// The second difference of three control values: the curvature term of a Bézier segment.
Point bendOf(const Point& a, const Point& b, const Point& c) {
    return (a - b) - (b - c);
}

Rectangle quadraticExtent(const Point& p0, const Point& p1, const Point& p2) {
    // A curve turns back before its control point: x values 0, 10, 0 have their root at t = -10 /
    // -20 = 0.5, where x is 5, so the extent ends at 5 and not at 10.
    std::vector<Point> points{p0, p2};
    const Point bend = bendOf(p0, p1, p2);
    // Per axis the derivative 2((p1 - p0) + bend t) has at most one root.
    for (const double t : rootsInside(p1.x - p0.x, bend.x, 0)) {
        points.push_back(quadraticAt(p0, p1, p2, t));
    }
    for (const double t : rootsInside(p1.y - p0.y, bend.y, 0)) {
        points.push_back(quadraticAt(p0, p1, p2, t));
    }
    return spanOf(points);
}

std::vector<double> cubicTurns(double p0, double p1, double p2, double p3) {
    // The derivative divided by 3: (p1 - p0) + 2 (p0 - 2 p1 + p2) t + (-p0 + 3 p1 - 3 p2 + p3) t^2.
    return rootsInside(p1 - p0, 2 * (p0 - 2 * p1 + p2), -p0 + 3 * p1 - 3 * p2 + p3);
}

Rectangle cubicExtent(const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
    std::vector<double> turns = cubicTurns(p0.x, p1.x, p2.x, p3.x);
    const std::vector<double> vertical = cubicTurns(p0.y, p1.y, p2.y, p3.y);
    // Turns of both axes can share one list: each yields a point on the curve, so an extra one
    // cannot make the extent too large.
    turns.insert(turns.end(), vertical.begin(), vertical.end());
    std::vector<Point> points{p0, p3};
    for (const double t : turns) {
        points.push_back(cubicAt(p0, p1, p2, p3, t));
    }
    return spanOf(points);
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const Point ab = b - a;
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // A segment of no length is treated as its point, avoiding a division by zero. Clamping
    // measures from the nearer end when the foot of the perpendicular lies outside the segment.
    const double t = lengthSquared == 0
                         ? 0
                         : std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0, 1.0);
    return Point::distance(p, lerp(a, b, t));
}

}  // namespace

void GraphicsGeometry::apply(const GraphicsCommand& command) {
    // Every alternative of GraphicsCommand needs a handle() overload, or this does not compile.
    std::visit([this](const auto& c) { handle(c); }, command);
}

bool GraphicsGeometry::hitTest(const Point& p) const {
    // A cheap rejection before the walk over all points; the bounds stay empty until something is
    // filled or stroked.
    if (!hitBounds_ || !within(*hitBounds_, p)) {
        return false;
    }
    return std::any_of(fills_.begin(), fills_.end(),
                       [&p](const auto& fill) { return insideFill(fill, p); }) ||
           std::any_of(strokes_.begin(), strokes_.end(),
                       [&p](const auto& stroke) { return nearStroke(stroke, p); });
}

void GraphicsGeometry::handle(const command::BeginFill&) {
    // Must come before the new contour is made, because closing the old fill may draw a line and
    // move the pen.
    closeFill();
    filling_ = true;
    fills_.push_back({Contour{pen_}});
}

void GraphicsGeometry::handle(const command::SetLineStyle& command) {
    line_ = command.line;
    // The next segment then begins a new Stroke, as each one holds a single reach for all its
    // points.
    strokeOpen_ = false;
}

void GraphicsGeometry::handle(const command::MoveTo& command) {
    pen_ = command.to;
    strokeOpen_ = false;
    if (!filling_) {
        return;
    }
    Contour& last = fills_.back().back();
    // A contour of one point has nothing drawn in it, so it is moved instead of leaving a stray
    // point behind for every repeated move.
    if (last.size() == 1) {
        last.front() = pen_;
    } else {
        fills_.back().push_back(Contour{pen_});
    }
}

void GraphicsGeometry::handle(const command::LineTo& command) {
    draw({command.to}, spanOf({pen_, command.to}));
}

void GraphicsGeometry::handle(const command::CurveTo& command) {
    const Point p0 = pen_, p1 = command.control, p2 = command.anchor;
    // The second derivative is 2 * bend everywhere.
    const double bend = 2 * bendOf(p0, p1, p2).length();
    draw(flatten(piecesFor(bend), [&](double t) { return quadraticAt(p0, p1, p2, t); }),
         quadraticExtent(p0, p1, p2));
}

void GraphicsGeometry::handle(const command::CubicCurveTo& command) {
    const Point p0 = pen_, p1 = command.control1, p2 = command.control2, p3 = command.anchor;
    // The second derivative blends 6 * bendOf(p0, p1, p2) into 6 * bendOf(p1, p2, p3).
    const double bend = 6 * std::max(bendOf(p0, p1, p2).length(), bendOf(p1, p2, p3).length());
    draw(flatten(piecesFor(bend), [&](double t) { return cubicAt(p0, p1, p2, p3, t); }),
         cubicExtent(p0, p1, p2, p3));
}

void GraphicsGeometry::closeFill() {
    if (!filling_) {
        return;
    }
    const Point start = fills_.back().back().front();
    if (pen_ != start) {
        // Goes through the LineTo handler while the fill is still open, so the closing line joins
        // the contour and is stroked. It is not added to the recorded commands; replay has to draw
        // it by its own rule.
        handle(command::LineTo{start});
    }
    filling_ = false;
}

void GraphicsGeometry::draw(const std::vector<Point>& points, const Rectangle& extent) {
    // With neither a fill nor a line, a segment only moves the pen and leaves the bounds alone.
    if (filling_) {
        Contour& contour = fills_.back().back();
        contour.insert(contour.end(), points.begin(), points.end());
        includeIn(pathBounds_, extent);
        includeIn(paintedBounds_, extent);
        includeIn(hitBounds_, extent);
    }
    if (line_) {
        if (!strokeOpen_) {
            // Hit tests treat a stroke as at least 1 wide, so a hairline can be hit within 0.5.
            // The painted bounds below use the real thickness, to which a hairline adds nothing.
            strokes_.push_back({std::max(line_->thickness, 1.0) / 2, {pen_}});
            strokeOpen_ = true;
        }
        Stroke& stroke = strokes_.back();
        stroke.points.insert(stroke.points.end(), points.begin(), points.end());
        includeIn(pathBounds_, extent);
        includeIn(paintedBounds_, inflated(extent, line_->thickness / 2));
        includeIn(hitBounds_, inflated(extent, stroke.reach));
    }
    // Moved last, because a new stroke above starts from the old pen position.
    pen_ = points.back();
}

bool GraphicsGeometry::insideFill(const std::vector<Contour>& fill, const Point& p) {
    bool inside = false;
    for (const Contour& contour : fill) {
        // Each contour is closed for filling: its last point joins its first.
        for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
            const Point& a = contour[i];
            const Point& b = contour[j];
            // Counts edges crossed to the right of p. Comparing with > on one side only counts a
            // shared corner once and skips horizontal edges, so the division is never by zero. In
            // a square from 0 to 10, (5, 5) crosses only the right edge and is inside; a second
            // contour around it flips the result again and makes a hole.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool GraphicsGeometry::nearStroke(const Stroke& stroke, const Point& p) {
    const auto& points = stroke.points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Distance to the segments gives round ends and corners, whatever caps and joints the line
        // style names.
        if (distanceToSegment(p, points[i - 1], points[i]) <= stroke.reach) {
            return true;
        }
    }
    return false;
}

}  // namespace platform::display
