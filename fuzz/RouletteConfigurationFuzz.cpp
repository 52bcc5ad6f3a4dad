// The roulette started on a fuzzed configuration: the split into its sections (felt rects, pile
// anchors, layers and the framework's) and the layers drawn from it.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "RouletteRoad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string config(reinterpret_cast<const char*>(data), size);
    fuzz::runRouletteRoad({.files = {{"roulette/zerowheel_config.xml", std::move(config)}}, .refresh = {}, .spin = {}});
    return 0;
}
