// The game configuration, read into its sections and handed to their consumers (layers, load
// information, options, formatting, text fields, settings, ...).

#include <cstddef>
#include <cstdint>
#include <string>

#include "MinimalRoad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runMinimalRoad(
        {.files = {{"minimal/config.xml", std::string(reinterpret_cast<const char*>(data), size)}}, .refresh = {}});
    return 0;
}
