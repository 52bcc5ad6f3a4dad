/*
 * Fills and reads a list of offers whose length is fixed on construction. Positions are checked on
 * writing and reading, and freeGame also requires that addFreeGame has filled the slot.
 */
#include "games/logicblocks/data/types/FreeGamesPacket.hpp"

#include <stdexcept>
#include <string>

namespace brx::corvid::games::logicblocks::data::types {

void FreeGamesPacket::checkIndex(std::size_t index) const {
    // In a list of 3, indexes 0 to 2 pass and 3 throws; an empty list refuses every index.
    if (index >= freeGames_.size()) {
        throw std::out_of_range("Free game " + std::to_string(index) + " is outside a list of " +
                                std::to_string(freeGames_.size()));
    }
}

FreeGamePacket& FreeGamesPacket::freeGame(std::size_t index) {
    checkIndex(index);
    if (!freeGames_[index]) {
        throw std::logic_error("Free game " + std::to_string(index) + " has not been filled");
    }
    return *freeGames_[index];
}

const FreeGamePacket& FreeGamesPacket::freeGame(std::size_t index) const {
    // The other overload changes nothing itself, so casting const away only shares its checks.
    return const_cast<FreeGamesPacket&>(*this).freeGame(index);
}

FreeGamePacket& FreeGamesPacket::addFreeGame(std::size_t index, FreeGamePacket::Values values) {
    checkIndex(index);
    // Refilling a slot replaces the whole offer, including its rejected flag and default bet.
    return freeGames_[index].emplace(std::move(values));
}

void FreeGamesPacket::addCurrentGame(std::int32_t offerID, std::int32_t instanceID, std::int32_t sumWinnings,
                                     std::int32_t gamesRemaining, std::int32_t gamesPlayed) {
    currentGame_.emplace(static_cast<std::uint32_t>(offerID), static_cast<std::uint32_t>(instanceID),
                         sumWinnings, static_cast<std::uint32_t>(gamesRemaining),
                         static_cast<std::uint32_t>(gamesPlayed));
}

void FreeGamesPacket::addLastRealWager(std::int32_t coins, std::vector<std::int32_t> lines,
                                       std::int32_t chipSize, std::int32_t sideBet) {
    // The lines are taken over as given, whereas FreeGamePacket::addDefaultBet builds them from a
    // count.
    lastRealWager_.emplace(static_cast<std::uint32_t>(coins), std::move(lines), chipSize, sideBet);
}

}  // namespace brx::corvid::games::logicblocks::data::types
