#pragma once

#include <cstdint>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// Small writers for the elements of an art package's symbols: children, drawing commands, frames.
namespace tools::blackjackart::xml {

// The string_view members own nothing, so text given to them must outlive the style; the literal
// defaults do.
struct TextStyle {
    double size = 16;
    std::uint32_t color = 0xFFFFFF;
    bool bold = true;
    std::string_view align = "center";
    double width = 100;
    double height = 24;
    std::string_view font = "_sans";
    std::string_view autoSize = "none";
};

// The name is a const char* because pugixml needs null-terminated names, which a string_view does
// not guarantee.
void set(pugi::xml_node node, const char* name, double value);
void setColour(pugi::xml_node node, const char* name, std::uint32_t rgb);
void setPosition(pugi::xml_node node, double x, double y);

// Children.
pugi::xml_node shape(pugi::xml_node parent, std::string_view name, double x = 0, double y = 0);
pugi::xml_node text(pugi::xml_node parent, std::string_view name, std::string_view content,
                    const TextStyle& style, double x = 0, double y = 0);
// Both name and symbol are string views, so swapped arguments still compile.
pugi::xml_node instance(pugi::xml_node parent, std::string_view name, std::string_view symbol, double x = 0,
                        double y = 0);
pugi::xml_node bitmap(pugi::xml_node parent, std::string_view name, std::string_view symbol, double x = 0,
                      double y = 0);

// Drawing commands of a shape.
void fill(pugi::xml_node shape, std::uint32_t rgb, double alpha = 1);
// Braced lists live only until the calling expression ends, so their contents must be used within
// the call.
void gradient(pugi::xml_node shape, std::string_view type, std::initializer_list<std::uint32_t> colours,
              std::initializer_list<double> alphas, std::initializer_list<int> ratios, double x, double y,
              double w, double h, double rotation = 0);
void endFill(pugi::xml_node shape);
void line(pugi::xml_node shape, double thickness, std::uint32_t rgb, double alpha = 1);
void noLine(pugi::xml_node shape);
void rect(pugi::xml_node shape, double x, double y, double w, double h);
// Here the ellipse parameter hides the function ellipse, which a definition using this name can
// reach only by qualifying it.
void roundRect(pugi::xml_node shape, double x, double y, double w, double h, double ellipse);
void circle(pugi::xml_node shape, double x, double y, double radius);
void ellipse(pugi::xml_node shape, double x, double y, double w, double h);
void moveTo(pugi::xml_node shape, double x, double y);
void lineTo(pugi::xml_node shape, double x, double y);

// A close button's face: a disc of `rgb` about (cx, cy) and a white cross over it, its arms reaching
// `reach` from the middle along both diagonals, `thickness` wide.
void crossedDisc(pugi::xml_node shape, double cx, double cy, double radius, std::uint32_t rgb, double reach,
                 double thickness);

// A dark panel from the origin: a soft shadow, a gold rim and a vertical gradient from `top` to
// `bottom`.
void panel(pugi::xml_node shape, double w, double h, double radius, std::uint32_t top, std::uint32_t bottom,
           double alpha = 0.92);

// Timelines.
pugi::xml_node frame(pugi::xml_node clip, int index, std::string_view label = {});
pugi::xml_node place(pugi::xml_node frame, std::string_view name);

}  // namespace tools::blackjackart::xml
