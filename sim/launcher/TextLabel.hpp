#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/TextField.hpp"

namespace sim::launcher {

// A one-line text that sizes itself to what it shows and takes no pointer input.
inline std::shared_ptr<platform::display::TextField> textLabel(const std::string& text, const std::string& font,
                                                               double size, std::uint32_t colour, bool bold) {
    auto field = platform::display::TextField::create();
    platform::display::TextFormat format;
    format.font = font;
    format.size = size;
    format.color = colour;
    format.bold = bold;
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::display::TextFieldAutoSize::left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    return field;
}

}  // namespace sim::launcher
