/*
 * Builds the XML that describes a package's art, by appending pugixml nodes under a parent the
 * caller holds. A clip first gets named children (shapes, texts, instances, bitmaps); its frames
 * then refer to them by name through place. Inside a shape each drawing call appends one command
 * element, so the order of calls is the order of the drawing and a style must come before the
 * outline it applies to. Numbers and colours pass through the same few helpers, so they are
 * spelled alike everywhere.
 */
#include "blackjackart/Xml.hpp"

#include <charconv>
#include <cstdio>

#include "blackjackart/Palette.hpp"

namespace tools::blackjackart::xml {

namespace {

// A string_view need not end in a zero, which pugixml's C string assignment needs, hence the
// temporary std::string; pugixml copies the characters before it is destroyed.
pugi::xml_node child(pugi::xml_node parent, const char* kind, std::string_view name) {
    pugi::xml_node node = parent.append_child(kind);
    node.append_attribute("name") = std::string(name).c_str();
    return node;
}

pugi::xml_node command(pugi::xml_node shape, const char* kind) {
    return shape.append_child(kind);
}

// Comma-separated values, an empty list giving an empty string. Colours are padded to six digits,
// so 0 becomes "0x000000". Other numbers take to_chars' shortest exact form whatever the locale,
// so {0.92, 1} gives "0.92,1"; it writes no terminator, so `end` marks where the text stops.
template <typename T>
std::string joined(std::initializer_list<T> values, bool hex) {
    std::string out;
    for (const T& value : values) {
        if (!out.empty()) {
            out += ",";
        }
        char buffer[32];
        if (hex) {
            std::snprintf(buffer, sizeof buffer, "0x%06X", static_cast<unsigned>(value));
            out += buffer;
        } else {
            auto [end, ignored] = std::to_chars(buffer, buffer + sizeof buffer, value);
            out.append(buffer, end);
        }
    }
    return out;
}

// Writes all four values even when zero, unlike setPosition.
void box(pugi::xml_node node, double x, double y, double w, double h) {
    set(node, "x", x);
    set(node, "y", y);
    set(node, "width", w);
    set(node, "height", h);
}

}  // namespace

// Appends without looking for an existing attribute, so call it once per name on a node. The
// shortest form of a double has at most 24 characters, so the buffer suffices and the error code
// can be ignored.
void set(pugi::xml_node node, const char* name, double value) {
    char buffer[32];
    auto [end, ignored] = std::to_chars(buffer, buffer + sizeof buffer, value);
    node.append_attribute(name) = std::string(buffer, end).c_str();
}

void setColour(pugi::xml_node node, const char* name, std::uint32_t rgb) {
    node.append_attribute(name) = joined({rgb}, true).c_str();
}

// A zero coordinate is left out, so an absent x or y stands for 0.
void setPosition(pugi::xml_node node, double x, double y) {
    if (x != 0) {
        set(node, "x", x);
    }
    if (y != 0) {
        set(node, "y", y);
    }
}

pugi::xml_node shape(pugi::xml_node parent, std::string_view name, double x, double y) {
    pugi::xml_node node = child(parent, "shape", name);
    setPosition(node, x, y);
    return node;
}

pugi::xml_node text(pugi::xml_node parent, std::string_view name, std::string_view content,
                    const TextStyle& style, double x, double y) {
    pugi::xml_node node = child(parent, "text", name);
    setPosition(node, x, y);
    node.append_attribute("font") = std::string(style.font).c_str();
    set(node, "size", style.size);
    setColour(node, "color", style.color);
    node.append_attribute("bold") = style.bold;
    node.append_attribute("align") = std::string(style.align).c_str();
    set(node, "width", style.width);
    set(node, "height", style.height);
    if (style.autoSize != "none") {
        node.append_attribute("autoSize") = std::string(style.autoSize).c_str();
    }
    // Assigned as plain text: pugixml escapes characters such as & and < when the document is
    // saved.
    node.text() = std::string(content).c_str();
    return node;
}

pugi::xml_node instance(pugi::xml_node parent, std::string_view name, std::string_view symbol, double x,
                        double y) {
    pugi::xml_node node = child(parent, "instance", name);
    node.append_attribute("symbol") = std::string(symbol).c_str();
    setPosition(node, x, y);
    return node;
}

pugi::xml_node bitmap(pugi::xml_node parent, std::string_view name, std::string_view symbol, double x,
                      double y) {
    pugi::xml_node node = child(parent, "bitmap", name);
    node.append_attribute("symbol") = std::string(symbol).c_str();
    setPosition(node, x, y);
    return node;
}

void fill(pugi::xml_node shape, std::uint32_t rgb, double alpha) {
    pugi::xml_node node = command(shape, "fill");
    setColour(node, "color", rgb);
    if (alpha != 1) {
        set(node, "alpha", alpha);
    }
}

// The three lists run in parallel, one entry per colour stop, and must have equal lengths. Ratios
// go from 0 to 255: the arrow's {0, 110, 255} puts its middle colour a little before halfway. The
// box is the area the gradient spans, not the outline to fill, which the next drawing commands
// give.
void gradient(pugi::xml_node shape, std::string_view type, std::initializer_list<std::uint32_t> colours,
              std::initializer_list<double> alphas, std::initializer_list<int> ratios, double x, double y,
              double w, double h, double rotation) {
    pugi::xml_node node = command(shape, "gradientFill");
    node.append_attribute("type") = std::string(type).c_str();
    node.append_attribute("colors") = joined(colours, true).c_str();
    node.append_attribute("alphas") = joined(alphas, false).c_str();
    node.append_attribute("ratios") = joined(ratios, false).c_str();
    box(node, x, y, w, h);
    if (rotation != 0) {
        set(node, "rotation", rotation);
    }
}

void endFill(pugi::xml_node shape) {
    command(shape, "endFill");
}

void line(pugi::xml_node shape, double thickness, std::uint32_t rgb, double alpha) {
    pugi::xml_node node = command(shape, "line");
    set(node, "thickness", thickness);
    setColour(node, "color", rgb);
    if (alpha != 1) {
        set(node, "alpha", alpha);
    }
}

void noLine(pugi::xml_node shape) {
    command(shape, "noLine");
}

void rect(pugi::xml_node shape, double x, double y, double w, double h) {
    box(command(shape, "rect"), x, y, w, h);
}

// `ellipse` is the full width of the corner's ellipse, not its radius: a track 44 high with 44
// here gets fully round ends.
void roundRect(pugi::xml_node shape, double x, double y, double w, double h, double ellipse) {
    pugi::xml_node node = command(shape, "roundRect");
    box(node, x, y, w, h);
    set(node, "ellipseWidth", ellipse);
}

void circle(pugi::xml_node shape, double x, double y, double radius) {
    pugi::xml_node node = command(shape, "circle");
    set(node, "x", x);
    set(node, "y", y);
    set(node, "radius", radius);
}

void ellipse(pugi::xml_node shape, double x, double y, double w, double h) {
    box(command(shape, "ellipse"), x, y, w, h);
}

void moveTo(pugi::xml_node shape, double x, double y) {
    pugi::xml_node node = command(shape, "moveTo");
    set(node, "x", x);
    set(node, "y", y);
}

void lineTo(pugi::xml_node shape, double x, double y) {
    pugi::xml_node node = command(shape, "lineTo");
    set(node, "x", x);
    set(node, "y", y);
}

// `reach` is measured along each axis, so an arm ends about 1.41 times that from the centre; keep
// it below 0.7 of the radius to stay on the disc. The white line style remains set afterwards.
void crossedDisc(pugi::xml_node shape, double cx, double cy, double radius, std::uint32_t rgb, double reach,
                 double thickness) {
    fill(shape, rgb);
    circle(shape, cx, cy, radius);
    endFill(shape);
    line(shape, thickness, 0xFFFFFF);
    moveTo(shape, cx - reach, cy - reach);
    lineTo(shape, cx + reach, cy + reach);
    moveTo(shape, cx + reach, cy - reach);
    lineTo(shape, cx - reach, cy + reach);
}

// The shadow comes first, to lie beneath the panel, and before the line style, to have no gold
// rim. Offset by 3 and 4, it makes a 240 x 64 panel reach 243 x 68. `radius` is passed on as
// roundRect's ellipse width, and the gold line stays set for whatever the caller draws next.
void panel(pugi::xml_node shape, double w, double h, double radius, std::uint32_t top, std::uint32_t bottom,
           double alpha) {
    fill(shape, 0x000000, 0.35);
    roundRect(shape, 3, 4, w, h, radius);
    endFill(shape);
    line(shape, 2, palette::GOLD);
    gradient(shape, "linear", {top, bottom}, {alpha, alpha}, {0, 255}, 0, 0, w, h, 90);
    roundRect(shape, 0, 0, w, h, radius);
    endFill(shape);
}

// Indices start at 1 and are written as given. An empty label is left out, as for the plain score
// totals, which are reached by number only.
pugi::xml_node frame(pugi::xml_node clip, int index, std::string_view label) {
    pugi::xml_node node = clip.append_child("frame");
    node.append_attribute("index") = index;
    if (!label.empty()) {
        node.append_attribute("label") = std::string(label).c_str();
    }
    return node;
}

// `name` must be that of a child of the same clip. The returned node lets a caller set a position
// for this frame alone, as the sound switch does with one knob at x 418 and 342.
pugi::xml_node place(pugi::xml_node frame, std::string_view name) {
    pugi::xml_node node = frame.append_child("place");
    node.append_attribute("name") = std::string(name).c_str();
    return node;
}

}  // namespace tools::blackjackart::xml
