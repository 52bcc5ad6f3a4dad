/*
 * Names an alignment value from a table whose order must follow the ALIGN constants: 0 is near, 1
 * far and 2 center.
 */
#include "games/components/ui/resizeable/StringAlign.hpp"

#include <array>
#include <string_view>

#include "games/components/ui/resizeable/ValueNames.hpp"

namespace brx::corvid::games::components::ui::resizeable {

std::string StringAlign::getString(unsigned value) {
    static constexpr std::array<std::string_view, 3> kNames{"near", "far", "center"};
    return detail::valueName(kNames, value, "StringAlign");
}

}  // namespace brx::corvid::games::components::ui::resizeable
