// The roulette's server answers read by the module: an input whose verb is "Spin" answers the spin of a
// table set up by a good "Refresh"; any other answers the "Refresh" itself.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "RouletteRoad.hpp"

namespace {

std::string goodRefresh() {
    std::ifstream in(std::filesystem::path(PP_SOURCE_DIR) / "fuzz/seeds/roulette_refresh.xml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string answer(reinterpret_cast<const char*>(data), size);
    if (answer.empty()) {
        return 0;
    }
    static const std::string refresh = goodRefresh();
    if (answer.find("verb=\"Spin\"") != std::string::npos) {
        fuzz::runRouletteRoad({.files = {}, .refresh = refresh, .spin = std::move(answer)});
    } else {
        fuzz::runRouletteRoad({.files = {}, .refresh = std::move(answer), .spin = {}});
    }
    return 0;
}
