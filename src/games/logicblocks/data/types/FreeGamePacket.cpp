/*
 * Builds an offer's text key and its default bet, expanding a line count into a list of line
 * numbers.
 */
#include "games/logicblocks/data/types/FreeGamePacket.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace brx::corvid::games::logicblocks::data::types {

std::string FreeGamePacket::uniqueId() const {
    return std::to_string(values_.offerID) + "-" + std::to_string(values_.instanceID);
}

void FreeGamePacket::addDefaultBet(std::int32_t coins, std::int32_t lineCount, std::int32_t chipSize,
                                   std::int32_t sideBet) {
    // Checked before anything is allocated or stored, so a refused bet leaves an earlier one in
    // place.
    if (lineCount > MAX_LINES) {
        throw std::invalid_argument("Free game " + uniqueId() + ": a default bet of " +
                                    std::to_string(lineCount) + " lines is more than " +
                                    std::to_string(MAX_LINES));
    }
    const std::int32_t count = std::max(lineCount, 0);
    std::vector<std::int32_t> lines(static_cast<std::size_t>(count));
    std::iota(lines.begin(), lines.end(), 0);
    defaultBet_.emplace(static_cast<std::uint32_t>(coins), std::move(lines), chipSize, sideBet);
    activeLines_ = count;
}

}  // namespace brx::corvid::games::logicblocks::data::types
