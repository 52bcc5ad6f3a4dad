#pragma once

#include <stdexcept>

namespace sim::scenario {

// A scenario file that cannot be read or says something the runner cannot do; the message names the
// file and, where there is one, the line.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sim::scenario
