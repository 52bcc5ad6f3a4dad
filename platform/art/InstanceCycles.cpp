/*
 * Looks for a symbol that shows itself, directly or through others, and reports the ids along the
 * loop. Symbol ids are first turned into list positions, giving each symbol a list of edges. One
 * Walk is then started from each symbol in turn and remembers what it has finished, so no edge is
 * followed twice.
 */
#include "platform/art/InstanceCycles.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string_view>

namespace platform::art::detail {

namespace {

using Edges = std::vector<std::vector<std::size_t>>;

// Null for a symbol that is neither a clip nor a sprite; otherwise the pointer is into the symbol
// itself.
const std::vector<ChildModel>* childrenOf(const SymbolModel& symbol) {
    if (const ClipModel* clip = symbol.clip()) {
        return &clip->children;
    }
    const SpriteModel* sprite = symbol.sprite();
    return sprite == nullptr ? nullptr : &sprite->children;
}

// For each symbol, the symbols its instances show, by position in the list.
Edges instanceEdges(const std::vector<SymbolModel>& symbols) {
    // The keys are views of the ids in symbols, which outlive this map. All positions are entered
    // before any edge is made, so an instance may name a later symbol.
    std::map<std::string_view, std::size_t> positions;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        positions.emplace(symbols[i].id, i);
    }
    Edges edges(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::vector<ChildModel>* children = childrenOf(symbols[i]);
        if (children == nullptr) {
            continue;
        }
        for (const ChildModel& child : *children) {
            if (child.kind == ChildModel::Kind::instance) {
                // An id that is not in the list makes at() throw std::out_of_range.
                edges[i].push_back(positions.at(child.symbolId));
            }
        }
    }
    return edges;
}

// A depth-first walk kept on an explicit stack, so that a long chain of symbols cannot exhaust
// the call stack.
class Walk {
public:
    explicit Walk(const Edges& edges) : edges_(edges), state_(edges.size(), State::unseen) {}

    // The positions along a cycle reachable from `start`, or nothing.
    std::vector<std::size_t> cycleFrom(std::size_t start) {
        // An earlier start has already finished this symbol and everything reachable from it
        // without meeting a cycle.
        if (state_[start] != State::unseen) {
            return {};
        }
        enter(start);
        while (!path_.empty()) {
            const std::size_t at = path_.back();
            if (next_.back() == edges_[at].size()) {
                leave();
                continue;
            }
            // The index is advanced before entering the target, so the walk resumes at the
            // following edge when it comes back.
            const std::size_t to = edges_[at][next_.back()++];
            if (state_[to] == State::onPath) {
                return closedAt(to);
            }
            if (state_[to] == State::unseen) {
                enter(to);
            }
        }
        return {};
    }

private:
    enum class State { unseen, onPath, done };

    void enter(std::size_t at) {
        state_[at] = State::onPath;
        path_.push_back(at);
        next_.push_back(0);
    }

    void leave() {
        state_[path_.back()] = State::done;
        path_.pop_back();
        next_.pop_back();
    }

    // The cycle starts where the path first met the target: with path 0, 1, 2 and an edge back to
    // 1, the result is 1, 2, 1. Position 0 only leads to the cycle and is left out.
    std::vector<std::size_t> closedAt(std::size_t to) const {
        std::vector<std::size_t> cycle(std::ranges::find(path_, to), path_.end());
        cycle.push_back(to);
        return cycle;
    }

    const Edges& edges_;
    std::vector<State> state_;
    std::vector<std::size_t> path_;
    std::vector<std::size_t> next_;  // per step of the path, the next edge to follow
};

}  // namespace

std::vector<std::string> InstanceCycles::find(const std::vector<SymbolModel>& symbols) {
    const Edges edges = instanceEdges(symbols);
    Walk walk(edges);
    // Each symbol is tried, since a cycle need not be reachable from the first one.
    for (std::size_t start = 0; start < symbols.size(); ++start) {
        if (std::vector<std::size_t> cycle = walk.cycleFrom(start); !cycle.empty()) {
            std::vector<std::string> ids;
            for (std::size_t at : cycle) {
                ids.push_back(symbols[at].id);
            }
            return ids;
        }
    }
    return {};
}

}  // namespace platform::art::detail
