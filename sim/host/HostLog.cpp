/*
 * Keeps one ordered list of entries and copies of faults and violations in lists of their own,
 * where they stand without the prefix.
 */
#include "sim/host/HostLog.hpp"

#include <utility>

namespace sim::host {

void HostLog::add(std::string entry) {
    entries_.push_back(std::move(entry));
}

void HostLog::fault(std::string what) {
    entries_.push_back("fault: " + what);
    // Moved only after the prefixed entry is built, since the move may empty the text.
    faults_.push_back(std::move(what));
}

void HostLog::violation(std::string what) {
    entries_.push_back("violation: " + what);
    violations_.push_back(std::move(what));
}

std::vector<std::string> HostLog::entriesStartingWith(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : entries_) {
        if (std::string_view(entry).starts_with(prefix)) {
            found.push_back(entry);
        }
    }
    return found;
}

}  // namespace sim::host
