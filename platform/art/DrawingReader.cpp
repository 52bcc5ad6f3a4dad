/*
 * Turns the elements inside a shape into draw commands, kept in the order they stand in. read()
 * looks each element's name up in a table of small functions, and the one found checks the
 * attributes and builds the command. Defaults and number ranges are settled here, so a command
 * carries plain values. Gradient fills are checked further, as their lists and their box can be
 * wrong even when each number is allowed.
 */
#include "platform/art/DrawingReader.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "platform/art/DrawingReplay.hpp"

namespace platform::art::detail {

namespace {

// Ten turns either way; past that the angle in radians loses its precision.
constexpr NumberRule kGradientTurn{.min = -3600, .max = 3600};

using Op = DrawCommand::Op;
using Reader = ElementReader;

// Whole numbers from 0 to 255 also fit the cast in wholeNumbers.
constexpr NumberRule kRatio{.min = 0, .max = 255, .whole = true};

DrawCommand fill(const Reader& e) {
    e.allowAttributes({"color", "alpha"});
    return {.op = Op::fill,
            .fill = {.color = e.color("color"), .alpha = e.numberOr("alpha", 1, kUnitInterval)}};
}

// The numbers must already have passed a rule for whole numbers in range: the cast would drop a
// fraction, and is undefined for a value that does not fit.
std::vector<std::uint32_t> wholeNumbers(const std::vector<double>& numbers) {
    std::vector<std::uint32_t> whole;
    std::ranges::transform(numbers, std::back_inserter(whole),
                           [](double n) { return static_cast<std::uint32_t>(n); });
    return whole;
}

// The three lists run in parallel, entry by entry, one entry of each to a gradient stop, so their
// lengths must agree.
void checkStops(const Reader& e, const FillStyle& fill) {
    const std::size_t stops = fill.colors.size();
    if (fill.alphas.size() != stops || fill.ratios.size() != stops) {
        e.fail("needs as many colors as alphas and ratios");
    }
    // The iterator found is at the first ratio smaller than the one before it, so it is never the
    // first and stepping back is valid. Ratios 0, 200, 128 report that 128 follows 200; equal
    // neighbours such as 128, 128 pass.
    if (auto fall = std::ranges::is_sorted_until(fill.ratios); fall != fill.ratios.end()) {
        e.fail("ratios must not fall, yet " + std::to_string(*fall) + " follows " +
               std::to_string(*(fall - 1)));
    }
}

DrawCommand gradientFill(const Reader& e) {
    e.allowAttributes({"type", "colors", "alphas", "ratios", "x", "y", "width", "height", "rotation"});
    // Members in braces are initialised in order, so with several bad attributes the first in this
    // list is the one reported.
    FillStyle fill{
        .type = e.choice<FillStyle::Type>(
            "type", {{"linear", FillStyle::Type::linear}, {"radial", FillStyle::Type::radial}}),
        .colors = wholeNumbers(e.numberList("colors", kColorNumber)),
        .alphas = e.numberList("alphas", kUnitInterval),
        .ratios = wholeNumbers(e.numberList("ratios", kRatio)),
        .boxX = e.numberOr("x", 0),
        .boxY = e.numberOr("y", 0),
        .boxWidth = e.number("width", kNonNegative),
        .boxHeight = e.number("height", kNonNegative),
        .boxRotation = e.numberOr("rotation", 0, kGradientTurn),
    };
    checkStops(e, fill);
    // Checked here, so that a package that reads is one whose shapes can be made.
    const display::Matrix box = DrawingReplay::gradientBox(fill);
    // Numbers that are allowed one by one can still combine into an entry that is infinite or not
    // a number, so all six are tested. The matrix is then dropped and only the fill is kept.
    if (!std::isfinite(box.a) || !std::isfinite(box.b) || !std::isfinite(box.c) || !std::isfinite(box.d) ||
        !std::isfinite(box.tx) || !std::isfinite(box.ty)) {
        e.fail("x, y, width, height and rotation give a gradient box too large to draw");
    }
    return {.op = Op::fill, .fill = std::move(fill)};
}

DrawCommand endFill(const Reader& e) {
    e.allowAttributes({});
    return {.op = Op::endFill};
}

// The thickness must be given, whereas the colour falls back to 0, which is black, and the alpha
// to 1.
DrawCommand line(const Reader& e) {
    e.allowAttributes({"thickness", "color", "alpha"});
    return {.op = Op::line,
            .line = {.thickness = e.number("thickness", kNonNegative),
                     .color = e.colorOr("color", 0),
                     .alpha = e.numberOr("alpha", 1, kUnitInterval)}};
}

DrawCommand noLine(const Reader& e) {
    e.allowAttributes({});
    return {.op = Op::noLine};
}

// Both coordinates are required, unlike the corner of a box, which falls back to 0.
DrawCommand point(const Reader& e, Op op) {
    e.allowAttributes({"x", "y"});
    return {.op = op, .x = e.number("x"), .y = e.number("y")};
}

DrawCommand moveTo(const Reader& e) {
    return point(e, Op::moveTo);
}

DrawCommand lineTo(const Reader& e) {
    return point(e, Op::lineTo);
}

DrawCommand curveTo(const Reader& e) {
    e.allowAttributes({"controlX", "controlY", "anchorX", "anchorY"});
    // The anchor is the curve's end point and goes into x and y, where moveTo and lineTo keep
    // theirs too.
    return {.op = Op::curveTo,
            .x = e.number("anchorX"),
            .y = e.number("anchorY"),
            .controlX = e.number("controlX"),
            .controlY = e.number("controlY")};
}

// Leaves the attribute check to its callers, because roundRect allows two more than the others.
DrawCommand box(const Reader& e, Op op) {
    return {.op = op,
            .x = e.numberOr("x", 0),
            .y = e.numberOr("y", 0),
            .width = e.number("width", kNonNegative),
            .height = e.number("height", kNonNegative)};
}

DrawCommand rect(const Reader& e) {
    e.allowAttributes({"x", "y", "width", "height"});
    return box(e, Op::rect);
}

DrawCommand ellipse(const Reader& e) {
    e.allowAttributes({"x", "y", "width", "height"});
    return box(e, Op::ellipse);
}

// As in vector drawing, the corner height defaults to the corner width.
DrawCommand roundRect(const Reader& e) {
    e.allowAttributes({"x", "y", "width", "height", "ellipseWidth", "ellipseHeight"});
    DrawCommand command = box(e, Op::roundRect);
    command.ellipseWidth = e.number("ellipseWidth", kNonNegative);
    // The width has to be read first to serve as the default: an ellipseWidth of 12 alone gives
    // corners of 12 by 12.
    command.ellipseHeight = e.numberOr("ellipseHeight", command.ellipseWidth, kNonNegative);
    return command;
}

DrawCommand circle(const Reader& e) {
    e.allowAttributes({"x", "y", "radius"});
    return {.op = Op::circle,
            .x = e.numberOr("x", 0),
            .y = e.numberOr("y", 0),
            .radius = e.number("radius", kNonNegative)};
}

using CommandEntry = std::pair<std::string_view, DrawCommand (*)(const Reader&)>;

// An element name missing here is refused by read(), so a new command needs its entry as well as
// its function. Names and ops do not pair off exactly: fill and gradientFill both give Op::fill.
constexpr CommandEntry kCommands[] = {
    {"fill", fill},       {"gradientFill", gradientFill},
    {"endFill", endFill}, {"line", line},
    {"noLine", noLine},   {"moveTo", moveTo},
    {"lineTo", lineTo},   {"curveTo", curveTo},
    {"rect", rect},       {"roundRect", roundRect},
    {"circle", circle},   {"ellipse", ellipse},
};

}  // namespace

// A shape without elements gives an empty drawing, not an error.
std::vector<DrawCommand> DrawingReader::read(const ElementReader& shape) {
    std::vector<DrawCommand> drawing;
    for (const ElementReader& command : shape.children()) {
        auto found = std::ranges::find(kCommands, command.kind(), &CommandEntry::first);
        if (found == std::end(kCommands)) {
            // Reported on the shape, with the stray element's name in the message; errors inside a
            // known command are reported on the command itself.
            shape.fail("unknown element <" + std::string(command.kind()) + "> in a shape");
        }
        // Checked once here for all commands, so the functions in the table look only at
        // attributes.
        command.allowNoChildren();
        drawing.push_back(found->second(command));
    }
    return drawing;
}

}  // namespace platform::art::detail
