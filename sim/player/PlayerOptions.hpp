#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/log/Level.hpp"

namespace sim::player {

// What the command line asked for, checked.
struct PlayerOptions {
    // Empty: the player's default game.
    std::string game;
    // The table's seed; none: a new table draws one from the system's random source.
    std::optional<std::uint32_t> seed;
    // A new player's balance in minor units; none: the game's own.
    std::optional<std::uint32_t> balance;
    // The window's first size as a multiple of the stage's; in headless runs, of the screenshots.
    double scale = 1.0;
    bool headless = false;
    // Headless: how many frames to run when no scenario is given.
    int frames = 0;
    // Headless: how many rounds of the game's demo to play.
    int rounds = 0;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> scenario;
    platform::log::Level log = platform::log::Level::info;
    bool help = false;
};

}  // namespace sim::player
