#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brx::corvid::games::dataTypes {

// An amount of money in the server's minor units (cents), for balances, stakes, winnings, chip values
// and table limits alike.
//
// Inside, amounts are 64-bit, so sums and differences of anything the protocols carry are exact.
// The protocols carry balances, winnings and limits as unsigned 32-bit integers and stakes and chip
// values as signed 32-bit ones: an amount enters from those without a cast, and leaves through a
// checked conversion that refuses (or, where the caller says so, clamps) what the edge cannot carry,
// so that no balance wraps on its way out. Arithmetic that would leave 64 bits throws.
class Money {
public:
    constexpr Money() = default;

    static constexpr Money minor(std::int64_t amount) noexcept { return Money(amount); }
    // The edges' types, widened without loss.
    static constexpr Money fromUnsigned(std::uint32_t amount) noexcept { return Money(amount); }
    static constexpr Money fromSigned(std::int32_t amount) noexcept { return Money(amount); }
    // A whole, finite number (the round model keeps the balance as a real); anything else is none.
    static std::optional<Money> fromReal(double amount) noexcept {
        // 2^63 as a double: every whole double below it converts exactly.
        constexpr double limit = 9223372036854775808.0;
        if (!std::isfinite(amount) || std::trunc(amount) != amount || amount >= limit || amount < -limit) {
            return std::nullopt;
        }
        return Money(static_cast<std::int64_t>(amount));
    }

    constexpr std::int64_t minorUnits() const noexcept { return amount_; }
    constexpr bool isZero() const noexcept { return amount_ == 0; }
    constexpr bool isNegative() const noexcept { return amount_ < 0; }
    double toReal() const noexcept { return static_cast<double>(amount_); }

    // Whether the edge can carry this amount.
    constexpr bool fitsUnsigned() const noexcept {
        return amount_ >= 0 && amount_ <= std::numeric_limits<std::uint32_t>::max();
    }
    constexpr bool fitsSigned() const noexcept {
        return amount_ >= std::numeric_limits<std::int32_t>::min() &&
               amount_ <= std::numeric_limits<std::int32_t>::max();
    }

    // For a balance or an amount going out: std::out_of_range naming `what` when it cannot be carried.
    std::uint32_t toUnsigned(std::string_view what) const {
        if (!fitsUnsigned()) {
            throw std::out_of_range(outOfRange(what, "0 to 4294967295"));
        }
        return static_cast<std::uint32_t>(amount_);
    }
    // For a stake going out.
    std::int32_t toSigned(std::string_view what) const {
        if (!fitsSigned()) {
            throw std::out_of_range(outOfRange(what, "-2147483648 to 2147483647"));
        }
        return static_cast<std::int32_t>(amount_);
    }
    // The nearest amount the edge can carry, for display and limits where an amount beyond them
    // means "as much as can be shown".
    constexpr std::uint32_t clampedUnsigned() const noexcept {
        return amount_ < 0 ? 0U
               : amount_ > std::numeric_limits<std::uint32_t>::max()
                   ? std::numeric_limits<std::uint32_t>::max()
                   : static_cast<std::uint32_t>(amount_);
    }
    constexpr std::int32_t clampedSigned() const noexcept {
        return amount_ < std::numeric_limits<std::int32_t>::min()   ? std::numeric_limits<std::int32_t>::min()
               : amount_ > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                    : static_cast<std::int32_t>(amount_);
    }

    Money operator+(Money other) const {
        std::int64_t result = 0;
        const bool overflowed = __builtin_add_overflow(amount_, other.amount_, &result);
        return Money(within(overflowed, result));
    }
    Money operator-(Money other) const {
        std::int64_t result = 0;
        const bool overflowed = __builtin_sub_overflow(amount_, other.amount_, &result);
        return Money(within(overflowed, result));
    }
    Money operator*(std::int64_t times) const {
        std::int64_t result = 0;
        const bool overflowed = __builtin_mul_overflow(amount_, times, &result);
        return Money(within(overflowed, result));
    }
    // Cut toward zero, as half a stake is: 25 / 2 is 12.
    Money operator/(std::int64_t divisor) const {
        if (divisor == 0 || (divisor == -1 && amount_ == std::numeric_limits<std::int64_t>::min())) {
            throw std::overflow_error("A money amount left the 64-bit range");
        }
        return Money(amount_ / divisor);
    }
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }

    constexpr auto operator<=>(const Money&) const = default;

    // The whole number of minor units, as the requests carry it ("500").
    std::string toString() const { return std::to_string(amount_); }

private:
    constexpr explicit Money(std::int64_t amount) noexcept : amount_(amount) {}

    static std::int64_t within(bool overflowed, std::int64_t result) {
        if (overflowed) {
            throw std::overflow_error("A money amount left the 64-bit range");
        }
        return result;
    }

    std::string outOfRange(std::string_view what, std::string_view range) const {
        return std::string(what) + " of " + std::to_string(amount_) + " is outside " + std::string(range);
    }

    std::int64_t amount_ = 0;
};

}  // namespace brx::corvid::games::dataTypes
