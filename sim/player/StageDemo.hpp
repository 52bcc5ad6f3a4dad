#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Stage.hpp"
#include "platform/log/Logger.hpp"
#include "sim/player/PlayerHost.hpp"

namespace sim::player {

// What the player's demos share: a game played as a person would, by taps and held presses on what
// its stage shows, with the game's frames run between them for as long as its animations take. Each
// step is written to the "demo" logger and told to the watch, which the headless player uses for its
// screenshots; each frame is told to the frame callback, which the window uses to show it.
class StageDemo {
public:
    // Called after each step with what it was ("bet", "spin", ...).
    using Watch = std::function<void(std::string_view step)>;
    // Called after each of the game's frames (a window shows it there).
    using Frame = std::function<void()>;

    StageDemo(PlayerHost& player, Watch watch, Frame frame = {});
    virtual ~StageDemo() = default;
    StageDemo(const StageDemo&) = delete;
    StageDemo& operator=(const StageDemo&) = delete;

    // Plays `rounds` rounds. A table that does not offer what a round needs is a std::runtime_error
    // naming what was missing.
    virtual void play(int rounds) = 0;

    // The first node named `name` that is shown (it and every container above it visible), depth
    // first; null when none is.
    static std::shared_ptr<platform::display::DisplayObject> findShown(
        platform::display::DisplayObjectContainer& in, std::string_view name);
    // The node's bounds on the stage; an empty rectangle for a node not shown.
    static platform::display::Rectangle boundsOf(platform::display::Stage& stage, std::string_view name);
    // Where a finger would tap the named node on the stage: the middle of what it shows (of its hit
    // area for a button drawn by its hit area alone). None when the node is not shown.
    static std::optional<platform::display::Point> shownPoint(platform::display::Stage& stage,
                                                              std::string_view name);

    // Whether the named node can be tapped.
    bool shown(std::string_view name);
    // Taps it (a std::runtime_error when it is not shown), lets the game's animations play out and
    // tells the step.
    void tap(std::string_view name, std::string_view step);

protected:
    // Where the named node is tapped; none when it cannot be. The middle of what it shows unless a
    // game knows better.
    virtual std::optional<platform::display::Point> pointOf(std::string_view name);

    PlayerHost& player() noexcept { return player_; }
    const platform::log::Logger& log() const noexcept { return log_; }

    // A tap at a stage point, then the game's frames until its animations have played out; the step
    // is told.
    void tapAt(const platform::display::Point& at, std::string_view step);
    // A press held for `ms` while the frames run, released at the same point, then as tapAt.
    void holdAt(const platform::display::Point& at, double ms, std::string_view step);
    // Runs frames for `ms` of the virtual clock, or until the game ends.
    void runFor(double ms);
    // Runs frames until `done` holds, for at most `ms`; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double ms);
    // Logs the step and tells the watch.
    void told(std::string_view step);
    // Lets the game's animations play out after input.
    void runOut();

private:
    PlayerHost& player_;
    Watch watch_;
    Frame frame_;
    platform::log::Logger log_{"demo"};
};

}  // namespace sim::player
