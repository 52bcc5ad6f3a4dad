// One Profiler enter/exit pair on an entry visited before, beside its floor: one lookup by name in a
// map of the same size and one read of the same clock. Allocations per pair are counted too; after
// the first visit there should be none.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "MedianRun.hpp"
#include "platform/time/Clock.hpp"
#include "utils/Profiler.hpp"

namespace {

std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using brx::corvid::utils::Profiler;
using platform::time::Clock;

constexpr std::string_view kName = "Lobby";

void floorLookupAndClock(benchmark::State& state) {
    std::map<std::string, std::unique_ptr<int>, std::less<>> children;
    children.emplace(std::string(kName), std::make_unique<int>(0));
    std::int64_t sum = 0;
    for (auto _ : state) {
        const auto found = children.find(kName);
        sum += *found->second + Clock::instance().now();
        benchmark::DoNotOptimize(sum);
    }
}

void profilerEnterExit(benchmark::State& state) {
    Profiler::clear();
    Profiler::enabled = true;
    Profiler::enter("PocketParlour");
    Profiler::enter(kName);
    Profiler::exit(kName);
    const std::size_t before = allocations;
    for (auto _ : state) {
        Profiler::enter(kName);
        benchmark::DoNotOptimize(Profiler::exit(kName));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
    Profiler::clear();
}

BENCHMARK(floorLookupAndClock);
BENCHMARK(profilerEnterExit);

void printRatios(const bench_support::Medians& medians) {
    const auto floor = medians.find("floorLookupAndClock");
    const auto pair = medians.find("profilerEnterExit");
    if (floor == medians.end() || pair == medians.end()) {
        return;
    }
    std::printf("\nprofiler enter/exit pair: %.2f ns, %.2fx one map lookup and one clock read (%.2f ns)\n",
                pair->second, pair->second / floor->second, floor->second);
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 9, true, printRatios);
}
