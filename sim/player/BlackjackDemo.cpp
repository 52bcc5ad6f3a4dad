/*
 * Plays rounds of blackjack by tapping what the stage shows, picking the next tap from the buttons
 * visible at that moment. A round ends when Deal or Rebet shows again, and the demo throws when
 * that takes too many steps. Names starting with btn_ are looked up through the console publisher,
 * other names on the stage itself.
 */
#include "sim/player/BlackjackDemo.hpp"

#include <stdexcept>
#include <string>

#include "games/framework/Diplomat.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/table/buttons/BlackjackButton.hpp"

namespace sim::player {

namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::tablegames::silverdeal::agents::ConsoleAgent;

// Each round's steps at most: a tutorial, a bet, a deal, insurance, a stand and a rebet.
constexpr int STEPS_PER_ROUND = 8;

}  // namespace

void BlackjackDemo::play(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        runOut();
        if (shown(TUTORIAL_CLOSE)) {
            tap(TUTORIAL_CLOSE, "tutorial closed");
        }
        if (shown(REBET)) {
            tap(REBET, "rebet");
        } else {
            tap(BET_AREA, "bet");
        }
        tap(DEAL, "deal");
        // The test comes before the first step, so a round already over after the deal gets no tap
        // on Stand.
        for (int step = 0; step < STEPS_PER_ROUND && !shown(DEAL) && !shown(REBET); ++step) {
            if (shown(NO_INSURANCE)) {
                tap(NO_INSURANCE, "insurance refused");
            } else {
                tap(STAND, "stand");
            }
        }
        if (!shown(DEAL) && !shown(REBET)) {
            throw std::runtime_error("round " + std::to_string(round + 1) + " did not end");
        }
    }
}

std::optional<platform::display::Point> BlackjackDemo::tapPoint(platform::display::Stage& stage,
                                                                std::string_view name) {
    // A hidden button keeps its node, showing a frame with nothing to tap: the console knows.
    if (name.starts_with("btn_")) {
        // A button counts as hidden until its console is registered and built, so asking early
        // gives no point instead of an error.
        if (!Diplomat::isPublisher(ConsoleAgent::PUBLISHER_NAME)) {
            return std::nullopt;
        }
        const auto console = Diplomat::publisherByName<ConsoleAgent>(ConsoleAgent::PUBLISHER_NAME);
        if (!console || !console->built() || !console->shown(name)) {
            return std::nullopt;
        }
        // Bounds are in stage coordinates: x 100 and width 40 give a tap at x 120.
        const auto bounds = console->button(name)->target()->getBounds(&stage);
        return platform::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    return shownPoint(stage, name);
}

std::optional<platform::display::Point> BlackjackDemo::pointOf(std::string_view name) {
    return tapPoint(player().stage(), name);
}

}  // namespace sim::player
