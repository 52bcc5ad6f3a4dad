#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/logicblocks/data/types/CurrentGamePacket.hpp"
#include "games/logicblocks/data/types/DefaultBetPacket.hpp"
#include "games/logicblocks/data/types/FreeGamePacket.hpp"

namespace brx::corvid::games::logicblocks::data::types {

// The free-game offers of one answer: a list of fixed length, filled by position, the offer the
// player is in and the last real-money wager.
class FreeGamesPacket {
public:
    explicit FreeGamesPacket(std::size_t count) : freeGames_(count) {}

    std::size_t numberOf() const noexcept { return freeGames_.size(); }
    // An entry stays empty until addFreeGame fills it.
    const std::vector<std::optional<FreeGamePacket>>& freeGames() const noexcept { return freeGames_; }
    // The filled entry at `index`; out of range or unfilled is an error.
    FreeGamePacket& freeGame(std::size_t index);
    const FreeGamePacket& freeGame(std::size_t index) const;

    const std::optional<CurrentGamePacket>& currentGame() const noexcept { return currentGame_; }
    void setCurrentGame(std::optional<CurrentGamePacket> game) { currentGame_ = std::move(game); }
    const std::optional<DefaultBetPacket>& lastRealWager() const noexcept { return lastRealWager_; }

    FreeGamePacket& addFreeGame(std::size_t index, FreeGamePacket::Values values);
    void addCurrentGame(std::int32_t offerID, std::int32_t instanceID, std::int32_t sumWinnings,
                        std::int32_t gamesRemaining, std::int32_t gamesPlayed);
    void addLastRealWager(std::int32_t coins, std::vector<std::int32_t> lines, std::int32_t chipSize,
                          std::int32_t sideBet);

private:
    void checkIndex(std::size_t index) const;

    std::vector<std::optional<FreeGamePacket>> freeGames_;
    std::optional<CurrentGamePacket> currentGame_;
    std::optional<DefaultBetPacket> lastRealWager_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
