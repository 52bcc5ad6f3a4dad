#pragma once

#include <cstdint>
#include <string>

namespace platform::art {

// A text field as authored; the game code sets most texts at run time.
struct TextFieldModel {
    enum class Align { left, center, right, justify };
    // How the field's box follows its text: not at all, or grown from the named edge or centre.
    enum class AutoSize { none, left, center, right };

    std::string text{};
    std::string font = "_sans";
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    Align align = Align::left;
    double width = 100;
    double height = 100;
    AutoSize autoSize = AutoSize::none;

    friend bool operator==(const TextFieldModel&, const TextFieldModel&) = default;
};

}  // namespace platform::art
