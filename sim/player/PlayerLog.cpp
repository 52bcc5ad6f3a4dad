/*
 * Prefixes a message by level and flushes each line, so it is out even if the process dies right
 * after.
 */
#include "sim/player/PlayerLog.hpp"

namespace sim::player {

namespace {

std::string_view prefix(LogLevel level) {
    switch (level) {
        case LogLevel::error:
            return "player: error: ";
        case LogLevel::warning:
            return "player: warning: ";
        case LogLevel::info:
            return "player: ";
        // Leaves for the final return, which also covers values outside the enumerators.
        case LogLevel::debug:
            break;
    }
    return "player: host: ";
}

}  // namespace

void PlayerLog::write(LogLevel level, std::string_view line) {
    if (shows(level)) {
        out_ << prefix(level) << line << '\n' << std::flush;
    }
}

}  // namespace sim::player
