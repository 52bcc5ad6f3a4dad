// 1,000 tweens on the x of 1,000 nodes advanced one frame, beside the floor: the same 1,000 nodes
// moved by the same eased step in a plain loop.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Shape.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/tween/ValueProperty.hpp"

namespace {

using platform::display::DisplayObject;
using platform::display::Shape;
using platform::time::Clock;
using platform::tween::TweenEngine;
using platform::tween::ValueProperty;

constexpr int COUNT = 1000;
constexpr double FRAME_MS = 1000.0 / 60;

std::vector<std::shared_ptr<DisplayObject>> makeNodes() {
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    for (int i = 0; i < COUNT; ++i) {
        nodes.push_back(Shape::create());
    }
    return nodes;
}

void floorEasedLoop(benchmark::State& state) {
    auto nodes = makeNodes();
    double elapsed = 0;
    for (auto _ : state) {
        elapsed += FRAME_MS / 1000;
        const double t = elapsed - static_cast<long>(elapsed);
        const double progress = -t * (t - 2);  // quadratic ease-out
        for (auto& node : nodes) {
            node->setX(100 * progress);
        }
        benchmark::ClobberMemory();
    }
}

void thousandTweensOneFrame(benchmark::State& state) {
    Clock clock;
    clock.setFrameRate(60);
    TweenEngine engine(clock);
    auto nodes = makeNodes();
    for (auto& node : nodes) {
        // Forever, so that the set stays the same size however long the run.
        engine.to(node.get(), 1, {ValueProperty::x(node, 100)}, {.repeat = -1});
    }
    for (auto _ : state) {
        clock.advance(FRAME_MS);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(floorEasedLoop);
BENCHMARK(thousandTweensOneFrame);

}  // namespace

BENCHMARK_MAIN();
