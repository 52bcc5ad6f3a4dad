// The server's answer to the first Refresh, read into its sections (verb, player, framework, free
// games, progressive jackpots) and stored for the game.

#include <cstddef>
#include <cstdint>
#include <string>

#include "MinimalRoad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string refresh(reinterpret_cast<const char*>(data), size);
    // Empty would mean the demo's own answer.
    if (refresh.empty()) {
        return 0;
    }
    fuzz::runMinimalRoad({.files = {}, .refresh = std::move(refresh)});
    return 0;
}
