#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "platform/display/Graphics.hpp"
#include "platform/display/GraphicsCommand.hpp"

namespace platform::render {

// Replays a Graphics command list onto a cairo context in the context's current user space, by the
// rules GraphicsCommand.hpp sets out. Each fill is painted when it closes, followed by the strokes
// drawn while it was open, so a fill's outline lies on top of it.
class GraphicsPainter {
public:
    // `alpha` scales every colour's alpha, so that a drawing of one fill shows at an alpha without a group.
    explicit GraphicsPainter(cairo_t* cr, double alpha = 1) : cr_(cr), alpha_(alpha) {}

    // Whether the drawing is one fill with no lines, which paints the same at an alpha as through a group.
    static bool isSingleFill(const display::Graphics& graphics);

    void paint(const display::Graphics& graphics);

    void operator()(const display::command::BeginFill& command);
    void operator()(const display::command::EndFill& command);
    void operator()(const display::command::SetLineStyle& command);
    void operator()(const display::command::MoveTo& command);
    void operator()(const display::command::LineTo& command);
    void operator()(const display::command::CurveTo& command);
    void operator()(const display::command::CubicCurveTo& command);

private:
    // A cubic segment from the point before it; lines have their controls on their ends.
    struct Segment {
        display::Point control1;
        display::Point control2;
        display::Point to;
        bool line;
    };
    // A run of connected segments from a start point.
    struct Contour {
        display::Point start;
        std::vector<Segment> segments;
    };

    void add(const Segment& segment);
    void closeFill();
    void paintFill();
    void strokePending();
    void tracePath(const std::vector<Contour>& contours, bool close) const;

    cairo_t* cr_;
    double alpha_;
    display::Point pen_;
    std::optional<display::FillStyle> fill_;
    std::vector<Contour> fillContours_;
    std::optional<display::LineStyle> line_;
    std::vector<Contour> strokeContours_;
};

}  // namespace platform::render
