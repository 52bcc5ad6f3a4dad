#include "utils/Profiler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/lang/Conversions.hpp"
#include "platform/time/Clock.hpp"

namespace brx::corvid::utils {

bool Profiler::enabled = false;
std::int32_t Profiler::nameFieldWidth = 110;
std::int32_t Profiler::indentAmount = 3;

namespace {

constexpr std::string_view kRootName = "Root";
constexpr int kMaxFixedPrecision = 20;
constexpr int kDefaultFixedPrecision = 6;

std::unique_ptr<ProfileInfo>& rootSlot() {
    static std::unique_ptr<ProfileInfo> root;
    return root;
}

ProfileInfo*& openSlot() {
    static ProfileInfo* open = nullptr;
    return open;
}

std::string leftPad(std::string text, std::int64_t width, char fill = ' ') {
    if (width > 0 && static_cast<std::int64_t>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), fill);
    }
    return text;
}

std::string rightPad(std::string text, std::int64_t width) {
    if (width > 0 && static_cast<std::int64_t>(text.size()) < width) {
        text.append(static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

// A whole number: an optional sign and digits; anything else is 0. Clamped far beyond any width
// a report needs, so that no fill can exhaust memory.
std::int64_t wholeNumber(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at == text.size()) {
        return 0;
    }
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return 0;
        }
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), 1'000'000);
    }
    return negative ? -value : value;
}

// The fixed-point text of |value| with `decimals` decimals, rounded to the nearest, an exact half
// away from zero. The exact binary value is expanded first (glibc prints every digit of it), so
// the rounding is decided on the true digits, not on printf's own rounding.
std::string fixedMagnitude(double value, int decimals) {
    const double magnitude = std::fabs(value);
    // Every double's exact expansion ends within 1074 decimals.
    constexpr int kExactDecimals = 1100;
    std::vector<char> buffer(static_cast<std::size_t>(kExactDecimals) + 320);
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.*f", kExactDecimals, magnitude);
    std::string exact(buffer.data(), static_cast<std::size_t>(std::max(written, 0)));
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    const bool roundUp = exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (roundUp) {
        std::size_t at = digits.size();
        while (at > 0) {
            --at;
            if (digits[at] == '9') {
                digits[at] = '0';
                continue;
            }
            ++digits[at];
            break;
        }
        if (at == 0 && digits[0] == '0') {
            digits.insert(digits.begin(), '1');
        }
    }
    const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
    return decimals == 0 ? digits : digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string encodeUtf8(std::uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string toDigits(std::uint64_t value, unsigned base) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), kDigits[value % base]);
        value /= base;
    } while (value != 0);
    return out;
}

struct Field {
    bool alternate = false;
    bool zero = false;
    bool left = false;
    bool plus = false;
    bool space = false;
    std::int64_t width = 0;
    std::optional<std::int64_t> precision;
};

double numberOf(const Profiler::Value* value) {
    if (value == nullptr) {
        return std::nan("");
    }
    if (const double* number = std::get_if<double>(value)) {
        return *number;
    }
    return platform::lang::toNumber(std::get<std::string>(*value));
}

std::string textOf(const Profiler::Value* value) {
    if (value == nullptr) {
        return "undefined";
    }
    if (const double* number = std::get_if<double>(value)) {
        return platform::lang::numberToText(*number);
    }
    return std::get<std::string>(*value);
}

// Sign, digits and the width rules shared by the numeric conversions.
std::string placeNumber(const Field& field, const std::string& sign, const std::string& digits, bool zeroFillAllowed) {
    if (field.left) {
        return rightPad(sign + digits, field.width);
    }
    if (field.zero && !field.precision && zeroFillAllowed) {
        return sign + leftPad(digits, field.width - static_cast<std::int64_t>(sign.size()), '0');
    }
    return leftPad(sign + digits, field.width);
}

std::string convert(char conversion, const Field& field, const Profiler::Value* value) {
    const std::int64_t precision = field.precision.value_or(0);
    switch (conversion) {
        case 'd':
        case 'i': {
            const std::int32_t number = platform::lang::toInt32(numberOf(value));
            const std::int64_t wide = number;
            const std::string sign = wide < 0 ? "-" : (field.plus ? "+" : "");
            const std::string digits = leftPad(toDigits(static_cast<std::uint64_t>(wide < 0 ? -wide : wide), 10),
                                               precision, '0');
            return placeNumber(field, sign, digits, true);
        }
        case 'o': {
            std::string digits = toDigits(platform::lang::toUint32(numberOf(value)), 8);
            if (field.alternate && digits != "0") {
                digits.insert(digits.begin(), '0');
            }
            return placeNumber(field, "", leftPad(digits, precision, '0'), true);
        }
        case 'u':
            return placeNumber(field, "", leftPad(toDigits(platform::lang::toUint32(numberOf(value)), 10), precision, '0'),
                               true);
        case 'x':
        case 'X': {
            const std::uint32_t number = platform::lang::toUint32(numberOf(value));
            const bool prefixed = field.alternate && number != 0;
            std::string digits = leftPad(toDigits(number, 16), precision, '0');
            if (field.width > 0 && field.zero && !field.left && !field.precision) {
                digits = leftPad(digits, prefixed ? field.width - 2 : field.width, '0');
            }
            if (prefixed) {
                digits.insert(0, "0x");
            }
            std::string result = field.left ? rightPad(digits, field.width) : leftPad(digits, field.width);
            if (conversion == 'X') {
                std::ranges::transform(result, result.begin(), [](char c) {
                    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                });
            }
            return result;
        }
        case 'f':
        case 'F': {
            const double number = numberOf(value);
            const int decimals = static_cast<int>(
                std::clamp<std::int64_t>(field.precision.value_or(kDefaultFixedPrecision), 0, kMaxFixedPrecision));
            if (std::isnan(number)) {
                return placeNumber(field, "", platform::lang::numberToText(number), false);
            }
            const std::string sign = number < 0 ? "-" : (field.plus ? "+" : "");
            std::string digits = std::isinf(number) ? std::string("Infinity") : fixedMagnitude(number, decimals);
            if (field.alternate && digits.find('.') == std::string::npos) {
                digits += '.';
            }
            return placeNumber(field, sign, digits, std::isfinite(number));
        }
        case 'c': {
            const std::string character = encodeUtf8(platform::lang::toUint32(numberOf(value)));
            return field.left ? rightPad(character, field.width) : leftPad(character, field.width);
        }
        case 's': {
            std::string text = textOf(value);
            if (field.precision && *field.precision >= 0 && static_cast<std::size_t>(*field.precision) < text.size()) {
                text.resize(static_cast<std::size_t>(*field.precision));
            }
            return field.left ? rightPad(text, field.width) : leftPad(text, field.width);
        }
        default:
            return "%";
    }
}

constexpr std::string_view kConversions = "diouxXfFcs%";

}  // namespace

std::string Profiler::sprintf(std::string_view format, std::span<const Value> values) {
    std::string result;
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at++];
        if (c != '%') {
            result += c;
            continue;
        }
        Field field;
        std::string widthText;
        std::string precisionText;
        bool inPrecision = false;
        bool finished = false;
        while (at < format.size()) {
            const char s = format[at++];
            if (kConversions.find(s) != std::string_view::npos) {
                field.width = wholeNumber(widthText);
                if (inPrecision && !precisionText.empty()) {
                    field.precision = wholeNumber(precisionText);
                }
                const Value* value = nullptr;
                if (s != '%') {
                    value = next < values.size() ? &values[next] : nullptr;
                    ++next;
                }
                result += convert(s, field, value);
                finished = true;
                break;
            }
            const bool begun = !widthText.empty() || inPrecision;
            bool* flag = nullptr;
            switch (s) {
                case '#': flag = &field.alternate; break;
                case '0': flag = &field.zero; break;
                case '-': flag = &field.left; break;
                case '+': flag = &field.plus; break;
                // Accepted, and of no effect.
                case ' ': flag = &field.space; break;
                default: break;
            }
            if (!begun && flag != nullptr && !*flag) {
                *flag = true;
                continue;
            }
            if (s == '.' && !inPrecision) {
                inPrecision = true;
                continue;
            }
            (inPrecision ? precisionText : widthText) += s;
        }
        if (!finished) {
            break;
        }
    }
    return result;
}

std::int32_t Profiler::now() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(platform::time::Clock::instance().now()));
}

void Profiler::enter(std::string_view name) {
    if (!enabled) {
        return;
    }
    ProfileInfo*& open = openSlot();
    if (open == nullptr) {
        rootSlot() = std::make_unique<ProfileInfo>(kRootName, nullptr, now());
        open = rootSlot().get();
    }
    auto& children = open->children();
    auto found = children.find(name);
    if (found == children.end()) {
        found = children.emplace(std::string(name), std::make_unique<ProfileInfo>(name, open, now())).first;
    }
    open = found->second.get();
    open->start(now());
}

double Profiler::exit(std::string_view name) {
    if (!enabled) {
        return 0;
    }
    ProfileInfo*& open = openSlot();
    const std::string_view openName = open == nullptr ? std::string_view() : std::string_view(open->name());
    if (open == nullptr || openName != name) {
        throw std::runtime_error("Mismatched Profiler.enter/Profiler.exit calls, got '" + std::string(openName) +
                                 "' but was expecting '" + std::string(name) + "'");
    }
    ProfileInfo* exited = open;
    exited->stop(now());
    open = exited->parent();
    return exited->duration();
}

std::string Profiler::headerLine() {
    const std::string format = "%-" + std::to_string(nameFieldWidth) + "s%-8s%-8s%-8s%-8s%-8s%-8s";
    return sprintf(format, {std::string("name"), std::string("Calls"), std::string("Total%"), std::string("NonSub%"),
                            std::string("AvgMs"), std::string("MinMs"), std::string("MaxMs")}) +
           "\n";
}

std::string Profiler::entryLine(const ProfileInfo& entry, int depth) {
    const std::int64_t indent = static_cast<std::int64_t>(depth) * indentAmount;
    const std::string format = "%-" + std::to_string(indent) + "s%-" +
                               std::to_string(static_cast<std::int64_t>(nameFieldWidth) - indent) +
                               "s%-8s%-8s%-8s%-8s%-8s%-8s";
    const double rootTotal = rootSlot() ? rootSlot()->totalTime() : 0;
    const double total = entry.totalTime();
    const auto fixed = [](double value, int decimals) {
        if (!std::isfinite(value)) {
            return platform::lang::numberToText(value);
        }
        return (value < 0 ? "-" : "") + fixedMagnitude(value, decimals);
    };
    const std::string name = (entry.children().empty() ? "-" : "+") + entry.name();
    return sprintf(format, {std::string(), name, static_cast<double>(entry.activations()),
                            fixed(total / rootTotal * 100, 2),
                            fixed((total - entry.childrenTotal()) / rootTotal * 100, 2),
                            fixed(total / entry.activations(), 1), static_cast<double>(entry.minTime()),
                            static_cast<double>(entry.maxTime())}) +
           "\n";
}

void Profiler::walk(ProfileInfo& entry, int depth, std::string* out) {
    if (entry.name() == kRootName) {
        entry.setTotalTime(entry.childrenTotal());
    }
    if (out != nullptr) {
        *out += depth == 0 ? std::string("+Root\n") : entryLine(entry, depth);
    }
    std::vector<ProfileInfo*> children;
    children.reserve(entry.children().size());
    for (const auto& [name, child] : entry.children()) {
        children.push_back(child.get());
    }
    // Equal totals keep the order of their names.
    std::ranges::sort(children, [](const ProfileInfo* a, const ProfileInfo* b) {
        return a->totalTime() != b->totalTime() ? a->totalTime() > b->totalTime() : a->name() < b->name();
    });
    for (ProfileInfo* child : children) {
        walk(*child, depth + 1, out);
    }
}

std::string Profiler::report() {
    std::string text = headerLine();
    if (rootSlot()) {
        walk(*rootSlot(), 0, &text);
    }
    return text;
}

void Profiler::traceReport() {
    if (rootSlot()) {
        walk(*rootSlot(), 0, nullptr);
    }
}

void Profiler::saveReport(const std::filesystem::path& file) {
    const std::string text = report();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

const ProfileInfo* Profiler::root() noexcept {
    return rootSlot().get();
}

const ProfileInfo* Profiler::openEntry() noexcept {
    return openSlot();
}

void Profiler::clear() {
    openSlot() = nullptr;
    rootSlot().reset();
    enabled = false;
    nameFieldWidth = 110;
    indentAmount = 3;
}

}  // namespace brx::corvid::utils
