#pragma once

#include "platform/art/FillStyle.hpp"
#include "platform/art/LineStyle.hpp"

namespace platform::art {

// One step of a shape's drawing, replayed in order onto a vector drawing surface.
struct DrawCommand {
    // noLine leaves the outlines drawn after it unstroked.
    enum class Op { fill, endFill, line, noLine, moveTo, lineTo, curveTo, rect, roundRect, circle, ellipse };

    Op op = Op::endFill;
    // Geometry in the shape's own space, as each op reads it: moveTo and lineTo go to (x, y);
    // curveTo bends through (controlX, controlY) to (x, y); rect, roundRect and ellipse fill the
    // box (x, y, width, height), roundRect with corners of ellipseWidth by ellipseHeight; circle is
    // centred on (x, y).
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double ellipseWidth = 0;
    double ellipseHeight = 0;
    double radius = 0;
    double controlX = 0;
    double controlY = 0;
    FillStyle fill{};  // fill
    LineStyle line{};  // line

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

}  // namespace platform::art
