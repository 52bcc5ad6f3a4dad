/*
 * Looks a name up in one growing set and returns a view of the stored copy, so equal names share
 * the same characters.
 */
#include "games/framework/server/InternedName.hpp"

#include <string>
#include <unordered_set>

namespace brx::corvid::games::framework::server {

namespace {

// The transparent hash and comparison let find() take a view without building a string first.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace

std::string_view internName(std::string_view name) {
    // Node-based, so the kept strings never move.
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    auto found = names.find(name);
    if (found == names.end()) {
        found = names.emplace(name).first;
    }
    return *found;
}

}  // namespace brx::corvid::games::framework::server
