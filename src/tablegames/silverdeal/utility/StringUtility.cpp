#include "tablegames/silverdeal/utility/StringUtility.hpp"

#include <algorithm>
#include <cctype>

namespace brx::corvid::tablegames::silverdeal::utility {

bool StringUtility::stringToBoolean(std::optional<std::string_view> text) noexcept {
    if (!text) {
        return false;
    }
    if (*text == "1") {
        return true;
    }
    constexpr std::string_view TRUE_TEXT = "true";
    return std::ranges::equal(
        *text, TRUE_TEXT, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace brx::corvid::tablegames::silverdeal::utility
