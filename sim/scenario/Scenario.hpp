#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Point.hpp"

namespace sim::scenario {

// What a scenario file says, checked: the module to start, what the host serves it and what the
// player does. Paths are resolved already; answers are held as their packets' XML text.

struct Pump {};
struct Tap {
    platform::display::Point at;
};
struct Drag {
    platform::display::Point from;
    platform::display::Point to;
    int moves = 8;
};
struct Key {
    std::uint32_t code = 0;
    std::uint32_t charCode = 0;
};
struct Wait {
    double ms = 0;
};
struct Background {};
struct Foreground {};
struct Stop {};
// Stops the module and starts a new one in a new host on the same storage, as a player coming back.
struct Restart {};
// A press, time passing frame by frame, and a release at the same point: a long press.
struct Hold {
    platform::display::Point at;
    double ms = 0;
};
// A pinch at a point: the factor since its start, between a begin and an end at scale 1.
struct Zoom {
    double factor = 1;
    platform::display::Point at;
};
// A swipe across the stage's middle, which gives only a direction.
struct Swipe {
    enum class Direction { left, right, up, down };
    Direction direction = Direction::left;
};

using StepAction =
    std::variant<Pump, Tap, Drag, Key, Wait, Background, Foreground, Stop, Restart, Hold, Zoom, Swipe>;

struct ScenarioStep {
    StepAction action;
    int line = 0;
    // The element as written, for the trace: "tap x=100 y=200".
    std::string text;
};

struct ScenarioAnswer {
    std::string verb;
    std::string packetXml;
};

// A game's table as the game server, in place of the scripted answers.
struct ScenarioTable {
    enum class Kind { blackjack, roulette };
    Kind kind = Kind::blackjack;
    // None draws one.
    std::optional<std::uint64_t> seed;
};

struct Scenario {
    std::filesystem::path file;
    std::string module;
    // The folder the host serves the module's files from.
    std::filesystem::path files;
    std::string gameSetXml;
    // Minor units.
    std::uint32_t balance = 0;
    // Whether the module is to tell the host it has initialised; a run that differs fails.
    bool initialises = true;
    std::vector<ScenarioAnswer> answers;
    std::optional<ScenarioTable> table;
    std::vector<ScenarioStep> steps;
};

}  // namespace sim::scenario
