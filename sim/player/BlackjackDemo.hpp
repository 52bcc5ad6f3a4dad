#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "sim/player/PlayerHost.hpp"

namespace sim::player {

// Rounds of blackjack played as a person would, by taps on what the table shows: the tutorial
// closed, a chip put on the bet circle, Deal, insurance refused when offered, Stand; Rebet starts
// each round after the first. Between taps the game's frames run for as long as its animations
// take.
class BlackjackDemo {
public:
    // The names of what the demo taps and looks at.
    static constexpr std::string_view TUTORIAL_CLOSE = "TutorialClose";
    static constexpr std::string_view BET_AREA = "PlaceBetHere";
    static constexpr std::string_view DEAL = "btn_Deal";
    static constexpr std::string_view REBET = "btn_Rebet";
    static constexpr std::string_view STAND = "btn_Stand";
    static constexpr std::string_view NO_INSURANCE = "btn_InsNo";
    static constexpr std::string_view FELT = "Felt";
    static constexpr std::string_view DEALER_CARDS = "DealerCards";
    static constexpr std::string_view PLAYER_CARDS = "PlayerHand1Cards";
    static constexpr std::string_view BALANCE = "balance";

    // Called after each step with what it was ("deal", "stand", ...).
    using Watch = std::function<void(std::string_view step)>;
    // Called after each of the game's frames (a window shows it there).
    using Frame = std::function<void()>;

    BlackjackDemo(PlayerHost& player, Watch watch, Frame frame = {});

    // Plays `rounds` rounds. A table that does not offer what a round needs is a std::runtime_error
    // naming what was missing.
    void play(int rounds);

    // The first node named `name` that is shown (it and every container above it visible), depth
    // first; null when none is.
    static std::shared_ptr<platform::display::DisplayObject> findShown(platform::display::DisplayObjectContainer& in,
                                                                       std::string_view name);
    // The node's bounds on the stage; an empty rectangle for a node not shown.
    static platform::display::Rectangle boundsOf(platform::display::Stage& stage, std::string_view name);
    // Where a finger would tap the console's button or the named node, on the stage: the middle of
    // what it shows (of its hit area for a button drawn by its hit area alone). None when the button
    // is hidden or the node not shown.
    static std::optional<platform::display::Point> tapPoint(platform::display::Stage& stage, std::string_view name);

    // Whether the console's button, or the named node, can be tapped.
    bool shown(std::string_view name);
    // Taps it (a std::runtime_error when it is not shown), lets the game's animations play out and
    // tells the watch of the step.
    void tap(std::string_view name, std::string_view step);

private:
    void runOut();

    PlayerHost& player_;
    Watch watch_;
    Frame frame_;
};

}  // namespace sim::player
