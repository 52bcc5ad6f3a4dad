#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "sim/player/PlayerStores.hpp"
#include "sim/player/HostLogFollower.hpp"
#include "sim/player/PlayerGame.hpp"
#include "sim/player/PlayerHost.hpp"
#include "platform/log/Logger.hpp"
#include "sim/player/PlayerOptions.hpp"

namespace sim::player {

// The player without a window: a game run for a number of frames, or a scenario played, with the
// stage written as PNG. Exit statuses as the scenario runner's: 0 passed, 1 a scenario that cannot
// be read, 2 host faults or violations or a module that threw.
class HeadlessPlayer {
public:
    explicit HeadlessPlayer(const platform::log::Logger& log) : log_(log) {}

    // Starts the game, runs options.frames frames, writes options.screenshot when given, stops.
    int runFrames(const PlayerGame& game, PlayerStores stores, const PlayerOptions& options);
    // Plays options.rounds rounds of the game's demo on a fresh table in memory (the player's own
    // balance is not touched); the game has one. With options.screenshot FILE.png, the stage after the start and after
    // each step is written as FILE-00-start.png, FILE-01-bet.png, ... and the last as FILE.
    int runDemo(const PlayerGame& game, const PlayerOptions& options);
    // Plays options.scenario on the reference stage. With options.screenshot FILE.png, the stage after
    // the start and after each step is written as FILE-00.png, FILE-01.png, ... and the last as FILE.
    int runScenario(const PlayerOptions& options);

    // FILE-NN.png for FILE.png; with a step, FILE-NN-step.png (spaces as dashes).
    static std::filesystem::path numbered(const std::filesystem::path& file, int number, std::string_view step = {});

private:
    // The log's last lines passed on; 2 when the run threw or the host saw faults or violations.
    int outcome(PlayerHost& player, HostLogFollower& follower, bool threw);
    void write(const platform::display::Stage& stage, double scale, const std::filesystem::path& file);

    const platform::log::Logger& log_;
};

}  // namespace sim::player
