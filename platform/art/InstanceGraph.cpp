/*
 * Builds the graph of symbols and their instances once, then answers two questions from it:
 * whether a symbol contains itself, and how much one instance of each builds. Both run a fresh
 * Walk over the same edges. The walk's finishing order lets extents be computed from the innermost
 * symbols outward. A caller has to see cycle() come back empty before using extents(), because a
 * walk that stops at a cycle leaves symbols unfinished.
 */
#include "platform/art/InstanceGraph.hpp"

#include <algorithm>
#include <string_view>

namespace platform::art::detail {

namespace {

using Edges = std::vector<std::vector<std::size_t>>;

const std::vector<ChildModel>* childrenOf(const SymbolModel& symbol) {
    if (const ClipModel* clip = symbol.clip()) {
        return &clip->children;
    }
    const SpriteModel* sprite = symbol.sprite();
    return sprite == nullptr ? nullptr : &sprite->children;
}

// A depth-first walk kept on an explicit stack. Symbols are appended to `done` as they are left,
// so every symbol comes after all the symbols it shows.
class Walk {
public:
    explicit Walk(const Edges& edges) : edges_(edges), state_(edges.size(), State::unseen) {}

    // The positions along a cycle reachable from `start`, or nothing.
    std::vector<std::size_t> cycleFrom(std::size_t start) {
        // Already finished from an earlier start, so it is neither walked nor appended to done_
        // again.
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
            const std::size_t to = edges_[at][next_.back()++];
            // Only a symbol still on the path closes a cycle. One that is done was merely reached
            // by a second route, as when two clips show the same sprite.
            if (state_[to] == State::onPath) {
                return closedAt(to);
            }
            if (state_[to] == State::unseen) {
                enter(to);
            }
        }
        return {};
    }

    const std::vector<std::size_t>& done() const noexcept { return done_; }

private:
    enum class State { unseen, onPath, done };

    void enter(std::size_t at) {
        state_[at] = State::onPath;
        path_.push_back(at);
        next_.push_back(0);
    }

    void leave() {
        state_[path_.back()] = State::done;
        // Appended on leaving, not on entering: if A shows B, B is left first and done_ reads B,
        // A.
        done_.push_back(path_.back());
        path_.pop_back();
        next_.pop_back();
    }

    std::vector<std::size_t> closedAt(std::size_t to) const {
        std::vector<std::size_t> cycle(std::ranges::find(path_, to), path_.end());
        cycle.push_back(to);
        return cycle;
    }

    const Edges& edges_;
    std::vector<State> state_;
    std::vector<std::size_t> path_;
    std::vector<std::size_t> next_;  // per step of the path, the next edge to follow
    std::vector<std::size_t> done_;
};

}  // namespace

// Keeps a reference to the list, which must outlive the graph and stay unchanged, as positions and
// edges index into it. Positions are filled first so that instances may name later symbols; an
// unknown id throws from at().
InstanceGraph::InstanceGraph(const std::vector<SymbolModel>& symbols) : symbols_(symbols), edges_(symbols.size()) {
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        positions_.emplace(symbols[i].id, i);
    }
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (const std::vector<ChildModel>* children = childrenOf(symbols[i])) {
            for (const ChildModel& child : *children) {
                if (child.kind == ChildModel::Kind::instance) {
                    edges_[i].push_back(positions_.at(child.symbolId));
                }
            }
        }
    }
}

std::vector<std::string> InstanceGraph::cycle() const {
    Walk walk(edges_);
    for (std::size_t start = 0; start < symbols_.size(); ++start) {
        if (std::vector<std::size_t> cycle = walk.cycleFrom(start); !cycle.empty()) {
            std::vector<std::string> ids;
            for (std::size_t at : cycle) {
                ids.push_back(symbols_[at].id);
            }
            return ids;
        }
    }
    return {};
}

std::vector<InstanceGraph::Extent> InstanceGraph::extents(std::uint64_t nodeCap) const {
    Walk walk(edges_);
    for (std::size_t start = 0; start < symbols_.size(); ++start) {
        // The returned cycle is ignored; the calls are made only to fill done().
        walk.cycleFrom(start);
    }
    std::vector<Extent> extents(symbols_.size());
    // In this order the extents of all symbols shown by this one are already final. Symbols
    // without a child list keep the default depth and node count of 1.
    for (std::size_t at : walk.done()) {
        if (const std::vector<ChildModel>* children = childrenOf(symbols_[at])) {
            extents[at] = extentOf(*children, extents, nodeCap);
        }
    }
    return extents;
}

// Starts from the container itself, at depth 1 and 1 node. A child that is no instance adds one
// node and no depth. With one such child and an instance of extent depth 2, nodes 4, the result is
// depth 3 and 1 + 1 + 4 = 6 nodes.
InstanceGraph::Extent InstanceGraph::extentOf(const std::vector<ChildModel>& children,
                                              const std::vector<Extent>& extents, std::uint64_t nodeCap) const {
    Extent extent;
    for (const ChildModel& child : children) {
        Extent shown;
        if (child.kind == ChildModel::Kind::instance) {
            shown = extents[positions_.at(child.symbolId)];
        }
        extent.depth = std::max(extent.depth, shown.depth + (child.kind == ChildModel::Kind::instance ? 1 : 0));
        // Clamped at every step, so a sum never exceeds twice nodeCap + 1. With a cap of 10, 8 + 5
        // is stored as 11, which still reads as over the cap.
        extent.nodes = std::min(extent.nodes + shown.nodes, nodeCap + 1);
    }
    return extent;
}

}  // namespace platform::art::detail
