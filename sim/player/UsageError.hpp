#pragma once

#include <stdexcept>
#include <string>

namespace sim::player {

// A command line the player cannot run: the message says what is wrong, in one line.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sim::player
