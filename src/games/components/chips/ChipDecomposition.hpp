#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "games/components/chips/ChipImages.hpp"

namespace brx::corvid::games::components::chips {

// How every pile of both games shows an amount: the chip values from the largest down, each taken
// while the rest is at least its value. The list runs largest first, from the bottom of a pile
// upwards; a rest below the smallest chip is not shown. Chip values of 0 or less are skipped.
class ChipDecomposition {
public:
    ChipDecomposition() = delete;

    // The chips of `amount`, at most `limit` of them (the bottom ones), into `out` (emptied first).
    static void decompose(std::int64_t amount, const ChipSet& chipSet, std::vector<std::int32_t>& out,
                          std::size_t limit = std::numeric_limits<std::size_t>::max());
    static std::vector<std::int32_t> decompose(std::int64_t amount, const ChipSet& chipSet,
                                               std::size_t limit = std::numeric_limits<std::size_t>::max());
    // The length of the whole list, counted without building it.
    static std::int64_t count(std::int64_t amount, const ChipSet& chipSet) noexcept;
};

}  // namespace brx::corvid::games::components::chips
