#pragma once

#include <string>

namespace brx::corvid::games::components::ui::resizeable {

// The way a glyph run is written. Static only.
class StringDirection {
public:
    static constexpr unsigned DIRECTION_HORIZONTAL = 0;
    static constexpr unsigned DIRECTION_VERTICAL = 1;

    StringDirection() = delete;

    static std::string getString(unsigned value);
};

}  // namespace brx::corvid::games::components::ui::resizeable
