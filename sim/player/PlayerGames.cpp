#include "sim/player/PlayerGames.hpp"

#include <stdexcept>
#include <utility>

#include "sim/host/ScriptedTableServer.hpp"
#include "sim/modules/MinimalGame.hpp"
#include "sim/player/UsageError.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"

namespace sim::player {

namespace {

// The minimal game with its demo scenario's files and its one scripted answer, until the real games
// take its place.
PlayerGame minimalGame() {
    const std::filesystem::path folder = std::filesystem::path(PP_PLAYER_SCENARIOS) / "minimal";
    return {
        .name = std::string(modules::MinimalGame::NAME),
        .module = [] { return scenario::ModuleCatalogue::standard().make(modules::MinimalGame::NAME); },
        .files = folder / "files",
        .gameSetXml = R"(<gameset url="minimal/"><art id="m1" mid="5" cid="6" config="config.xml"/></gameset>)",
        .table =
            [folder](std::uint32_t) {
                auto table = std::make_shared<host::ScriptedTableServer>();
                table->addFile("Refresh", folder / "answers/refresh.xml");
                return table;
            },
        .balance = 1050,
    };
}

}  // namespace

PlayerGames PlayerGames::standard() {
    PlayerGames games;
    games.add(minimalGame());
    return games;
}

void PlayerGames::add(PlayerGame game) {
    if (!game.module || !game.table) {
        throw std::invalid_argument("game " + game.name + " needs a module and a table server");
    }
    const std::string name = game.name;
    if (!games_.try_emplace(name, std::move(game)).second) {
        throw std::invalid_argument("game " + name + " is known already");
    }
}

const PlayerGame& PlayerGames::find(std::string_view name) const {
    const auto found = games_.find(name);
    if (found != games_.end()) {
        return found->second;
    }
    std::string known;
    for (const std::string& each : names()) {
        known += (known.empty() ? "" : ", ") + each;
    }
    throw UsageError("no game named \"" + std::string(name) + "\"; the games are: " + known);
}

std::string PlayerGames::defaultName() const {
    if (games_.contains(PREFERRED)) {
        return std::string(PREFERRED);
    }
    if (games_.empty()) {
        throw std::logic_error("the player knows no games");
    }
    return games_.begin()->first;
}

std::vector<std::string> PlayerGames::names() const {
    std::vector<std::string> names;
    for (const auto& [name, game] : games_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace sim::player
