#pragma once

#include <string>
#include <vector>

namespace sim::scenario {

// What a run of a scenario gave: the trace, one line per host call, event, step (and publication,
// when asked for), and the problems that make the run a failure.
struct ScenarioOutcome {
    std::vector<std::string> trace;
    // Host faults ("fault: ..."), violations ("violation: ...") and errors thrown out of a step
    // ("error: ...").
    std::vector<std::string> problems;

    bool passed() const noexcept { return problems.empty(); }
};

}  // namespace sim::scenario
