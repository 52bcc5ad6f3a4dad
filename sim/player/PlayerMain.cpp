// The desktop player: a game in a window, or headless with screenshots.
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "platform/log/Logger.hpp"
#include "sim/player/CommandLine.hpp"
#include "sim/player/DataFolder.hpp"
#include "sim/player/HeadlessPlayer.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/UsageError.hpp"
#include "sim/player/WindowedPlayer.hpp"
#include "platform/render/FontconfigLeaks.hpp"

namespace {

using namespace sim::player;

int play(const PlayerOptions& options, const platform::log::Logger& log) {
    // A headless scenario is handled before the games are looked up, so with one given neither a
    // game name nor a round count is considered here.
    if (options.headless && options.scenario) {
        return HeadlessPlayer(log).runScenario(options);
    }
    const PlayerGames games = PlayerGames::standard();
    const PlayerGame& game = games.find(options.game.empty() ? games.defaultName() : options.game);
    if (options.rounds > 0) {
        if (!game.demo) {
            // Only games that have a demo are named, joined with " or ": two such games a and b
            // read "a or b".
            std::string withDemos;
            for (const std::string& name : games.names()) {
                if (games.find(name).demo) {
                    withDemos += (withDemos.empty() ? "" : " or ") + name;
                }
            }
            // Thrown before any window or store is made; main turns it into exit code 1.
            throw UsageError("--rounds plays the demo of " + withDemos + ", not " + game.name);
        }
        log.info("playing {0} demo rounds of {1}", {std::to_string(options.rounds), game.name});
        if (options.headless) {
            return HeadlessPlayer(log).runDemo(game, options);
        }
        // Demo rounds are played on in-memory stores, so they leave the balance and state kept in
        // the data folder as they were.
        WindowedPlayer player(game, PlayerStores::inMemory(), options, log);
        player.playDemo(options.rounds);
        return 0;
    }
    const auto folder = DataFolder::folder();
    log.info("playing {0}; stores in {1}", {game.name, folder.string()});
    // Throws when another player holds the folder, which main reports with exit code 2.
    PlayerStores stores = PlayerStores::inFolder(folder);
    if (options.headless) {
        return HeadlessPlayer(log).runFrames(game, std::move(stores), options);
    }
    WindowedPlayer player(game, std::move(stores), options, log);
    player.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    PlayerOptions options;
    try {
        options = CommandLine::parse(argc, argv);
    } catch (const UsageError& error) {
        // Written straight to the error stream, since the log level is itself one of the options
        // that failed to parse.
        std::cerr << "player: " << error.what() << '\n' << CommandLine::usage();
        return 1;
    }
    if (options.help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    platform::log::Logger::setLevel(options.log);
    const platform::log::Logger log("player");
    try {
        return play(options, log);
    } catch (const UsageError& error) {
        // The first matching handler wins, so this one stands ahead of the general one to keep bad
        // usage at 1 and failures while running at 2.
        log.error("{0}", {error.what()});
        return 1;
    } catch (const std::exception& error) {
        log.error("{0}", {error.what()});
        return 2;
    }
}
