/*
 * Converts between UTF-8 and UTF-16 by way of whole code points: each loop decodes one, and an
 * append helper encodes it in the other form. Broken input does not stop a conversion; a
 * replacement character takes its place and the loop goes on. Upper-casing is separate and works
 * on single units, using a locale that is built on first need and then kept.
 */
#include "platform/lang/Utf16.hpp"

#include <cstdint>
#include <locale>

namespace platform::lang {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to 0x10FFFF. As an example, 0xE9 takes two bytes: 0xC0 | 3 = 0xC3, then
// 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // The remaining 20 bits are split in halves: 0x1F600 leaves 0xF600, which gives 0xD83D and
        // 0xDE00.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

// The code point starting at `at`, which moves past it; malformed sequences give U+FFFD for their
// first byte only.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    // The caller must ensure a byte is left. Moving past it at once means every return makes
    // progress, so the loop in toUtf16() ends.
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    // Checked before the loop below reads the following bytes, which might otherwise lie past the
    // end.
    if (at + extra > text.size()) {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The lower bound refuses overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (code < least || code > 0x10FFFF || isHighSurrogate(code) || isLowSurrogate(code)) {
        return kReplacement;
    }
    // Done only after all checks, so bytes after a bad lead are decoded afresh: E2 41 42 gives
    // U+FFFD, "A", "B".
    at += extra;
    return code;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        appendUtf16(out, decodeUtf8(text, at));
    }
    return out;
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Steps over the low half, which has already been used.
            ++i;
        } else {
            appendUtf8(out, isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacement : unit);
        }
    }
    return out;
}

std::string unitToUtf8(char16_t unit) {
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
        return {};
    }
    std::string out;
    appendUtf8(out, unit);
    return out;
}

char16_t toUpperCase(char16_t unit) {
    if (unit < 0x80) {
        return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 0x20) : unit;
    }
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
        return unit;
    }
    // The C.UTF-8 locale carries the Unicode case table whatever the process's own locale is.
    static const std::locale unicode = [] {
        try {
            // The constructor throws when the system lacks this locale; the classic one then
            // stands in.
            return std::locale("C.UTF-8");
        } catch (const std::exception&) {
            return std::locale::classic();
        }
    }();
    // The reference stays valid because the static locale keeps the facet alive.
    static const auto& ctype = std::use_facet<std::ctype<wchar_t>>(unicode);
    const auto upper = static_cast<char32_t>(ctype.toupper(static_cast<wchar_t>(unit)));
    // A result that needs two units cannot be returned as one, so the input is kept.
    return upper < 0x10000 ? static_cast<char16_t>(upper) : unit;
}

}  // namespace platform::lang
