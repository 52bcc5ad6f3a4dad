/*
 * Draws push buttons as vector shapes in a package. Each button clip gets three variants of one
 * face (normal, grey and pressed), an optional icon text and an instance of the shared label
 * sprite. Four keyframes then choose which of these to show and how far down they sit. The clip
 * refers to the label by its symbol name, so the sprite has to exist in the same package.
 */
#include "blackjackart/Buttons.hpp"

#include <string>

#include "blackjackart/Xml.hpp"

namespace tools::blackjackart {

namespace {

// A darker or lighter shade of `rgb`, by `factor` (below 1 darkens).
std::uint32_t shade(std::uint32_t rgb, double factor) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double c = ((rgb >> shift) & 0xFF) * factor;
        // Above 1 each channel moves towards white by factor - 1 of its remaining distance, so
        // even a zero channel brightens: 46 at 1.45 gives 46 + 209 * 0.45, cut to 140. At 0.7 the
        // same channel is plainly scaled to 32.
        if (factor > 1) {
            c = ((rgb >> shift) & 0xFF) + (255 - ((rgb >> shift) & 0xFF)) * (factor - 1);
        }
        // The cap at 255 keeps a channel from spilling into the next one's bits.
        out |= static_cast<std::uint32_t>(c > 255 ? 255 : c) << shift;
    }
    return out;
}

// Draws one variant as a shape called `name`, painting back to front. `dy` lowers the face: a
// disc's shadow stays put, so the face sinks towards it, while a pill's shadow moves along.
void face(pugi::xml_node clip, std::string_view name, const ButtonLook& look, std::uint32_t colour,
          double dy) {
    pugi::xml_node s = xml::shape(clip, name);
    const double w = look.width;
    const double h = look.height;
    // With topLeft the box starts at (0, dy); otherwise a width of 92 makes it start at x = -46.
    const double ox = look.topLeft ? w / 2 : 0;
    const double oy = look.topLeft ? h / 2 : 0;
    const double x = ox - w / 2;
    const double y = oy - h / 2 + dy;
    // A soft shadow, a gold rim, then the coloured face with a light top.
    xml::fill(s, 0x000000, dy > 0 ? 0.2 : 0.35);
    if (look.shape == ButtonLook::Shape::disc) {
        xml::circle(s, ox, oy + 4, w / 2 + 2);
        xml::endFill(s);
        xml::gradient(s, "linear", {0xFFF1B8, 0xC9962C, 0x8A6414}, {1, 1, 1}, {0, 128, 255}, x, y, w, h, 90);
        xml::circle(s, ox, oy + dy, w / 2);
        xml::endFill(s);
        xml::gradient(s, "radial", {shade(colour, 1.45), colour, shade(colour, 0.55)}, {1, 1, 1},
                      {0, 140, 255}, x + 4, y - 6, w - 8, h - 4);
        // A radius 5 smaller than the gold circle's leaves a 5 wide ring of it showing as the rim.
        xml::circle(s, ox, oy + dy, w / 2 - 5);
        xml::endFill(s);
        xml::fill(s, 0xFFFFFF, 0.18);
        xml::ellipse(s, ox - w * 0.3, y + 9, w * 0.6, h * 0.3);
    } else {
        xml::roundRect(s, x - 2, y + 2, w + 4, h + 4, h);
        xml::endFill(s);
        xml::gradient(s, "linear", {0xFFF1B8, 0xC9962C, 0x8A6414}, {1, 1, 1}, {0, 128, 255}, x, y, w, h, 90);
        xml::roundRect(s, x, y, w, h, h);
        xml::endFill(s);
        xml::gradient(s, "linear", {shade(colour, 1.4), colour, shade(colour, 0.6)}, {1, 1, 1}, {0, 120, 255},
                      x, y, w, h, 90);
        xml::roundRect(s, x + 3, y + 3, w - 6, h - 6, h - 6);
        xml::endFill(s);
        xml::fill(s, 0xFFFFFF, 0.16);
        xml::roundRect(s, x + 10, y + 5, w - 20, h * 0.35, h * 0.35);
    }
    xml::endFill(s);
}

}  // namespace

void buttonLabelSymbol(PackageWriter& package, double size) {
    pugi::xml_node label = package.sprite("ButtonLabel");
    xml::TextStyle style;
    style.size = size;
    style.width = 160;
    style.height = size + 10;
    // Placing the field at minus half its size centres it on the origin: size 15 gives a box 25
    // tall, starting at -12.5.
    xml::text(label, "label", "", style, -80, -(size + 10) / 2);
}

void buttonClip(PackageWriter& package, std::string_view id, const ButtonLook& look) {
    pugi::xml_node clip = package.clip(id, 4);
    face(clip, "face", look, look.colour, 0);
    face(clip, "faceOff", look, 0x6B6B6B, 0);
    face(clip, "faceDown", look, shade(look.colour, 0.7), 3);
    const bool disc = look.shape == ButtonLook::Shape::disc;
    const double ox = look.topLeft ? look.width / 2 : 0;
    const double oy = look.topLeft ? look.height / 2 : 0;
    const double iconSize = disc ? 26 : 20;
    // On a pill the 32 tall icon box starts 16 above the centre, so it is centred on the face; a
    // disc has room to put it higher, above the label.
    const double iconY = oy + (disc ? -40 : -(iconSize + 12) / 2);
    const double labelY = oy + look.labelY;
    if (!look.icon.empty()) {
        xml::TextStyle icon;
        icon.size = iconSize;
        icon.width = look.width;
        icon.height = iconSize + 12;
        xml::text(clip, "icon", look.icon, icon, ox - look.width / 2, iconY);
    }
    xml::instance(clip, look.labelName, "ButtonLabel", ox, labelY);

    // Fills one frame. A null `faceName` leaves out both face and icon, but the label is still
    // placed, only invisible.
    auto keyframe = [&](int index, const char* name, const char* faceName, double dy, bool labelVisible) {
        pugi::xml_node f = xml::frame(clip, index, name);
        if (faceName != nullptr) {
            xml::place(f, faceName);
            if (!look.icon.empty()) {
                pugi::xml_node p = xml::place(f, "icon");
                if (dy != 0) {
                    // These y values are absolute positions, so the resting y has to be added to
                    // the shift.
                    xml::set(p, "y", iconY + dy);
                }
            }
        }
        pugi::xml_node p = xml::place(f, look.labelName);
        xml::set(p, "y", labelY + dy);
        if (!labelVisible) {
            p.append_attribute("visible") = false;
        }
    };
    keyframe(1, "Active", "face", 0, true);
    keyframe(2, "Inactive", "faceOff", 0, true);
    // The shift of 3 matches the `dy` that faceDown was drawn with, so icon and label move with
    // the face.
    keyframe(3, "Depressed", "faceDown", 3, true);
    keyframe(4, "Hidden", nullptr, 0, false);
}

}  // namespace tools::blackjackart
