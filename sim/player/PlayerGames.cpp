#include "sim/player/PlayerGames.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/catalogue/GameCatalogue.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "sim/modules/MinimalGame.hpp"
#include "sim/player/BlackjackDemo.hpp"
#include "sim/player/RouletteDemo.hpp"
#include "sim/player/UsageError.hpp"
#include "sim/roulette/RouletteTableServer.hpp"
#include "tablegames/silverdeal/silverdeal.hpp"

namespace sim::player {

namespace {

const catalogue::GameEntry& entry(std::string_view name) {
    return catalogue::GameCatalogue::standard().find(name);
}

// The minimal game with its demo scenario's files and its one scripted answer, until the real games
// take its place.
PlayerGame minimalGame() {
    const std::filesystem::path folder = std::filesystem::path(PP_PLAYER_SCENARIOS) / "minimal";
    const auto& game = entry(modules::MinimalGame::NAME);
    return {
        .name = game.name,
        .module = game.module,
        .files = folder / "files",
        .moduleArt = {},
        .gameSetXml = game.gameSetXml,
        .table =
            [folder](std::optional<std::uint32_t>, const PlayerStores&, std::uint32_t startingBalance) {
                auto table = std::make_shared<host::ScriptedTableServer>();
                table->addFile("Refresh", folder / "answers/refresh.xml");
                return PlayerTable{table, startingBalance};
            },
        .balance = game.newPlayerBalance,
        .demo = {},
    };
}

// The game's demo of that kind.
template <class Demo>
void playDemo(PlayerHost& player, const std::function<void(std::string_view)>& step,
              const std::function<void()>& frame, int rounds) {
    Demo(player, step, frame).play(rounds);
}

// Blackjack from its game folder against the blackjack table, which keeps the balance, the shoe and
// an unfinished round in its own store (taking over a table the host's storage kept before): the
// host starts with the balance the table kept.
PlayerGame blackjackGame() {
    const auto& game = entry(brx::corvid::tablegames::silverdeal::silverdeal::NAME);
    return {
        .name = game.name,
        .module = game.module,
        .files = game.gameFolder,
        .moduleArt = {},
        .gameSetXml = game.gameSetXml,
        .table =
            [](std::optional<std::uint32_t> seed, const PlayerStores& stores, std::uint32_t startingBalance) {
                blackjack::BlackjackTableServer::Settings settings;
                // No seed: a new table shuffles from the system's random source, so that every new
                // player gets a shoe of their own.
                if (seed) {
                    settings.seed = *seed;
                }
                settings.startingBalance = startingBalance;
                auto table =
                    std::make_shared<blackjack::BlackjackTableServer>(stores.table, settings, stores.host);
                const std::int64_t kept = table->state().balance;
                const auto balance = static_cast<std::uint32_t>(
                    std::clamp<std::int64_t>(kept, 0, std::numeric_limits<std::uint32_t>::max()));
                return PlayerTable{std::move(table), balance};
            },
        .balance = game.newPlayerBalance,
        .demo = playDemo<BlackjackDemo>,
    };
}

// The roulette from its game folder, its own art in the host's classes, against the roulette table,
// which keeps the balance and the last spin in the player's table store beside the blackjack's.
PlayerGame rouletteGame() {
    const auto& game = entry("roulette");
    return {
        .name = game.name,
        .module = game.module,
        .files = game.gameFolder,
        .moduleArt = game.moduleArt,
        .gameSetXml = game.gameSetXml,
        .table =
            [](std::optional<std::uint32_t> seed, const PlayerStores& stores, std::uint32_t startingBalance) {
                roulette::RouletteTableServer::Settings settings;
                if (seed) {
                    settings.seed = *seed;
                }
                settings.startingBalance = startingBalance;
                auto table = std::make_shared<roulette::RouletteTableServer>(stores.table, settings);
                const auto balance = static_cast<std::uint32_t>(std::clamp<std::int64_t>(
                    table->state().balance, 0, std::numeric_limits<std::uint32_t>::max()));
                return PlayerTable{std::move(table), balance};
            },
        .balance = game.newPlayerBalance,
        .demo = playDemo<RouletteDemo>,
    };
}

}  // namespace

PlayerGames PlayerGames::standard() {
    PlayerGames games;
    games.add(blackjackGame());
    games.add(rouletteGame());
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
