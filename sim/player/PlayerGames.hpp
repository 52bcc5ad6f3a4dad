#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sim/player/PlayerGame.hpp"

namespace sim::player {

// The games the player can run, by name.
class PlayerGames {
public:
    // The game played when none is named, once it is registered.
    static constexpr std::string_view PREFERRED = "blackjack";

    // Every game of the system the player knows.
    static PlayerGames standard();

    // A name given twice, or a game without a module, is a std::invalid_argument.
    void add(PlayerGame game);
    // An unknown name is a UsageError that lists the known ones.
    const PlayerGame& find(std::string_view name) const;
    // PREFERRED when registered, else the first by name.
    std::string defaultName() const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, PlayerGame, std::less<>> games_;
};

}  // namespace sim::player
