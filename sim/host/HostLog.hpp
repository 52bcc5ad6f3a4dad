#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sim::host {

// What the local host saw, in order: every call a module made on it and every event that passed
// between them, one line each ("server.loadFile id=config url=... content=xml"). Tests assert on it;
// the scenario runner prints it.
//
// Two kinds of line are kept apart as well, because each means a test should fail: faults (the host
// could not do what it was asked: a file not served, no scripted answer) and violations (the host
// was made to call into a module after the module had been cleaned up).
class HostLog {
public:
    void add(std::string entry);
    void fault(std::string what);
    void violation(std::string what);

    const std::vector<std::string>& entries() const noexcept { return entries_; }
    std::vector<std::string> entriesStartingWith(std::string_view prefix) const;
    const std::vector<std::string>& faults() const noexcept { return faults_; }
    const std::vector<std::string>& violations() const noexcept { return violations_; }

    // Forgets the entries; faults and violations stay.
    void clearEntries() noexcept { entries_.clear(); }

private:
    std::vector<std::string> entries_;
    std::vector<std::string> faults_;
    std::vector<std::string> violations_;
};

}  // namespace sim::host
