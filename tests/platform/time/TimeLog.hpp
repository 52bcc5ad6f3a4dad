#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/time/Clock.hpp"

namespace time_test {

// Records what ran and at which moment of the clock, so that a test compares whole sequences.
class TimeLog {
public:
    explicit TimeLog(const platform::time::Clock& clock) : clock_(clock) {}

    void add(const std::string& what) {
        std::ostringstream entry;
        entry << what << "@" << clock_.preciseNow();
        entries.push_back(entry.str());
    }

    std::function<void()> recorder(std::string what) {
        return [this, what = std::move(what)] { add(what); };
    }

    std::vector<std::string> entries;

private:
    const platform::time::Clock& clock_;
};

}  // namespace time_test
