/*
 * Turns amounts in minor units into currency or credit text. Both formatters go through
 * toMinorUnits first, so text is built from integers and never from a fraction of a double. The
 * sign is split off before digits are grouped, which keeps "-" ahead of the symbol and out of the
 * comma count. Settings are checked on the way in, and the division by the credit value relies on
 * that.
 */
#include "sim/host/LocalCurrencyDisplay.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "platform/lang/Conversions.hpp"

namespace sim::host {

using platform::lang::booleanToText;
using platform::lang::numberToText;

namespace {

// Whole numbers up to this size are exact in a double, and it is far inside the int64 range, so
// rounding and negating a clamped amount cannot overflow.
constexpr double kLargestAmount = 9007199254740992.0;  // 2^53
constexpr std::int64_t kMinorPerMajor = 100;

// A whole number from 0 up, its thousands grouped with ",".
std::string grouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    // Works from the right so that earlier positions stay valid: "1234567" becomes "1234,567" at
    // 4, then "1,234,567" at 1. The index is signed because a short number such as "12" starts at
    // -1 and must skip the loop.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// Floor division: credits are rounded down whatever the sign.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    // Integer division truncates towards zero, so a negative value with a remainder needs one
    // less: -250 by 100 gives -2, then -3.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

LocalCurrencyDisplay::LocalCurrencyDisplay(HostLog& log) : log_(log) {}

LocalCurrencyDisplay::LocalCurrencyDisplay(HostLog& log, Settings settings) : log_(log) {
    setSettings(std::move(settings));
}

void LocalCurrencyDisplay::setSettings(Settings settings) {
    // Checked before the move, so a refused value leaves the current settings in place and the
    // divisor is never zero.
    if (settings.creditValue < 1) {
        throw std::invalid_argument("The credit value must be at least 1 minor unit, not " +
                                    std::to_string(settings.creditValue));
    }
    settings_ = std::move(settings);
}

std::int64_t LocalCurrencyDisplay::toMinorUnits(double amount) {
    if (!std::isfinite(amount)) {
        return 0;
    }
    return std::llround(std::clamp(amount, -kLargestAmount, kLargestAmount));
}

std::string LocalCurrencyDisplay::formatToCurrency(double amount, bool compact) const {
    log_.add("bankingDisplay.formatToCurrency amount=" + numberToText(amount) +
             " compact=" + booleanToText(compact));
    const std::int64_t minor = toMinorUnits(amount);
    const std::int64_t magnitude = minor < 0 ? -minor : minor;
    const std::int64_t cents = magnitude % kMinorPerMajor;
    std::string text = (minor < 0 ? "-" : "") + settings_.symbol + grouped(magnitude / kMinorPerMajor);
    // Compact 500 has no cents and stops at "$5", while compact 550 still gets ".50".
    if (!compact || cents != 0) {
        // A single digit needs the padding zero: 5 cents is ".05", not ".5".
        text += (cents < 10 ? ".0" : ".") + std::to_string(cents);
    }
    return text;
}

std::string LocalCurrencyDisplay::getCreditsDisplayText(double amount) const {
    log_.add("bankingDisplay.getCreditsDisplayText amount=" + numberToText(amount));
    const std::int64_t credits = floorDivide(toMinorUnits(amount), settings_.creditValue);
    const std::int64_t magnitude = credits < 0 ? -credits : credits;
    return (credits < 0 ? "-" : "") + grouped(magnitude) + (magnitude == 1 ? " credit" : " credits");
}

std::string LocalCurrencyDisplay::getCurrencyISO() const {
    log_.add("bankingDisplay.getCurrencyISO");
    return settings_.isoCode;
}

int LocalCurrencyDisplay::getActiveCurrencyMultiplier() const {
    log_.add("bankingDisplay.getActiveCurrencyMultiplier");
    return settings_.multiplier;
}

}  // namespace sim::host
