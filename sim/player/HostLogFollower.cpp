/*
 * Remembers how many lines of each of the host's three lists were passed on, so repeated calls
 * send a line once.
 */
#include "sim/player/HostLogFollower.hpp"

#include <initializer_list>
#include <string>
#include <vector>

namespace sim::player {

namespace {

using Write = void (platform::log::Logger::*)(std::string_view, std::initializer_list<std::string_view>) const;

void copy(const std::vector<std::string>& lines, std::size_t& seen, const platform::log::Logger& to, Write write,
          std::string_view line) {
    // The host may forget its lines; what follows is new then.
    if (seen > lines.size()) {
        seen = 0;
    }
    for (; seen < lines.size(); ++seen) {
        (to.*write)(line, {lines[seen]});
    }
}

}  // namespace

void HostLogFollower::follow(const host::HostLog& from, const platform::log::Logger& to) {
    using platform::log::Logger;
    copy(from.entries(), entries_, to, &Logger::debug, "host: {0}");
    copy(from.faults(), faults_, to, &Logger::warn, "host fault: {0}");
    copy(from.violations(), violations_, to, &Logger::warn, "host violation: {0}");
}

}  // namespace sim::player
