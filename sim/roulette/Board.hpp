#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/roulette/Protocol.hpp"

namespace sim::roulette {

// The table's own layout of the 157 spots: the pockets each covers, group after group in the wire's
// order, read off the board (three columns, twelve rows, number = 3 x row + column + 1, the zero
// above them).
class Board {
public:
    using Pockets = std::vector<std::int32_t>;

    static const Board& standard();

    // By wire position, 0 to 156.
    const Pockets& spot(std::size_t position) const { return spots_.at(position); }
    static bool isRed(std::int32_t pocket) noexcept;

private:
    Board();

    std::vector<Pockets> spots_;
};

}  // namespace sim::roulette
