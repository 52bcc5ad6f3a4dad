/*
 * Decodes base64 by gathering six bits from each digit and writing a byte whenever eight are
 * there. White space is removed first and the padding next, so that the length is checked on the
 * digits alone.
 */
#include "platform/art/Base64.hpp"

#include <string>

namespace platform::art::detail {

namespace {

// The 6-bit value of a base64 digit, or -1.
int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    return c == '/' ? 63 : -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string withoutSpaces(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (!isSpace(c)) {
            kept += c;
        }
    }
    return kept;
}

// Removes up to two closing "=" and says how many there were.
std::size_t stripPadding(std::string& digits) {
    std::size_t padding = 0;
    // A third "=" stays in the digits, where decode refuses it as no digit.
    while (padding < 2 && !digits.empty() && digits.back() == '=') {
        digits.pop_back();
        ++padding;
    }
    return padding;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    std::string digits = withoutSpaces(text);
    const std::size_t padding = stripPadding(digits);
    // One digit beyond whole groups of four holds only six bits, too few for a byte. Padding, if
    // given, must fill the group: "TQ==" and "TQ" pass, "TQ=" does not.
    if (digits.size() % 4 == 1 || (padding > 0 && (digits.size() + padding) % 4 != 0)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (char c : digits) {
        const int value = digitValue(c);
        if (value < 0) {
            return std::nullopt;
        }
        // For "TQ" the values 19 and 16 give 1232 in 12 bits; shifted right by 4 that is 77, the
        // byte "M". The last four bits are dropped.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace platform::art::detail
