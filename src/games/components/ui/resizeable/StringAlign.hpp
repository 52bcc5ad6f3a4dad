#pragma once

#include <string>

namespace brx::corvid::games::components::ui::resizeable {

// Where a glyph run lies against its string's origin: near starts there, far ends there, centre is
// centred on it. Static only.
class StringAlign {
public:
    static constexpr unsigned ALIGN_NEAR = 0;
    static constexpr unsigned ALIGN_FAR = 1;
    static constexpr unsigned ALIGN_CENTER = 2;

    StringAlign() = delete;

    // The lower-case name of a value; fails for a value past the last.
    static std::string getString(unsigned value);
};

}  // namespace brx::corvid::games::components::ui::resizeable
