#pragma once

#include <functional>

#include "sim/host/LocalHost.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/Scenario.hpp"
#include "sim/scenario/ScenarioOutcome.hpp"

namespace sim::scenario {

// Runs a scenario in a fresh local host: starts its module, lets the loop settle, then plays each
// step and lets the loop settle again. The process's clock, tweens, broker and framework holders are
// reset before and after, so runs do not see each other.
//
// The trace is the host's log in order, with a "step: ..." line before each step's effects and,
// with `publications`, a "publish: PUBLISHER/SERVICE" line for each broker publication where it
// happened. An exception out of the module ends the run with an "error: ..." line.
class ScenarioRunner {
public:
    // Looks at the run's host (the player takes screenshots): before the module starts, and after
    // the start and each step have settled (no step for the start).
    struct Watch {
        std::function<void(host::LocalHost&)> beforeStart;
        std::function<void(host::LocalHost&, const ScenarioStep*)> settled;
    };

    explicit ScenarioRunner(const ModuleCatalogue& modules) : modules_(modules) {}

    ScenarioOutcome run(const Scenario& scenario, bool publications = false, const Watch& watch = {}) const;

private:
    const ModuleCatalogue& modules_;
};

}  // namespace sim::scenario
