// The base theme and then the brand layer applied to a fresh style manager and unloaded again,
// beside the floor: the same 860 values put into a plain hash map of hash maps by selector key and
// property, and erased again.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

#include "MedianRun.hpp"
#include "branding/branding.hpp"
#include "platform/ui/styles/StyleManager.hpp"
#include "styling/styling.hpp"

namespace {

using platform::ui::styles::StyleManager;
using platform::ui::styles::StyleValue;

void floorPlainHashMap(benchmark::State& state) {
    const auto& tables = {&pocketforge::styling::styling::classTable(),
                          &pocketforge::branding::branding::classTable()};
    for (auto _ : state) {
        std::unordered_map<std::string, std::unordered_map<std::string, StyleValue>> values;
        for (const auto* table : tables) {
            for (const auto& row : *table) {
                // A key met before yields its existing inner map, so brand rows merge into the
                // base rows of the same selector.
                auto& declaration = values[row.key];
                for (const auto& setting : row.settings) {
                    // The brand table comes second, so its value replaces a base value for the
                    // same key and property.
                    declaration[setting.property] = setting.value;
                }
            }
        }
        benchmark::DoNotOptimize(values.size());
        for (const auto* table : tables) {
            for (const auto& row : *table) {
                // Erasing a key drops all its properties at once; a key held by both tables is
                // already gone the second time, and that erase does nothing.
                values.erase(row.key);
            }
        }
        benchmark::ClobberMemory();
    }
}

void applyAndUnloadBothModules(benchmark::State& state) {
    for (auto _ : state) {
        // A new manager for every iteration keeps declarations from one pass out of the next;
        // creating and destroying it is part of the measured time.
        auto manager = std::make_shared<StyleManager>();
        pocketforge::styling::styling base;
        pocketforge::branding::branding brand;
        // The base goes in first and the brand on top, and they are unloaded in the reverse order.
        base.setStyleDeclarations(manager);
        brand.setStyleDeclarations(manager);
        benchmark::DoNotOptimize(manager->declarationCount());
        brand.unload();
        base.unload();
        benchmark::ClobberMemory();
    }
}

BENCHMARK(floorPlainHashMap);
BENCHMARK(applyAndUnloadBothModules);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 9, false, [](const bench_support::Medians& medians) {
        const auto floor = medians.find("floorPlainHashMap");
        const auto styles = medians.find("applyAndUnloadBothModules");
        // Nothing is printed unless both benchmarks ran, since the ratio needs both medians.
        if (floor != medians.end() && styles != medians.end()) {
            // The registrations set no unit, so times are in the default nanoseconds and the
            // division gives microseconds: 250,000 prints as 250.0 us.
            std::printf("\napply and unload of both modules: %.1f us, %.2fx the plain hash map (%.1f us)\n",
                        styles->second / 1000, styles->second / floor->second, floor->second / 1000);
        }
    });
}
