#pragma once

#include <string>
#include <vector>

#include "platform/art/SymbolModel.hpp"

namespace platform::art::detail {

// Finds a symbol that contains itself through instances, which could never be built.
class InstanceCycles {
public:
    // The ids along the first cycle found, its first id repeated at the end ("A", "B", "A"), or
    // nothing when there is none. Instances must name symbols of the list.
    static std::vector<std::string> find(const std::vector<SymbolModel>& symbols);
};

}  // namespace platform::art::detail
