/*
 * Builds the fixed table of numbers behind every betting spot, and checks and stores the limits
 * that stakes are tested against. The spot builders run once and their order of insertion fixes
 * the spot indices. Chip sizes have to be set before init(), which filters them by the limits it
 * derives; the accessors and withinLimits() then read that result. All of this state is static, so
 * the whole program shares one set of limits.
 */
#include "games/roulette/config/BetConfig.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "games/dataTypes/Money.hpp"

namespace brx::corvid::games::roulette::config {

using constants::Constants;

namespace {

using Numbers = BetConfig::Numbers;

std::vector<Numbers> evenMoney() {
    Numbers low, high, even, black, red, odd;
    // Starts at 1 because zero wins none of these: it would otherwise fall into low, even and red.
    // Number 11 goes to low, odd and black.
    for (std::int32_t n = 1; n <= Constants::HIGHEST_NUMBER; ++n) {
        (n <= 18 ? low : high).push_back(n);
        (n % 2 == 0 ? even : odd).push_back(n);
        (BetConfig::COLOR_LAYOUT[static_cast<std::size_t>(n)] == BetConfig::BLACK ? black : red).push_back(n);
    }
    return {low, high, even, black, red, odd};
}

std::vector<Numbers> dozensAndColumns() {
    // Spots 0 to 2 are the dozens, 3 to 5 the columns. Number 17 goes to spot 16 / 12 = 1 and to
    // spot 3 + 16 % 3 = 4.
    std::vector<Numbers> spots(6);
    for (std::int32_t n = 1; n <= Constants::HIGHEST_NUMBER; ++n) {
        spots[static_cast<std::size_t>((n - 1) / 12)].push_back(n);
        spots[static_cast<std::size_t>(3 + (n - 1) % 3)].push_back(n);
    }
    return spots;
}

std::vector<Numbers> singles() {
    std::vector<Numbers> spots;
    for (std::int32_t n = 0; n <= Constants::HIGHEST_NUMBER; ++n) {
        // The braces make a list holding n; Numbers(n) would make n zeros instead.
        spots.push_back({n});
    }
    return spots;
}

// The zero's three splits, the 33 pairs one street apart, then the two pairs within each street.
std::vector<Numbers> splits() {
    // The pair {n, n + 3} ends up at spot n + 2, and street r has its two pairs at spots 36 + 2r
    // and 37 + 2r. So {33, 36} is spot 35, {1, 2} is 36 and {35, 36} is 59.
    std::vector<Numbers> spots = {{0, 1}, {0, 2}, {0, 3}};
    for (std::int32_t n = 1; n <= 33; ++n) {
        spots.push_back({n, n + 3});
    }
    for (std::int32_t r = 0; r < 12; ++r) {
        spots.push_back({3 * r + 1, 3 * r + 2});
        spots.push_back({3 * r + 2, 3 * r + 3});
    }
    return spots;
}

std::vector<Numbers> streets() {
    std::vector<Numbers> spots;
    for (std::int32_t k = 0; k < 12; ++k) {
        spots.push_back({3 * k + 1, 3 * k + 2, 3 * k + 3});
    }
    return spots;
}

std::vector<Numbers> squares() {
    std::vector<Numbers> spots;
    // Each r joins streets r and r + 1, giving spots 2r and 2r + 1, so r stops at 10: its squares
    // end with {32, 33, 35, 36}.
    for (std::int32_t r = 0; r <= 10; ++r) {
        spots.push_back({3 * r + 1, 3 * r + 2, 3 * r + 4, 3 * r + 5});
        spots.push_back({3 * r + 2, 3 * r + 3, 3 * r + 5, 3 * r + 6});
    }
    return spots;
}

std::vector<Numbers> lines() {
    std::vector<Numbers> spots;
    // A line is two neighbouring streets, hence one fewer than the streets: k = 10 covers 31 to
    // 36.
    for (std::int32_t k = 0; k < 11; ++k) {
        Numbers line;
        for (std::int32_t n = 3 * k + 1; n <= 3 * k + 6; ++n) {
            line.push_back(n);
        }
        spots.push_back(line);
    }
    return spots;
}

BetConfig::NumberTable buildNumbers() {
    // The order has to match BET_NAMES, since both are indexed by the same group number.
    return {evenMoney(), dozensAndColumns(), singles(), splits(), streets(), squares(),
            std::vector<Numbers>{{0, 1, 2, 3}}, lines(), std::vector<Numbers>{{0, 1, 2}, {0, 2, 3}}};
}

// Held in 64 bits so that comparing it with an unsigned 32-bit bet loses nothing.
constexpr std::int64_t STAKE_MAX = std::numeric_limits<std::int32_t>::max();

std::string listed(const std::vector<std::int32_t>& values) {
    std::string text;
    for (const std::int32_t value : values) {
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    }
    return text.empty() ? "none" : text;
}

void refuse(const std::string& why) {
    throw std::runtime_error("ERROR: The table limits are refused: " + why + ".");
}

}  // namespace

// Filled during static initialisation, so static initialisers in other source files cannot count
// on it being ready.
const BetConfig::NumberTable BetConfig::ALL_NUMBERS = buildNumbers();

void BetConfig::setChipSizes(std::vector<std::int32_t> sizes) {
    // The whole list is checked before it is stored, so a refused one such as {1, 5, 5} leaves the
    // old sizes in place. An empty list passes here, but init() then finds no valid chip. Limits
    // already set keep their own filtered list.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] <= 0 || (i > 0 && sizes[i] <= sizes[i - 1])) {
            throw std::invalid_argument("chip sizes must be positive and ascending: " + listed(sizes));
        }
    }
    chipSizes_ = std::move(sizes);
}

void BetConfig::init(std::uint32_t minBet, std::uint32_t maxBet, const Multipliers& multipliers) {
    if (minBet > STAKE_MAX || maxBet > STAKE_MAX) {
        refuse("minBet " + std::to_string(minBet) + " and maxBet " + std::to_string(maxBet) +
               " must lie within the stakes' range up to " + std::to_string(STAKE_MAX));
    }
    if (minBet > maxBet) {
        refuse("minBet " + std::to_string(minBet) + " is above maxBet " + std::to_string(maxBet));
    }
    // The casts are sound only after the range check above. Everything is gathered in a local
    // copy, so a refusal further down leaves limits_ untouched.
    Limits next{static_cast<std::int32_t>(minBet), static_cast<std::int32_t>(maxBet), multipliers, {}, {}};
    for (std::size_t group = 0; group < Constants::GROUP_COUNT; ++group) {
        const std::int32_t multiplier = multipliers[group];
        const std::string named = "maxBetGroup " + std::to_string(multiplier) + " of the group \"" +
                                  std::string(BET_NAMES[group]) + "\"";
        if (multiplier < 0) {
            refuse(named + " is negative");
        }
        const std::int64_t limit =
            (dataTypes::Money::fromUnsigned(maxBet) * multiplier).clampedSigned();
        // A multiplier of 0 gives the limit 0, which passes only when minBet is 0 too.
        if (limit < next.minBet) {
            refuse(named + " gives the limit " + std::to_string(limit) + ", below minBet " +
                   std::to_string(minBet));
        }
        next.allLimits[group] = static_cast<std::int32_t>(limit);
    }
    // Group 0 is "even". With minBet 100, maxBet 5000 and a multiplier of 2, the upper bound is
    // 10000, so of the chips 50, 100, 500 and 20000 only 100 and 500 remain, still in ascending
    // order.
    const std::int32_t upper = next.allLimits[0];
    std::copy_if(chipSizes_.begin(), chipSizes_.end(), std::back_inserter(next.validChipSizes),
                 [&](std::int32_t size) { return size >= next.minBet && size <= upper; });
    if (next.validChipSizes.empty()) {
        refuse("minBet " + std::to_string(minBet) + " to the \"even\" limit " + std::to_string(upper) +
               " lets none of the chips " + listed(chipSizes_) + " through");
    }
    limits_ = std::move(next);
}

const BetConfig::Limits& BetConfig::limits() {
    if (!limits_) {
        throw std::logic_error("the table limits are not known before the Refresh answer");
    }
    return *limits_;
}

std::int32_t BetConfig::minBet() {
    return limits().minBet;
}

std::int32_t BetConfig::maxBet() {
    return limits().maxBet;
}

const BetConfig::Multipliers& BetConfig::multipliers() {
    return limits().multipliers;
}

const BetConfig::GroupLimits& BetConfig::ALL_LIMITS() {
    return limits().allLimits;
}

const std::vector<std::int32_t>& BetConfig::validChipSizes() {
    return limits().validChipSizes;
}

bool BetConfig::withinLimits(std::size_t group, std::int64_t stake) {
    if (group >= Constants::GROUP_COUNT) {
        return false;
    }
    // An empty spot is accepted before the limits are looked up, so a stake of 0 works even
    // without init(), while any other stake then throws. With a minimum of 100 and a limit of
    // 10000, both ends pass; 50 and -100 fail.
    return stake == 0 || (stake >= minBet() && stake <= ALL_LIMITS()[group]);
}

bool BetConfig::withinLimits(const logic::Stakes& stakes) {
    // The shape is tested first because the loop below indexes the stakes by group. Spots are
    // judged one by one; their sum is not compared with any limit.
    if (!logic::hasGroupShape(stakes)) {
        return false;
    }
    for (std::size_t group = 0; group < Constants::GROUP_COUNT; ++group) {
        for (const std::int32_t stake : stakes[group]) {
            if (!withinLimits(group, stake)) {
                return false;
            }
        }
    }
    return true;
}

void BetConfig::dispose() noexcept {
    // References handed out by the limit accessors dangle from here on. Another init() needs
    // setChipSizes() first, as it would have no chips to let through.
    limits_.reset();
    chipSizes_.clear();
}

}  // namespace brx::corvid::games::roulette::config
