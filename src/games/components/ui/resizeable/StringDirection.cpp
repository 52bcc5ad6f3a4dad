/*
 * Names a direction value from a table whose order must follow the DIRECTION constants: 0 is
 * horizontal and 1 vertical.
 */
#include "games/components/ui/resizeable/StringDirection.hpp"

#include <array>
#include <string_view>

#include "games/components/ui/resizeable/ValueNames.hpp"

namespace brx::corvid::games::components::ui::resizeable {

std::string StringDirection::getString(unsigned value) {
    static constexpr std::array<std::string_view, 2> kNames{"horizontal", "vertical"};
    return detail::valueName(kNames, value, "StringDirection");
}

}  // namespace brx::corvid::games::components::ui::resizeable
