/*
 * Splits an amount greedily by walking the ascending chip set backwards. Building the list
 * subtracts one chip at a time and can stop at a limit, while count() divides, so its cost depends
 * on the set and not on the amount.
 */
#include "games/components/chips/ChipDecomposition.hpp"

namespace brx::corvid::games::components::chips {

void ChipDecomposition::decompose(std::int64_t amount, const ChipSet& chipSet, std::vector<std::int32_t>& out,
                                  std::size_t limit) {
    out.clear();
    for (auto chip = chipSet.rbegin(); chip != chipSet.rend() && out.size() < limit; ++chip) {
        // A chip of 0 would never lower the amount, hence the sign test.
        while (*chip > 0 && amount >= *chip && out.size() < limit) {
            out.push_back(*chip);
            amount -= *chip;
        }
    }
}

std::vector<std::int32_t> ChipDecomposition::decompose(std::int64_t amount, const ChipSet& chipSet,
                                                       std::size_t limit) {
    std::vector<std::int32_t> chips;
    decompose(amount, chipSet, chips, limit);
    return chips;
}

std::int64_t ChipDecomposition::count(std::int64_t amount, const ChipSet& chipSet) noexcept {
    std::int64_t chips = 0;
    for (auto chip = chipSet.rbegin(); chip != chipSet.rend(); ++chip) {
        if (*chip > 0 && amount >= *chip) {
            // With chips 5, 25 and 100, 290 gives 2 + 3 + 3 = 8.
            chips += amount / *chip;
            amount %= *chip;
        }
    }
    return chips;
}

}  // namespace brx::corvid::games::components::chips
