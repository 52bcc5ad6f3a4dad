#pragma once

#include <cstdint>
#include <string_view>

#include "blackjackart/PackageWriter.hpp"

namespace tools::blackjackart {

// How one button looks; its face is drawn in vector, centred on the clip's origin.
struct ButtonLook {
    enum class Shape { disc, pill };
    Shape shape = Shape::disc;
    double width = 92;  // a disc's diameter, or a pill's width
    double height = 92;
    std::uint32_t colour = 0x2E7D32;
    std::string_view icon;  // drawn on the face above the label, may be empty
    std::string_view labelName = "labelContainer";
    double labelY = 16;  // the label clip's origin, the centre of its text
    // Where the face's centre lies in the clip: at the origin, or with the face's top left there
    // (for a sliding button, whose mask covers the clip's box from its origin).
    bool topLeft = false;
};

// A button clip with the frames "Active", "Inactive", "Depressed" and "Hidden" and a label clip
// (a sprite holding the text field "label", centred on its origin) shown on all four, invisible on
// "Hidden". The label's sprite is one shared symbol per package, `ButtonLabel`.
void buttonClip(PackageWriter& package, std::string_view id, const ButtonLook& look);
// The shared label sprite; call once per package before the first button.
void buttonLabelSymbol(PackageWriter& package, double size = 15);

}  // namespace tools::blackjackart
