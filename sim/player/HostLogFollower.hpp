#pragma once

#include <cstddef>

#include "sim/host/HostLog.hpp"
#include "platform/log/Logger.hpp"

namespace sim::player {

// Passes what the host logged since the last look to a logger: its lines at debug, its faults and
// violations as warnings.
class HostLogFollower {
public:
    void follow(const host::HostLog& from, const platform::log::Logger& to);

private:
    std::size_t entries_ = 0;
    std::size_t faults_ = 0;
    std::size_t violations_ = 0;
};

}  // namespace sim::player
