#pragma once

#include <cstddef>

#include "sim/host/HostLog.hpp"
#include "sim/player/PlayerLog.hpp"

namespace sim::player {

// Passes what the host logged since the last look to the player's log: its lines at debug, its
// faults and violations as warnings.
class HostLogFollower {
public:
    void follow(const host::HostLog& from, PlayerLog& to);

private:
    std::size_t entries_ = 0;
    std::size_t faults_ = 0;
    std::size_t violations_ = 0;
};

}  // namespace sim::player
