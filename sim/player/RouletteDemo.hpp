#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/StageDemo.hpp"

namespace sim::player {

// Rounds of roulette played as a person would, on what the table shows: the tutorial closed, then
// each round a chip tapped onto a spot, the spot cleared by a held press, a chip tapped on again,
// Spin, the ball's run watched until it lands and the round has settled, and Rebet. The spots are
// found in the felt's own layout by their ids, and tapped where the felt shows them. After each spin
// it logs the number, the balance the table holds and the one the console shows.
class RouletteDemo : public StageDemo {
public:
    // The names of what the demo taps and looks at.
    static constexpr std::string_view TUTORIAL_CLOSE = "RouletteTutorialClose";
    static constexpr std::string_view SPIN = "SpinButton";
    static constexpr std::string_view REBET = "RebetButton";
    static constexpr std::string_view BALANCE = "Balance";
    static constexpr std::string_view HISTORY = "HistoryDisplay";
    // The spots bet, one a round in turn, by their ids in the felt's layout.
    static constexpr std::array<std::string_view, 4> SPOTS = {"single_17", "redBlack_red", "dozen_2",
                                                              "single_0"};
    // Held longer than the felt's 750 ms, as a finger that means it.
    static constexpr double HOLD_MS = 1000;

    RouletteDemo(PlayerHost& player, Watch watch, Frame frame = {})
        : StageDemo(player, std::move(watch), std::move(frame)) {}

    void play(int rounds) override;

    // The rect of the spot of that id in the felt's layout, on the stage where the felt layer shows it
    // now. None before the felt is set up or for an unknown id.
    static std::optional<platform::display::Rectangle> spotBounds(std::string_view id);
    // Where a finger taps that spot: the middle of its rect.
    static std::optional<platform::display::Point> spotPoint(std::string_view id);
    // The stake the round's bets hold on the felt now, in minor units.
    static std::int64_t staked();

private:
    // Where the spot is tapped; a std::runtime_error when the felt shows none of that id.
    platform::display::Point spotAt(std::string_view spot);
    void bet(std::string_view spot, std::string_view step);
    void clear(std::string_view spot);
    void spin(int round);
    // The console's balance text.
    std::string shownBalance();
};

}  // namespace sim::player
