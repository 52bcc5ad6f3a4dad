/*
 * Decides by plain character tests, without full parsing, whether a text counts as an absolute web
 * address; a blank or control character rejects it before the scheme is looked at.
 */
#include "games/utils/WebAddress.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace brx::corvid::games::utils {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test comes first, because std::equal reads as many characters of the text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool WebAddress::isAbsoluteHttp(std::string_view address) {
    const bool plain = std::ranges::none_of(address, [](char c) {
        // As unsigned values, bytes from 0x80 up stay above 0x20; where char is signed they would
        // be negative and rejected.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    if (!plain) {
        return false;
    }
    for (const std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (startsWithNoCase(address, scheme)) {
            const auto rest = address.substr(scheme.size());
            // The host comes first: at least one character before any path, query or fragment.
            return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#' &&
                   rest.front() != '@' && rest.front() != ':';
        }
    }
    return false;
}

}  // namespace brx::corvid::games::utils
