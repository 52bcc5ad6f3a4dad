/*
 * Turns a list of drawing commands into calls on a Graphics surface, one call per command. Each
 * command goes through a switch that passes on only the fields its op uses, and fills branch again
 * into solid and gradient. No state is kept here between commands, so a fill or line style lasts
 * only as the surface holds it.
 */
#include "platform/art/DrawingReplay.hpp"

#include <numbers>

#include "platform/display/Matrix.hpp"

namespace platform::art {

namespace {

using Op = DrawCommand::Op;

// Converts the unsigned ratios to the ints handed to beginGradientFill; values from 0 to 255 come
// through unchanged.
std::vector<int> ratiosOf(const FillStyle& fill) {
    return {fill.ratios.begin(), fill.ratios.end()};
}

}  // namespace

display::Matrix DrawingReplay::gradientBox(const FillStyle& fill) {
    // The model keeps degrees and the matrix call gets radians: 90 / 180 * pi is about 1.571.
    return display::Matrix::createGradientBox(fill.boxWidth, fill.boxHeight, fill.boxRotation / 180 * std::numbers::pi,
                                              fill.boxX, fill.boxY);
}

void DrawingReplay::replay(const std::vector<DrawCommand>& drawing, display::Graphics& graphics) {
    for (const DrawCommand& command : drawing) {
        play(command, graphics);
    }
}

void DrawingReplay::play(const DrawCommand& c, display::Graphics& graphics) {
    // There is no default, so an op added without a case here would draw nothing and raise no
    // error.
    switch (c.op) {
        case Op::fill:
            beginFill(c.fill, graphics);
            break;
        case Op::endFill:
            graphics.endFill();
            break;
        case Op::line:
            graphics.lineStyle(c.line.thickness, c.line.color, c.line.alpha);
            break;
        case Op::noLine:
            graphics.lineStyle();
            break;
        case Op::moveTo:
            graphics.moveTo(c.x, c.y);
            break;
        case Op::lineTo:
            graphics.lineTo(c.x, c.y);
            break;
        case Op::curveTo:
            graphics.curveTo(c.controlX, c.controlY, c.x, c.y);
            break;
        case Op::rect:
            graphics.drawRect(c.x, c.y, c.width, c.height);
            break;
        case Op::roundRect:
            graphics.drawRoundRect(c.x, c.y, c.width, c.height, c.ellipseWidth, c.ellipseHeight);
            break;
        case Op::circle:
            graphics.drawCircle(c.x, c.y, c.radius);
            break;
        case Op::ellipse:
            graphics.drawEllipse(c.x, c.y, c.width, c.height);
            break;
    }
}

void DrawingReplay::beginFill(const FillStyle& fill, display::Graphics& graphics) {
    if (fill.type == FillStyle::Type::solid) {
        graphics.beginFill(fill.color, fill.alpha);
        return;
    }
    // Solid has returned above, so whatever is not linear is played as radial.
    const auto type =
        fill.type == FillStyle::Type::linear ? display::GradientType::linear : display::GradientType::radial;
    graphics.beginGradientFill(type, fill.colors, fill.alphas, ratiosOf(fill), gradientBox(fill));
}

}  // namespace platform::art
