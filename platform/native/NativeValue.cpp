/*
 * Reads loosely typed native values by testing the held type case by case, to give a truth value,
 * a 32-bit integer or a text.
 */
#include "platform/native/NativeValue.hpp"

#include <cmath>
#include <limits>

namespace platform::native {

bool isTruthy(const lang::Any& value) {
    if (!value.hasValue()) {
        return false;
    }
    if (const auto* flag = value.tryAs<bool>()) {
        return *flag;
    }
    if (const auto* number = value.tryAs<std::int32_t>()) {
        return *number != 0;
    }
    if (const auto* number = value.tryAs<std::uint32_t>()) {
        return *number != 0;
    }
    if (const auto* number = value.tryAs<double>()) {
        // NaN differs from 0.0, so it needs its own test; -0.0 equals 0.0 and is false.
        return *number != 0.0 && !std::isnan(*number);
    }
    if (const auto* text = value.tryAs<std::string>()) {
        return !text->empty();
    }
    return true;
}

std::optional<std::int32_t> asInt32(const lang::Any& value) {
    if (const auto* number = value.tryAs<std::int32_t>()) {
        return *number;
    }
    if (const auto* number = value.tryAs<std::uint32_t>()) {
        // Compared as unsigned: 2147483647 passes, while 2147483648 gives none instead of turning
        // negative.
        if (*number <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(*number);
        }
        return std::nullopt;
    }
    if (const auto* number = value.tryAs<double>()) {
        const double whole = std::trunc(*number);
        // The range is tested before the cast, which is undefined for a double that does not fit.
        // 3.0 gives 3 and 3.5 none; NaN fails the equality, and infinity the range.
        if (whole == *number && whole >= std::numeric_limits<std::int32_t>::min() &&
            whole <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(whole);
        }
    }
    return std::nullopt;
}

std::optional<std::string> asText(const lang::Any& value) {
    if (const auto* text = value.tryAs<std::string>()) {
        return *text;
    }
    return std::nullopt;
}

}  // namespace platform::native
