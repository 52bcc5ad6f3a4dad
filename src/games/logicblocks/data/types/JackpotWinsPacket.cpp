/*
 * Fills one slot of the win list and throws for an index past its end, since the list never grows
 * here.
 */
#include "games/logicblocks/data/types/JackpotWinsPacket.hpp"

#include <stdexcept>

namespace brx::corvid::games::logicblocks::data::types {

void JackpotWinsPacket::addWin(std::size_t index, std::int32_t gamePayId, std::int32_t jackpotNumber,
                               std::string jackpotAmount, bool isCurrent) {
    if (index >= jackpotWins_.size()) {
        throw std::out_of_range("Jackpot win " + std::to_string(index) + " is outside a list of " +
                                std::to_string(jackpotWins_.size()));
    }
    // Filling a slot twice is allowed: emplace destroys the earlier win and builds the new one.
    jackpotWins_[index].emplace(gamePayId, jackpotNumber, std::move(jackpotAmount), isCurrent);
}

}  // namespace brx::corvid::games::logicblocks::data::types
