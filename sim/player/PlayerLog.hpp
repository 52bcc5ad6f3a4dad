#pragma once

#include <ostream>
#include <string_view>

#include "sim/player/LogLevel.hpp"

namespace sim::player {

// The player's messages, one line each, written when their level is within the chosen one.
class PlayerLog {
public:
    PlayerLog(std::ostream& out, LogLevel level) : out_(out), level_(level) {}

    bool shows(LogLevel level) const noexcept { return level <= level_; }
    void write(LogLevel level, std::string_view line);
    void error(std::string_view line) { write(LogLevel::error, line); }
    void warning(std::string_view line) { write(LogLevel::warning, line); }
    void info(std::string_view line) { write(LogLevel::info, line); }
    void debug(std::string_view line) { write(LogLevel::debug, line); }

private:
    std::ostream& out_;
    LogLevel level_;
};

}  // namespace sim::player
