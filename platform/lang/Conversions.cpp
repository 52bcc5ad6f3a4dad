/*
 * Reads text into doubles, narrows doubles to 32-bit integers and writes doubles back as text.
 * Reading trims first, then tries hex, then strips one sign and tries "Infinity" or a decimal; the
 * decimal grammar is checked by hand before std::from_chars computes the value. The
 * text-to-integer functions chain toNumber and toUint32, so text that is not a number ends up as 0
 * there. Writing splits the magnitude into its shortest digits and a power of ten, then picks a
 * layout from those two. No function keeps state between calls.
 */
#include "platform/lang/Conversions.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

namespace platform::lang {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kTwoTo32 = 4294967296.0;

// Beyond ASCII the runtime also skips the no-break space, the byte-order mark, the Unicode space
// separators and the line and paragraph separators, here in their UTF-8 form.
constexpr std::array<std::string_view, 19> kWideSpaces{
    "\u00A0", "\uFEFF", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Length of the white space `text` starts with (atFront) or ends with, 0 when there is none.
std::size_t spaceLength(std::string_view text, bool atFront) {
    // Also what ends the loops in trimmed() once the text is used up, since front() and back()
    // need a character.
    if (text.empty()) {
        return 0;
    }
    if (isAsciiSpace(atFront ? text.front() : text.back())) {
        return 1;
    }
    for (std::string_view space : kWideSpaces) {
        if (atFront ? text.starts_with(space) : text.ends_with(space)) {
            // The length is in bytes, so a no-break space counts 2 and is removed whole.
            return space.size();
        }
    }
    return 0;
}

std::string_view trimmed(std::string_view text) {
    // Text made only of white space is used up by this loop, leaving nothing for the second.
    while (std::size_t n = spaceLength(text, true)) {
        text.remove_prefix(n);
    }
    while (std::size_t n = spaceLength(text, false)) {
        text.remove_suffix(n);
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::size_t digitsEnd(std::string_view text, std::size_t from) {
    while (from < text.size() && isDigit(text[from])) {
        ++from;
    }
    return from;
}

bool isSignedInteger(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    // A lone sign fails here because nothing is left after it, which is what makes "1e+"
    // unreadable.
    return !text.empty() && digitsEnd(text, 0) == text.size();
}

// A signed decimal integer, saturated far beyond any double's exponent so that it cannot overflow.
std::int64_t saturatedInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    std::int64_t value = 0;
    for (char c : text) {
        // Digits stop counting once the value reaches ten digits: "12345678901234" gives
        // 1234567890. The sign character is skipped by the same test.
        if (isDigit(c) && value < 1'000'000'000) {
            value = value * 10 + (c - '0');
        }
    }
    return negative ? -value : value;
}

// digits [. digits] [(e|E) [sign] digits], with at least one digit before the exponent.
struct DecimalParts {
    // Both views point into the parsed text and are valid only as long as it is.
    std::string_view integer;
    std::string_view fraction;
    std::int64_t exponent = 0;
};

// Splits "12.5e-3" into "12", "5" and -3. Either side of the point may be empty but not both, so
// "5." and ".5" pass while "." does not. A sign in front is refused, since the caller has already
// taken one off; "+-5" is therefore no number.
std::optional<DecimalParts> decimalParts(std::string_view text) {
    DecimalParts parts;
    std::size_t end = digitsEnd(text, 0);
    parts.integer = text.substr(0, end);
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsEnd(text, end + 1);
        parts.fraction = text.substr(end + 1, fractionEnd - end - 1);
        end = fractionEnd;
    }
    if (parts.integer.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    const std::string_view exponent = text.substr(end);
    if (exponent.empty()) {
        return parts;
    }
    // Whatever follows the digits must be a complete exponent, so "12px" and "5e" fail here.
    if ((exponent.front() != 'e' && exponent.front() != 'E') || !isSignedInteger(exponent.substr(1))) {
        return std::nullopt;
    }
    parts.exponent = saturatedInteger(exponent.substr(1));
    return parts;
}

// Whether a literal too large or too small for a double is too large: its first significant digit
// stands at or above the units.
bool overflows(const DecimalParts& parts) {
    const std::size_t firstInteger = parts.integer.find_first_not_of('0');
    // Counts from the first significant digit: "123" gives 3 and "0.001" gives -2. With exponents,
    // "0.001e400" yields 398 and is too large, while "1e-400" yields -399 and is too small.
    const std::int64_t scale = firstInteger != std::string_view::npos
                                   ? static_cast<std::int64_t>(parts.integer.size() - firstInteger)
                                   : -static_cast<std::int64_t>(parts.fraction.find_first_not_of('0'));
    return scale + parts.exponent > 0;
}

double unsignedDecimal(std::string_view text) {
    // The grammar check comes first because std::from_chars would also take "inf" and "nan", and
    // would stop quietly at trailing characters.
    const std::optional<DecimalParts> parts = decimalParts(text);
    if (!parts) {
        return kNaN;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // On a range error from_chars leaves the value untouched and does not say which end was
    // passed, so the parts decide between infinity and zero.
    if (result.ec == std::errc::result_out_of_range) {
        return overflows(*parts) ? kInfinity : 0.0;
    }
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : kNaN;
}

bool isHexLiteral(std::string_view text) {
    // At least one digit must follow the prefix; "0x" alone falls through to the decimal reader
    // and becomes NaN.
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
        return false;
    }
    for (char c : text.substr(2)) {
        if (!isHexDigit(c)) {
            return false;
        }
    }
    return true;
}

double hexDigits(std::string_view digits) {
    double value = 0;
    // Expects digits without the "0x", as from_chars does in hex format. An integer can only leave
    // the range upwards, so a range error means infinity.
    auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
    return result.ec == std::errc::result_out_of_range ? kInfinity : value;
}

// The shortest round-trip digits of a positive finite number, and n such that the number is
// 0.digits * 10^n.
struct Decimal {
    std::string digits;
    int n = 0;
};

// For 1234.5 the scientific form is "1.2345e+03", which gives digits "12345" and n = 3 + 1 = 4.
// The argument must be above zero and finite; numberToText() deals with the other values first.
Decimal shortestDecimal(double positive) {
    std::array<char, 32> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), positive, std::chars_format::scientific);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            decimal.digits += c;
        }
    }
    // The added 1 accounts for the point moving from behind the first digit to in front of it.
    decimal.n = static_cast<int>(saturatedInteger(text.substr(e + 1))) + 1;
    return decimal;
}

std::string laidOut(const Decimal& decimal) {
    const std::string& digits = decimal.digits;
    const int k = static_cast<int>(digits.size());
    const int n = decimal.n;
    // Whole numbers: 100 has digits "1" and n = 3, so two zeros are appended.
    if (k <= n && n <= 21) {
        return digits + std::string(static_cast<std::size_t>(n - k), '0');
    }
    // The point falls inside the digits: "12345" with n = 4 becomes "1234.5".
    if (0 < n && n <= 21) {
        return digits.substr(0, static_cast<std::size_t>(n)) + "." +
               digits.substr(static_cast<std::size_t>(n));
    }
    // Small fractions: 0.001 has digits "1" and n = -2, giving "0." then "00" then "1". The
    // smallest n allowed is -5, which is 0.000001.
    if (-6 < n && n <= 0) {
        return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    }
    // A single digit gets no point, so 1e21 (n = 22) is written "1e+21" and not "1.e+21".
    std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    int exponent = n - 1;
    return mantissa + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
}

}  // namespace

double toNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return 0.0;
    }
    // Tested before the sign is removed, so "-0x10" is not taken as hex and ends as NaN.
    if (isHexLiteral(text)) {
        return hexDigits(text.substr(2));
    }
    bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
    }
    double magnitude = text == "Infinity" ? kInfinity : unsignedDecimal(text);
    // Negating keeps the sign of zero: "-0" reads as negative zero.
    return negative ? -magnitude : magnitude;
}

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // fmod is exact, so the cast below only ever sees an integer in [0, 2^32).
    double wrapped = std::fmod(std::trunc(value), kTwoTo32);
    // fmod keeps the sign of its first operand, so -1 stays -1 and is moved up to 4294967295.
    if (wrapped < 0) {
        wrapped += kTwoTo32;
    }
    return static_cast<std::uint32_t>(wrapped);
}

std::int32_t toInt32(double value) {
    // The upper half of the unsigned range becomes negative: 4294967295 turns into -1 and
    // 2147483648 into -2147483648.
    return static_cast<std::int32_t>(toUint32(value));
}

std::int32_t textToInt32(std::string_view text) {
    return toInt32(toNumber(text));
}

std::uint32_t textToUint32(std::string_view text) {
    return toUint32(toNumber(text));
}

std::string numberToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    // Catches negative zero too, and keeps zero away from shortestDecimal().
    if (value == 0) {
        return "0";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    std::string text = laidOut(shortestDecimal(std::fabs(value)));
    return value < 0 ? "-" + text : text;
}

std::string booleanToText(bool value) {
    return value ? "true" : "false";
}

bool isExactlyTrue(std::string_view text) {
    // Compares byte for byte without trimming or folding case, so "TRUE" and " true" are false.
    return text == "true";
}

bool textToBoolean(std::string_view text) {
    return !text.empty();
}

}  // namespace platform::lang
