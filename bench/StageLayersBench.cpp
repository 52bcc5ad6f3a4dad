// Adding N layers to the stage holder and emptying it at stop, for N from 10,000 to 160,000, beside
// the floor: as many sprites pushed onto and popped off a plain vector. Both should grow linearly
// (the complexity lines show the fit).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "games/framework/StageReference.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace {

using brx::corvid::games::framework::StageReference;
using platform::display::Sprite;

std::vector<std::shared_ptr<Sprite>> makeLayers(benchmark::State& state) {
    std::vector<std::shared_ptr<Sprite>> layers;
    for (int i = 0; i < state.range(0); ++i) {
        layers.push_back(Sprite::create());
        layers.back()->setName("layer" + std::to_string(i));
    }
    return layers;
}

void floorVectorPushPop(benchmark::State& state) {
    const auto layers = makeLayers(state);
    for (auto _ : state) {
        std::vector<std::shared_ptr<Sprite>> held;
        for (const auto& layer : layers) {
            held.push_back(layer);
        }
        while (!held.empty()) {
            held.pop_back();
        }
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void stageLayersAddAndKill(benchmark::State& state) {
    platform::time::Clock clock;
    auto stage = platform::display::Stage::create(clock);
    auto container = Sprite::create();
    stage->addChild(container);
    StageReference::setStage(container);
    const auto layers = makeLayers(state);
    for (auto _ : state) {
        for (const auto& layer : layers) {
            StageReference::addChild(layer);
        }
        StageReference::kill();
        benchmark::ClobberMemory();
    }
    StageReference::reset();
    state.SetComplexityN(state.range(0));
}

BENCHMARK(floorVectorPushPop)->RangeMultiplier(4)->Range(10'000, 160'000)->Complexity(benchmark::oN);
BENCHMARK(stageLayersAddAndKill)->RangeMultiplier(4)->Range(10'000, 160'000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
