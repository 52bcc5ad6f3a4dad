/*
 * Runs a game without a window: for a number of frames, through its demo or from a scenario file,
 * with PNG screenshots on request. The first two each build a PlayerHost, pass its log on through
 * a follower and share one verdict at the end. A scenario goes through the scenario runner, whose
 * outcome lists the problems. The status is 0 for a run without trouble, 2 for trouble during it
 * and 1 for a scenario that could not be read.
 */
#include "sim/player/HeadlessPlayer.hpp"

#include <cstdio>
#include <exception>

#include "platform/render/PngWriter.hpp"
#include "sim/player/HostLogFollower.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/RenderLayer.hpp"
#include "sim/player/StageFrame.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/ScenarioError.hpp"
#include "sim/scenario/ScenarioReader.hpp"
#include "sim/scenario/ScenarioRunner.hpp"

namespace sim::player {

int HeadlessPlayer::runFrames(const PlayerGame& game, PlayerStores stores, const PlayerOptions& options) {
    PlayerHost player(game, std::move(stores), options.seed, options.balance);
    HostLogFollower follower;
    bool threw = false;
    try {
        player.start();
        // The game may end before the frames are used up; the screenshot then shows the stage as
        // it was left.
        for (int frame = 0; frame < options.frames && !player.ended(); ++frame) {
            player.frame();
            follower.follow(player.host().log(), log_);
        }
        if (options.screenshot) {
            write(player.stage(), options.scale, *options.screenshot);
        }
        // Stopping is inside the try block, so an exception from it also makes the status 2.
        player.stop();
    } catch (const std::exception& error) {
        log_.error("the game stopped: {0}", {error.what()});
        threw = true;
    }
    return outcome(player, follower, threw);
}

int HeadlessPlayer::runDemo(const PlayerGame& game, const PlayerOptions& options) {
    PlayerHost player(game, PlayerStores::inMemory(), options.seed, options.balance);
    HostLogFollower follower;
    int shot = 0;
    std::filesystem::path last;
    // Each call passes on the new log lines and writes the next numbered picture. `last` keeps the
    // file's name because it contains the step's text, which the number alone would not give back.
    const auto watch = [&](std::string_view step) {
        follower.follow(player.host().log(), log_);
        if (options.screenshot) {
            last = numbered(*options.screenshot, shot++, step);
            write(player.stage(), options.scale, last);
        }
    };
    bool threw = false;
    try {
        player.start();
        watch("start");
        game.demo(player, watch, {}, options.rounds);
        // `last` is set only when a screenshot was asked for, so the option can be read here. The
        // plain file name gets a copy of the final step's picture.
        if (!last.empty()) {
            std::filesystem::copy_file(last, *options.screenshot, std::filesystem::copy_options::overwrite_existing);
        }
        player.stop();
    } catch (const std::exception& error) {
        log_.error("the demo stopped: {0}", {error.what()});
        threw = true;
    }
    return outcome(player, follower, threw);
}

// Follows the log once more for lines written since the last look, for example by stop() or before
// an exception. Without any exception, a fault or violation in the host's log still gives 2.
int HeadlessPlayer::outcome(PlayerHost& player, HostLogFollower& follower, bool threw) {
    follower.follow(player.host().log(), log_);
    const host::HostLog& hostLog = player.host().log();
    return threw || !hostLog.faults().empty() || !hostLog.violations().empty() ? 2 : 0;
}

int HeadlessPlayer::runScenario(const PlayerOptions& options) {
    const scenario::ModuleCatalogue modules = scenario::ModuleCatalogue::standard();
    scenario::Scenario read;
    try {
        read = scenario::ScenarioReader(modules).read(*options.scenario);
    } catch (const scenario::ScenarioError& error) {
        log_.error("{0}", {error.what()});
        return 1;
    }
    const RenderLayer renderLayer;
    int shot = 0;
    scenario::ScenarioRunner::Watch watch{
        .beforeStart =
            [](host::LocalHost& host) {
                // The runner supplies the host here, so the stage gets the player's size before
                // the start, the same size the command line checked the screenshot scale against.
                host.stage()->setStageSize(PlayerHost::STAGE_WIDTH, PlayerHost::STAGE_HEIGHT);
                host.stage()->setFullScreenSize(PlayerHost::STAGE_WIDTH, PlayerHost::STAGE_HEIGHT);
            },
        .settled =
            [&](host::LocalHost& host, const scenario::ScenarioStep*) {
                if (options.screenshot) {
                    write(*host.stage(), options.scale, numbered(*options.screenshot, shot++));
                }
            },
    };
    const scenario::ScenarioOutcome outcome = scenario::ScenarioRunner(modules).run(read, false, watch);
    // `shot` counts the pictures written, so after three the last one is number 2. At 0 there is
    // nothing to copy and the option may be unset.
    if (shot > 0) {
        std::filesystem::copy_file(numbered(*options.screenshot, shot - 1), *options.screenshot,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    for (const std::string& line : outcome.trace) {
        log_.debug("{0}", {line});
    }
    for (const std::string& problem : outcome.problems) {
        log_.warn("{0}", {problem});
    }
    return outcome.problems.empty() ? 0 : 2;
}

// Number 3 and step "tutorial closed" turn shots/run.png into shots/run-03-tutorial-closed.png.
// Two digits are the minimum width, so 100 gives "-100".
std::filesystem::path HeadlessPlayer::numbered(const std::filesystem::path& file, int number, std::string_view step) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%02d", number);
    std::string name = file.stem().string() + suffix;
    if (!step.empty()) {
        name += "-";
        for (const char c : step) {
            name += c == ' ' ? '-' : c;
        }
    }
    std::filesystem::path named = file;
    named.replace_filename(name + file.extension().string());
    return named;
}

void HeadlessPlayer::write(const platform::display::Stage& stage, double scale, const std::filesystem::path& file) {
    StageFrame frame(scale);
    frame.render(stage);
    // A bare name such as run.png has an empty parent path, so there is no folder to make.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    platform::render::PngWriter::write(frame.picture(), file);
    log_.debug("screenshot {0}", {file.string()});
}

}  // namespace sim::player
