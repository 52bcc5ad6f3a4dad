// The game's ruleset file, read into the rules and region overrides.

#include <cstddef>
#include <cstdint>
#include <string>

#include "MinimalRoad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runMinimalRoad(
        {.files = {{"minimal/ruleset.xml", std::string(reinterpret_cast<const char*>(data), size)}}, .refresh = {}});
    return 0;
}
