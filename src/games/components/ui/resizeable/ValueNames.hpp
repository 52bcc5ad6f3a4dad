#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brx::corvid::games::components::ui::resizeable::detail {

// The name of a small enumeration's value; fails for a value past the last name.
inline std::string valueName(std::span<const std::string_view> names, unsigned value, std::string_view kind) {
    if (value >= names.size()) {
        throw std::out_of_range("No " + std::string(kind) + " has the value " + std::to_string(value) + ".");
    }
    return std::string(names[value]);
}

}  // namespace brx::corvid::games::components::ui::resizeable::detail
