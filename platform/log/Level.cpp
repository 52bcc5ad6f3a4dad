/*
 * Looks a level name up in a small fixed table after lowering its letters; the whole text must
 * match, so surrounding spaces make it unknown.
 */
#include "platform/log/Level.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform::log {

std::optional<Level> levelFromText(std::string_view text) {
    // Names must be spelled in lower case here, since they are compared with the lowered text.
    static constexpr std::array<std::pair<std::string_view, Level>, 6> NAMES{{{"debug", Level::debug},
                                                                              {"info", Level::info},
                                                                              {"warn", Level::warn},
                                                                              {"warning", Level::warn},
                                                                              {"error", Level::error},
                                                                              {"off", Level::off}}};
    std::string lower(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which plain
    // char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, level] : NAMES) {
        if (lower == name) {
            return level;
        }
    }
    return std::nullopt;
}

}  // namespace platform::log
