#include "sim/player/HostLogFollower.hpp"

#include <string>
#include <vector>

namespace sim::player {

namespace {

void copy(const std::vector<std::string>& lines, std::size_t& seen, PlayerLog& to, LogLevel level,
          std::string_view prefix) {
    // The host may forget its lines; what follows is new then.
    if (seen > lines.size()) {
        seen = 0;
    }
    for (; seen < lines.size(); ++seen) {
        to.write(level, std::string(prefix) + lines[seen]);
    }
}

}  // namespace

void HostLogFollower::follow(const host::HostLog& from, PlayerLog& to) {
    copy(from.entries(), entries_, to, LogLevel::debug, "");
    copy(from.faults(), faults_, to, LogLevel::warning, "host fault: ");
    copy(from.violations(), violations_, to, LogLevel::warning, "host violation: ");
}

}  // namespace sim::player
