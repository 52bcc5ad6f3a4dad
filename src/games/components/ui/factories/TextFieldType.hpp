#pragma once

#include <string_view>

namespace brx::corvid::games::components::ui::factories {

// The kinds of text field a definition may name. Static only.
class TextFieldType {
public:
    // Drawn from a glyph font.
    static constexpr std::string_view VECTOR = "0";

    // Never instantiated.
    TextFieldType();
};

}  // namespace brx::corvid::games::components::ui::factories
