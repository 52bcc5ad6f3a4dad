#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/art/SymbolModel.hpp"

namespace platform::art::detail {

// Which symbols show which through instances: finds a symbol that contains itself, which could
// never be built, and measures what one instance of each symbol builds. Nothing here recurses, so
// a chain of any length cannot exhaust the call stack.
class InstanceGraph {
public:
    // What one instance builds at most: how deep its instances nest (1 for a symbol showing no
    // instance) and how many display nodes it holds at once, itself included. Counts past
    // `nodeCap` stay at `nodeCap + 1`, so that they never overflow.
    struct Extent {
        std::size_t depth = 1;
        std::uint64_t nodes = 1;
    };

    // Instances must name symbols of the list.
    explicit InstanceGraph(const std::vector<SymbolModel>& symbols);

    // The ids along the first cycle found, its first id repeated at the end ("A", "B", "A"), or
    // nothing when there is none.
    std::vector<std::string> cycle() const;

    // Per symbol, in package order; only for a graph without a cycle.
    std::vector<Extent> extents(std::uint64_t nodeCap) const;
    // What a container holding `children` builds, given the symbols' extents.
    Extent extentOf(const std::vector<ChildModel>& children, const std::vector<Extent>& extents,
                    std::uint64_t nodeCap) const;

private:
    const std::vector<SymbolModel>& symbols_;
    std::map<std::string, std::size_t, std::less<>> positions_;
    std::vector<std::vector<std::size_t>> edges_;  // per symbol, the symbols its instances show
};

}  // namespace platform::art::detail
