#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "games/roulette/constants/Constants.hpp"
#include "games/roulette/logic/BetLayout.hpp"

namespace brx::corvid::games::roulette::config {

// The table's vocabulary: the nine bet groups, the numbers each of the 157 spots covers, the colour of
// every number, the chip sizes the art offers and the limits the server announces. Every other part
// names a spot by (group, spot) as laid out here.
//
// Spot k of "single" is the number k. The group and number tables are constant; the chip sizes are
// set once at start-up; the limits are set by each init() and forgotten by dispose().
class BetConfig {
public:
    BetConfig() = delete;

    using Numbers = std::vector<std::int32_t>;
    using NumberTable = std::array<std::vector<Numbers>, constants::Constants::GROUP_COUNT>;
    using Multipliers = std::array<std::int32_t, constants::Constants::GROUP_COUNT>;
    using GroupLimits = std::array<std::int32_t, constants::Constants::GROUP_COUNT>;

    static constexpr std::array<std::string_view, constants::Constants::GROUP_COUNT> BET_NAMES = {
        "even", "dozensAndColumns", "single", "split", "street", "square", "basket", "line", "special"};

    static constexpr std::int32_t GREEN = 0;
    static constexpr std::int32_t BLACK = 1;
    static constexpr std::int32_t RED = 2;
    // By number.
    static constexpr std::array<std::int32_t, 37> COLOR_LAYOUT = {
        GREEN, RED,   BLACK, RED,   BLACK, RED,   BLACK, RED,   BLACK, RED,   BLACK, BLACK, RED,
        BLACK, RED,   BLACK, RED,   BLACK, RED,   RED,   BLACK, RED,   BLACK, RED,   BLACK, RED,
        BLACK, RED,   BLACK, BLACK, RED,   BLACK, RED,   BLACK, RED,   BLACK, RED};

    // By group, then spot: the numbers the spot covers, ascending.
    static const NumberTable ALL_NUMBERS;

    // The chip values the art offers, ascending, in minor units.
    static const std::vector<std::int32_t>& CHIP_SIZES() noexcept { return chipSizes_; }
    // Only the art manager sets them, once per module start. Values that are not positive, or not
    // strictly ascending, are a std::invalid_argument.
    static void setChipSizes(std::vector<std::int32_t> sizes);

    // Takes the server's limits and derives the valid chip sizes and the group limits. Limits that do
    // not hold together are refused with a std::runtime_error naming them, and what was set before
    // stays: a minimum or maximum beyond the signed 32-bit stakes, a minimum above the maximum, a
    // negative multiplier, a group whose limit lies below the minimum, or limits that let no chip
    // through. A group limit beyond the signed 32-bit stakes holds the largest stake.
    static void init(std::uint32_t minBet, std::uint32_t maxBet, const Multipliers& multipliers);
    static bool hasLimits() noexcept { return limits_.has_value(); }
    // The limit accessors fail with a std::logic_error before the first init().
    static std::int32_t minBet();
    static std::int32_t maxBet();
    static const Multipliers& multipliers();
    // The highest stake one spot of each group may hold.
    static const GroupLimits& ALL_LIMITS();
    // The chip sizes between the minimum and the "even" group's limit, ascending.
    static const std::vector<std::int32_t>& validChipSizes();

    // Whether one spot of the group may hold the stake: nothing, or from the minimum to the group's
    // limit. An unknown group holds nothing.
    static bool withinLimits(std::size_t group, std::int64_t stake);
    // Whether every spot of a layout holds a stake within the limits.
    static bool withinLimits(const logic::Stakes& stakes);

    // Forgets the limits and the chip sizes.
    static void dispose() noexcept;

private:
    struct Limits {
        std::int32_t minBet;
        std::int32_t maxBet;
        Multipliers multipliers;
        GroupLimits allLimits;
        std::vector<std::int32_t> validChipSizes;
    };
    static const Limits& limits();

    static inline std::vector<std::int32_t> chipSizes_;
    static inline std::optional<Limits> limits_;
};

}  // namespace brx::corvid::games::roulette::config
