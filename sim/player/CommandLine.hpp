#pragma once

#include <string_view>
#include <vector>

#include "sim/player/PlayerOptions.hpp"

namespace sim::player {

// The player's command line. Options take their value as the next argument or after '='
// ("--seed 7", "--seed=7"). Anything else is a UsageError naming the argument: an unknown option,
// a missing or malformed value, an option given twice, or options that make no sense together
// (--frames, --screenshot or --scenario without --headless; --headless with neither frames nor a
// scenario).
class CommandLine {
public:
    static PlayerOptions parse(const std::vector<std::string_view>& arguments);
    static PlayerOptions parse(int argc, const char* const* argv);

    static const char* usage();
};

}  // namespace sim::player
