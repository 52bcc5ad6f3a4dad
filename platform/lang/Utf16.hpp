#pragma once

#include <string>
#include <string_view>

namespace platform::lang {

// The runtime's strings are sequences of UTF-16 code units: a character outside the basic plane is two
// units, and each unit counts as one character of the text. These convert between them and the UTF-8
// that the rest of the code carries.

// Malformed UTF-8 bytes each become U+FFFD.
std::u16string toUtf16(std::string_view text);
// A unit of a broken surrogate pair becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
// One unit as UTF-8; empty for a lone surrogate, which no UTF-8 text can hold.
std::string unitToUtf8(char16_t unit);
// The upper-case form of one unit by the Unicode simple case mapping; the unit itself when it has
// none (digits, signs, surrogates).
char16_t toUpperCase(char16_t unit);

}  // namespace platform::lang
