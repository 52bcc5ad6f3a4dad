#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform::art::detail {

// The nodes a package has made from its symbols, each with the symbol it came from. Nodes are held
// weakly, so the record never keeps one alive; entries of released nodes are dropped as it grows.
class MadeNodes {
public:
    // Names by which a node counts as an instance of its symbol; views into the package's model.
    struct Origin {
        std::string_view symbolId;
        std::string_view exportName;
        std::string_view className;

        // Empty names match nothing.
        bool matches(std::string_view name) const noexcept {
            return !name.empty() && (name == symbolId || name == exportName || name == className);
        }
    };

    void add(const std::shared_ptr<display::DisplayObject>& node, Origin origin);
    // Null for a node the package did not make.
    const Origin* originOf(const display::DisplayObject& node) const;
    // The nodes still alive, in no particular order.
    std::vector<std::shared_ptr<display::DisplayObject>> live() const;

private:
    void dropReleased();

    std::map<std::weak_ptr<display::DisplayObject>, Origin, std::owner_less<>> origins_;
    std::size_t dropAt_ = 64;
};

}  // namespace platform::art::detail
