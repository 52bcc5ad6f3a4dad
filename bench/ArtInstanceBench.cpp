// Making one instance of an art clip of N shapes placed on two keyframes, for N from 1,000 to
// 64,000, beside the floor: as many shapes made and added to a sprite by hand. Both should grow
// linearly (the complexity lines show the fit).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

namespace {

std::string clipOfShapes(int count) {
    std::string text = "<artPackage format='1' name='bench'><clip id='C' export='Big' frames='2'>";
    for (int i = 0; i < count; ++i) {
        text += "<shape name='s" + std::to_string(i) + "'/>";
    }
    for (int frame = 1; frame <= 2; ++frame) {
        text += "<frame index='" + std::to_string(frame) + "'>";
        for (int i = 0; i < count; ++i) {
            text += "<place name='s" + std::to_string(i) + "'/>";
        }
        text += "</frame>";
    }
    return text + "</clip></artPackage>";
}

void floorShapesIntoSprite(benchmark::State& state) {
    for (auto _ : state) {
        auto sprite = platform::display::Sprite::create();
        for (int i = 0; i < state.range(0); ++i) {
            auto shape = platform::display::Shape::create();
            shape->setName("s" + std::to_string(i));
            sprite->addChild(shape);
        }
        benchmark::DoNotOptimize(sprite);
    }
    state.SetComplexityN(state.range(0));
}

void clipInstance(benchmark::State& state) {
    platform::art::ClassRegistry classes;
    platform::art::ArtPackage package(
        platform::art::PackageReader::readText(clipOfShapes(static_cast<int>(state.range(0))),
                                               std::filesystem::temp_directory_path()),
        classes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(package.createInstance("Big"));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(floorShapesIntoSprite)->RangeMultiplier(4)->Range(1'000, 64'000)->Complexity(benchmark::oN);
BENCHMARK(clipInstance)->RangeMultiplier(4)->Range(1'000, 64'000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
