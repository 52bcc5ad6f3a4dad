// The scenario reader: a scenario file beside the demo scenario's files and answers.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/ScenarioError.hpp"
#include "sim/scenario/ScenarioReader.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of its own with a copy of the demo scenario's folder, so that names in the input can
// reach its files and answers.
fs::path workFolder() {
    const fs::path folder = fs::temp_directory_path() / ("pp_scenario_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(fs::path(PP_SOURCE_DIR) / "sim/scenario/scenarios/minimal", folder, fs::copy_options::recursive);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = workFolder();
    static const auto modules = sim::scenario::ModuleCatalogue::standard();
    const fs::path file = folder / "fuzzed.xml";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    try {
        (void)sim::scenario::ScenarioReader(modules).read(file);
    } catch (const sim::scenario::ScenarioError&) {
        // Refused, as a bad scenario should be.
    }
    return 0;
}
