// What the roulette's felt costs: one column redrawn after a pile changed (the worst column within the
// table's limits, and one of seven overlapping towers beyond them), all 157 piles drawn in one pass, the pile
// cache built at start, and a full repaint of the felt (its vector art drawn at twice its size and every pile
// over it), beside render_bench's felt figures. A stage frame in which one pile changed is set beside a copy
// of that column's pixels. Each is printed at the end as a ratio to its baseline from the same run.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "MedianRun.hpp"
#include "games/roulette/rendering/ChipPileGroup.hpp"
#include "games/roulette/rendering/ChipPileRenderCache.hpp"
#include "games/roulette/rendering/FeltCanvas.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/render/StageRenderer.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"

namespace {

using brx::corvid::games::components::chips::ChipImages;
using brx::corvid::games::components::chips::ChipSet;
using brx::corvid::games::roulette::rendering::BitmapCanvas;
using brx::corvid::games::roulette::rendering::ChipPileGroup;
using brx::corvid::games::roulette::rendering::ChipPileRenderCache;
using brx::corvid::games::roulette::rendering::FeltCanvas;
using brx::corvid::games::roulette::rendering::IChipPile;
using platform::display::BitmapData;

constexpr int CHIP = 56;
// The column of seven piles whose stakes make every pile reach the next.
constexpr std::size_t WORST_COLUMN = 3;

// The anchors laid out as the felt's: columns 28 units apart, piles at the block rows.
std::string section() {
    static constexpr double rows[] = {41, 89, 134.5, 180, 225.5, 267, 340.15};
    std::string xml = "<chipPileConfig>";
    const auto& layout = FeltCanvas::columnLayout();
    for (std::size_t c = 0; c < layout.size(); ++c) {
        for (std::size_t d = 0; d < layout[c].size(); ++d) {
            const auto [group, spot] = layout[c][d];
            xml += "<chipPile id=\"chipPile_" + std::string(ChipPileGroup::GROUP_NAMES[group]) + "_" +
                   std::to_string(spot) + "\" x=\"" + std::to_string(c == 0 ? 34 : 40.1 + 28.0 * c) +
                   "\" y=\"" + std::to_string(c == 0 ? 134.5 : rows[d]) + "\"/>";
        }
    }
    return xml + "</chipPileConfig>";
}

std::shared_ptr<platform::display::Shape> feltArt() {
    auto felt = platform::display::Shape::create();
    auto& g = felt->graphics();
    g.beginFill(0x0B6B2E);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    g.lineStyle(1.5, 0xF2F2E6);
    for (int k = 0; k < 36; ++k) {
        g.beginFill(k % 2 == 0 ? 0xB01818 : 0x141414);
        g.drawRoundRect(68.1 + 56.0 * (k / 3), 89.0 * (k % 3), 56, 89, 6);
        g.endFill();
    }
    return felt;
}

// Chip art, chip set and cache, and a felt over the vector art.
struct Felt {
    Felt() {
        static constexpr std::uint32_t colours[] = {0xFFE0E0E0, 0xFFD02020, 0xFF2040D0, 0xFF20A040,
                                                    0xFF202020};
        std::size_t k = 0;
        for (const std::int32_t value : *chipSet) {
            auto chip = std::make_shared<BitmapData>(CHIP, CHIP, true, 0);
            for (int y = 0; y < CHIP; ++y) {
                for (int x = 0; x < CHIP; ++x) {
                    if (std::hypot(x - 27.5, y - 27.5) <= 28) {
                        chip->setPixel32(x, y, colours[k % 5]);
                    }
                }
            }
            (*images)[value] = chip;
            ++k;
        }
        cache->create();
        canvas =
            std::make_shared<FeltCanvas>(1600, 960, false, platform::xml::Document::parse(section()).root(),
                                         0, BitmapCanvas::Background::ofVector(feltArt()), false, 2, cache,
                                         platform::display::Rectangle{0, 0, CHIP, CHIP});
    }

    IChipPile& pile(std::size_t group, std::size_t spot) { return canvas->chipPileGroup().pile(group, spot); }

    // Mixed stakes on every pile: from one chip to stacks beyond the cache.
    void stakeEverywhere() {
        int k = 0;
        for (std::size_t g = 0; g < ChipPileGroup::GROUPS; ++g) {
            for (std::size_t s = 0; s < ChipPileGroup::GROUP_SIZES[g]; ++s) {
                pile(g, s).setChipValue(100 * (1 + (k * 37) % 140));
                ++k;
            }
        }
    }

    // The worst column within the table's default limits (a bet of 1000 times each group's multiplier):
    // splits of 2000, squares of 4000, the line of 6000 and the even-money bet of 18000, which is
    // beyond the cache and stacked chip by chip.
    void stakeWorstColumn() {
        static constexpr std::int32_t maxima[] = {18000, 12000, 1000, 2000, 3000, 4000, 4000, 6000, 3000};
        for (const auto& [group, spot] : FeltCanvas::columnLayout()[WORST_COLUMN]) {
            land(pile(group, spot), maxima[group]);
        }
        canvas->render();
    }

    // The same column as seven towers of 22 chips, beyond any limit, each overlapping the next.
    void stakeTowers() {
        for (const auto& [group, spot] : FeltCanvas::columnLayout()[WORST_COLUMN]) {
            land(pile(group, spot), 5000 * 22);
        }
        canvas->render();
    }

    static void land(IChipPile& one, std::int32_t amount) {
        one.enqueueChip(amount);
        one.dequeueChip();
    }

    std::shared_ptr<ChipSet> chipSet = std::make_shared<ChipSet>(ChipSet{100, 500, 1000, 2500, 5000});
    std::shared_ptr<ChipImages> images = std::make_shared<ChipImages>();
    std::shared_ptr<ChipPileRenderCache> cache = std::make_shared<ChipPileRenderCache>(
        80, platform::display::Rectangle{0, 0, CHIP, CHIP}, 2, chipSet, images);
    std::shared_ptr<FeltCanvas> canvas;
};

void installDrawer() {
    if (!platform::display::NodeDrawer::isInstalled()) {
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
    }
}

// One pile of a column emptied and staked again (its outline changed, so the felt under it is
// restored and every pile meeting it drawn again), then the column redrawn.
void restake(benchmark::State& state, Felt& felt, std::size_t depth, std::int32_t low, std::int32_t steps) {
    const auto [group, spot] = FeltCanvas::columnLayout()[WORST_COLUMN][depth];
    auto& changing = felt.pile(group, spot);
    int turn = 0;
    for (auto _ : state) {
        dynamic_cast<brx::corvid::games::roulette::rendering::IGridRenderer&>(changing).clearInvalidate();
        Felt::land(changing, low + 100 * (turn++ % steps));
        felt.canvas->render();
    }
}

// The even-money pile at the foot of the worst column, restaked at its maximum.
void worstColumnRedraw(benchmark::State& state) {
    installDrawer();
    Felt felt;
    felt.stakeWorstColumn();
    restake(state, felt, 6, 17700, 4);
}

// The middle tower of seven, so that the whole strip is restored and all seven stacked again.
void towerColumnRedraw(benchmark::State& state) {
    installDrawer();
    Felt felt;
    felt.stakeTowers();
    restake(state, felt, 3, 5000 * 20, 4);
}

// All 157 piles drawn in one pass over the felt.
void fullGridRedraw(benchmark::State& state) {
    installDrawer();
    Felt felt;
    felt.stakeEverywhere();
    for (auto _ : state) {
        felt.canvas->redrawGrid();
    }
}

// The 80 pile pictures drawn at start.
void cacheBuild(benchmark::State& state) {
    installDrawer();
    Felt felt;
    for (auto _ : state) {
        ChipPileRenderCache cache(80, platform::display::Rectangle{0, 0, CHIP, CHIP}, 2, felt.chipSet,
                                  felt.images);
        cache.create();
        benchmark::DoNotOptimize(cache.bimtapCache().data());
    }
}

// The felt painted afresh: its vector art at twice its size, then every pile.
void fullRepaint(benchmark::State& state) {
    installDrawer();
    Felt felt;
    felt.stakeEverywhere();
    const auto art = feltArt();
    for (auto _ : state) {
        platform::display::NodeDrawer::current().draw(
            *art, *felt.canvas->buffer(), platform::display::Matrix::createBox(2, 2), std::nullopt, true);
        felt.canvas->redrawGrid();
    }
}

// A stage frame of the 1280x800 screen showing the felt at 0.8 in which one pile gained a chip: the
// column redrawn, then the kept frame brought up to date.
void oneChangedPileFrame(benchmark::State& state) {
    installDrawer();
    Felt felt;
    felt.stakeWorstColumn();
    platform::time::Clock clock;
    const auto stage = platform::display::Stage::create(clock);
    stage->setStageSize(1280, 800);
    felt.canvas->setScaleX(0.8);
    felt.canvas->setScaleY(0.8);
    felt.canvas->setSmoothing(true);
    stage->addChild(felt.canvas);
    platform::render::StageRenderer renderer;
    renderer.renderStage(*stage);
    auto& growing = felt.pile(2, 13);
    for (auto _ : state) {
        growing.enqueueChip(100);
        growing.dequeueChip();
        felt.canvas->render();
        benchmark::DoNotOptimize(renderer.renderStage(*stage).size());
        if (growing.chipValue() > 2000) {
            growing.clearChips();
        }
    }
}

// The floor: a column's strip of the felt (a chip wide, the felt's height) copied between bitmaps.
void columnCopy(benchmark::State& state) {
    BitmapData from(1600, 960, false, 0xFF0B6B2E);
    BitmapData to(1600, 960, false, 0xFF000000);
    for (auto _ : state) {
        to.copyPixels(from, {300, 0, CHIP, 960}, {300, 0});
        benchmark::DoNotOptimize(to.data());
    }
}

BENCHMARK(worstColumnRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(towerColumnRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullGridRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(cacheBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneChangedPileFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(columnCopy)->Unit(benchmark::kMicrosecond);

void printRatios(const bench_support::Medians& medians) {
    const auto ratio = [&](const char* name, const char* base, const char* goal) {
        const auto time = medians.find(name);
        const auto floor = medians.find(base);
        if (time == medians.end() || floor == medians.end()) {
            std::printf("  %-20s n/a\n", name);
        } else {
            std::printf("  %-20s %8.2fx %-20s %s\n", name, time->second / floor->second, base, goal);
        }
    };
    std::printf("\nratio of each median to its baseline's:\n");
    ratio("fullRepaint", "worstColumnRedraw", "goal >= 20: how much cheaper the worst column is");
    ratio("fullRepaint", "towerColumnRedraw", "seven towers of 22 chips, beyond any limit");
    ratio("fullGridRedraw", "worstColumnRedraw", "");
    ratio("oneChangedPileFrame", "columnCopy", "goal: close to a copy of the column");
    ratio("cacheBuild", "columnCopy", "");
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 5, false, printRatios);
}
