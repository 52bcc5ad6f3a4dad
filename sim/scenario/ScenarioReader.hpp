#pragma once

#include <filesystem>

#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/Scenario.hpp"

namespace sim::scenario {

// Reads a scenario file and checks all of it before anything runs: elements, attributes, numbers,
// the module's name, the folder of files and the answer files (which may not leave the scenario's
// folder). Every fault is a ScenarioError "FILE:LINE: what" ("FILE: what" where no line applies).
class ScenarioReader {
public:
    explicit ScenarioReader(const ModuleCatalogue& modules) : modules_(modules) {}

    Scenario read(const std::filesystem::path& file) const;

private:
    const ModuleCatalogue& modules_;
};

}  // namespace sim::scenario
