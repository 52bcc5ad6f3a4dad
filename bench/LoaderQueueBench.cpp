// The loader's queue with one file listed N times by each of two views: queue every item, reorder
// once for the first view (as its first announcement does), then take every item off with the test
// whether its block is done. Beside the floor: the same items through a plain deque. A ratio that
// stays the same as N grows tenfold is a queue whose work is linear in its length.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "MedianRun.hpp"
#include "games/components/loader/BlockLoaderQueueManager.hpp"

namespace {

using brx::corvid::games::components::loader::BlockLoaderQueueItem;
using brx::corvid::games::components::loader::BlockLoaderQueueManager;

std::vector<std::shared_ptr<BlockLoaderQueueItem>> makeItems(long count) {
    std::vector<std::shared_ptr<BlockLoaderQueueItem>> items;
    for (long i = 0; i < count; ++i) {
        items.push_back(std::make_shared<BlockLoaderQueueItem>("PRELOAD", "A", "mustHave"));
    }
    for (long i = 0; i < count; ++i) {
        items.push_back(std::make_shared<BlockLoaderQueueItem>("BASEGAME", "B", "mustHave"));
    }
    return items;
}

void floorDeque(benchmark::State& state) {
    const auto items = makeItems(state.range(0));
    for (auto _ : state) {
        std::deque<std::shared_ptr<BlockLoaderQueueItem>> queue(items.begin(), items.end());
        while (!queue.empty()) {
            benchmark::DoNotOptimize(queue.front()->name());
            queue.pop_front();
        }
        benchmark::ClobberMemory();
    }
}

void loaderQueue(benchmark::State& state) {
    const auto items = makeItems(state.range(0));
    const std::vector<std::string> listed(static_cast<std::size_t>(state.range(0)), "A");
    for (auto _ : state) {
        BlockLoaderQueueManager manager;
        for (const auto& item : items) {
            manager.add(item);
        }
        manager.reprioritiseItemsByName(listed, "mustHave");
        manager.reprioritiseItemsByID("PRELOAD");
        while (const auto item = manager.getNextItem()) {
            benchmark::DoNotOptimize(manager.blockHasOtherFiles(*item));
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(floorDeque)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(loaderQueue)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void printRatios(const bench_support::Medians& medians) {
    std::printf("\nratio to the floor (a plain deque of the same items), same N:\n");
    for (const char* count : {"1000", "10000", "100000"}) {
        const auto floor = medians.find("floorDeque/" + std::string(count));
        const auto time = medians.find("loaderQueue/" + std::string(count));
        if (floor == medians.end() || time == medians.end()) {
            std::printf("  N=%-6s n/a\n", count);
        } else {
            std::printf("  N=%-6s %.2fx\n", count, time->second / floor->second);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 5, true, printRatios);
}
