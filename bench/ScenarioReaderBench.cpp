// The scenario reader on a scenario of N taps (10,000, 20,000, 40,000) in a file, beside the floor:
// the same file read and parsed by pugixml alone. A ratio that stays the same as N doubles is a
// reader whose work is linear in its steps.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "MedianRun.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/ScenarioReader.hpp"

namespace {

namespace fs = std::filesystem;

// The file is rewritten under the temp directory at each call, in a folder named after the tap
// count, so the sizes never overwrite one another.
fs::path scenarioOf(long taps) {
    const fs::path folder = fs::temp_directory_path() / ("scenario-bench-" + std::to_string(taps));
    fs::create_directories(folder / "files");
    std::ofstream out(folder / "scenario.xml");
    out << "<scenario module=\"minimal\" files=\"files\">\n  <gameset/>\n  <steps>\n";
    for (long i = 0; i < taps; ++i) {
        // x runs from 0 to 799 and wraps, so tap 800 has x 0 again, while y stays 240.
        out << "    <tap x=\"" << i % 800 << "\" y=\"240\"/>\n";
    }
    out << "  </steps>\n</scenario>\n";
    // The stream is closed as the function returns, which flushes the last buffered steps before
    // the caller opens the file.
    return folder / "scenario.xml";
}

void floorPugixml(benchmark::State& state) {
    const fs::path file = scenarioOf(state.range(0));
    for (auto _ : state) {
        // Opening and reading stay inside the timed loop because the reader is also given a path,
        // not text.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_string(text.str().c_str()));
    }
}

void scenarioReader(benchmark::State& state) {
    const fs::path file = scenarioOf(state.range(0));
    const sim::scenario::ModuleCatalogue& modules = sim::scenario::ModuleCatalogue::standard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sim::scenario::ScenarioReader(modules).read(file));
    }
}

BENCHMARK(floorPugixml)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(scenarioReader)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// The time is printed as ms without conversion, which relies on kMillisecond in both
// registrations.
void printRatios(const bench_support::Medians& medians) {
    std::printf("\nratio to the floor (the same file read and parsed by pugixml), same N:\n");
    // These strings complete the benchmark names, as in "scenarioReader/20000", so they must match
    // the Arg values registered above.
    for (const char* count : {"10000", "20000", "40000"}) {
        const auto floor = medians.find("floorPugixml/" + std::string(count));
        const auto time = medians.find("scenarioReader/" + std::string(count));
        // A benchmark left out of the run, for example by a filter, gives n/a for its row.
        if (floor == medians.end() || time == medians.end()) {
            std::printf("  N=%-6s n/a\n", count);
        } else {
            std::printf("  N=%-6s %.2fx (%.2f ms)\n", count, time->second / floor->second, time->second);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 5, true, printRatios);
}
