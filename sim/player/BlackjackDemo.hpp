#pragma once

#include <optional>
#include <utility>
#include <string_view>

#include "platform/display/Point.hpp"
#include "platform/display/Stage.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/StageDemo.hpp"

namespace sim::player {

// Rounds of blackjack played as a person would, by taps on what the table shows: the tutorial
// closed, a chip put on the bet circle, Deal, insurance refused when offered, Stand; Rebet starts
// each round after the first.
class BlackjackDemo : public StageDemo {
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

    BlackjackDemo(PlayerHost& player, Watch watch, Frame frame = {})
        : StageDemo(player, std::move(watch), std::move(frame)) {}

    // Plays `rounds` rounds.
    void play(int rounds) override;

    // Where a finger would tap the console's button or the named node, on the stage: the middle of
    // what it shows (of its hit area for a button drawn by its hit area alone). None when the button
    // is hidden or the node not shown.
    static std::optional<platform::display::Point> tapPoint(platform::display::Stage& stage, std::string_view name);

protected:
    std::optional<platform::display::Point> pointOf(std::string_view name) override;
};

}  // namespace sim::player
