#pragma once

#include <optional>
#include <string_view>

namespace brx::corvid::tablegames::silverdeal::utility {

// Flag text of the server's answers.
class StringUtility {
public:
    StringUtility() = delete;

    // "true" in any letter case, or "1", is true; no text and anything else is false.
    static bool stringToBoolean(std::optional<std::string_view> text) noexcept;
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
