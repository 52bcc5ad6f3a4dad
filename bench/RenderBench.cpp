// What a frame of the client costs the rasteriser: the table's felt drawn at twice its size into a
// 1600x960 bitmap, and a whole 1280x800 stage with bitmaps and text. Each is printed at the end as a
// ratio to a plain copy of as many pixels, measured in the same run, so the figures travel between
// machines better than raw times.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "MedianRun.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplacementMapFilter.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/FilterRenderer.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/Rasteriser.hpp"

namespace {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::PixelSnapping;
using platform::display::Point;
using platform::display::Rectangle;
using platform::display::Sprite;
using platform::display::Stage;
using platform::display::TextField;
using platform::render::PangoTextEngine;
using platform::render::Rasteriser;

constexpr int FELT_WIDTH = 1600;
constexpr int FELT_HEIGHT = 960;
constexpr int STAGE_WIDTH = 1280;
constexpr int STAGE_HEIGHT = 800;

// A table's felt in its own 800x480 space: a rounded green cloth, a few hundred lines of weave and
// circles of chip spots, placed by a fixed sequence so that every run draws the same picture.
std::shared_ptr<Sprite> felt() {
    auto sprite = Sprite::create();
    auto& g = sprite->graphics();
    g.beginFill(0x1E6B34);
    g.drawRoundRect(0, 0, 800, 480, 60, 60);
    g.endFill();
    std::uint32_t seed = 12345;
    const auto next = [&seed](double range) {
        seed = seed * 1664525 + 1013904223;
        return range * static_cast<double>(seed >> 8) / static_cast<double>(1 << 24);
    };
    g.lineStyle(1, 0x2A8044, 0.6);
    // One value per statement: a call's arguments are evaluated in an order of the compiler's
    // choosing, and the felt must be the same whichever compiler built the benchmark.
    for (int i = 0; i < 300; ++i) {
        const double fromX = next(800);
        const double fromY = next(480);
        g.moveTo(fromX, fromY);
        const double toX = next(800);
        const double toY = next(480);
        g.lineTo(toX, toY);
    }
    g.lineStyle(2, 0xE8D8A0, 0.8);
    for (int i = 0; i < 200; ++i) {
        g.beginFill(0x145A28, 0.5);
        const double x = next(800);
        const double y = next(480);
        const double radius = 4 + next(20);
        g.drawCircle(x, y, radius);
        g.endFill();
    }
    return sprite;
}

std::shared_ptr<BitmapData> feltBitmap(const Rasteriser& rasteriser) {
    auto data = std::make_shared<BitmapData>(FELT_WIDTH, FELT_HEIGHT, false, 0xFF000000);
    rasteriser.draw(*felt(), *data, Matrix::createBox(2, 2), {}, true);
    return data;
}

// A plain copy of width x height pixels, the floor every figure is divided by.
void copyFloor(benchmark::State& state, int width, int height) {
    const BitmapData source(width, height, false, 0xFF336699);
    BitmapData target(width, height, false, 0xFF000000);
    const Rectangle all{0, 0, static_cast<double>(width), static_cast<double>(height)};
    for (auto _ : state) {
        target.copyPixels(source, all, Point{});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

void copyFelt(benchmark::State& state) {
    copyFloor(state, FELT_WIDTH, FELT_HEIGHT);
}

void copyStage(benchmark::State& state) {
    copyFloor(state, STAGE_WIDTH, STAGE_HEIGHT);
}

constexpr int WINDOW_WIDTH = 185;
constexpr int WINDOW_HEIGHT = 65;

void copyWindow(benchmark::State& state) {
    copyFloor(state, WINDOW_WIDTH, WINDOW_HEIGHT);
}

// The carousel's bend: a red ramp across the window shifts each column sideways.
void displaceWindow(benchmark::State& state) {
    auto map = std::make_shared<BitmapData>(WINDOW_WIDTH, WINDOW_HEIGHT, false, 0xFF000000);
    for (int x = 0; x < WINDOW_WIDTH; ++x) {
        const auto red = static_cast<std::uint32_t>(x * 255 / (WINDOW_WIDTH - 1));
        map->fillRect({static_cast<double>(x), 0, 1, WINDOW_HEIGHT}, 0xFF000000 | (red << 16));
    }
    const platform::display::DisplacementMapFilter bend(
        map, Point{}, platform::display::BitmapDataChannel::red, platform::display::BitmapDataChannel::red,
        70, 0, platform::display::DisplacementMapFilterMode::color);
    BitmapData window(WINDOW_WIDTH, WINDOW_HEIGHT, true, 0xFF336699);
    for (auto _ : state) {
        platform::render::FilterRenderer::apply(window, bend);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * WINDOW_WIDTH * WINDOW_HEIGHT);
}

void drawFelt(benchmark::State& state) {
    const Rasteriser rasteriser;
    const auto sprite = felt();
    BitmapData target(FELT_WIDTH, FELT_HEIGHT, false, 0xFF000000);
    const Matrix twice = Matrix::createBox(2, 2);
    for (auto _ : state) {
        rasteriser.draw(*sprite, target, twice, {}, true);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * FELT_WIDTH * FELT_HEIGHT);
}

void renderStage(benchmark::State& state) {
    const auto engine = std::make_shared<PangoTextEngine>();
    platform::display::TextEngine::install(engine);
    const Rasteriser rasteriser(engine->painter());

    const auto stage = Stage::create();
    stage->setStageSize(STAGE_WIDTH, STAGE_HEIGHT);
    // The table, scaled down to the stage's width.
    auto table = stage->addChild(Bitmap::create(feltBitmap(rasteriser), PixelSnapping::automatic, true));
    table->setScaleX(0.8);
    table->setScaleY(0.8);
    // A wheel, turning.
    auto wheelData = std::make_shared<BitmapData>(370, 370, true, 0);
    auto wheelArt = Sprite::create();
    wheelArt->graphics().beginFill(0x8B1A1A);
    wheelArt->graphics().drawCircle(185, 185, 184);
    wheelArt->graphics().endFill();
    wheelArt->graphics().lineStyle(3, 0xD4AF37);
    for (int spoke = 0; spoke < 37; ++spoke) {
        const double angle = spoke * 2 * std::numbers::pi / 37;
        wheelArt->graphics().moveTo(185, 185);
        wheelArt->graphics().lineTo(185 + 180 * std::cos(angle), 185 + 180 * std::sin(angle));
    }
    rasteriser.draw(*wheelArt, *wheelData, {}, {}, true);
    auto wheel = stage->addChild(Bitmap::create(wheelData, PixelSnapping::automatic, true));
    wheel->setX(900);
    wheel->setY(120);
    wheel->setRotation(17);
    // Labels and balances.
    for (int i = 0; i < 20; ++i) {
        auto label = stage->addChild(TextField::create());
        label->setText("Seat " + std::to_string(i + 1) + "  balance 1,250.00");
        platform::display::TextFormat format;
        format.size = 14 + i % 4 * 2;
        format.color = 0xFFFFFF;
        format.bold = i % 3 == 0;
        label->setTextFormat(format);
        label->setWidth(260);
        label->setHeight(28);
        label->setX(20 + i % 4 * 300);
        label->setY(560 + i / 4 * 44);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rasteriser.renderStage(*stage));
    }
    state.SetItemsProcessed(state.iterations() * STAGE_WIDTH * STAGE_HEIGHT);
    stage->removeChildren();
    platform::display::TextEngine::install(nullptr);
}

BENCHMARK(copyFelt)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawFelt)->Unit(benchmark::kMicrosecond);
BENCHMARK(copyStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(copyWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(displaceWindow)->Unit(benchmark::kMicrosecond);

// Each median as a ratio to a plain copy of as many pixels.
void printRatios(const bench_support::Medians& medians) {
    std::printf("\nratio to a plain copy of as many pixels:\n");
    const auto ratio = [&](const char* name, const char* floor) {
        const auto time = medians.find(name);
        const auto base = medians.find(floor);
        if (time == medians.end() || base == medians.end()) {
            std::printf("  %-14s n/a\n", name);
        } else {
            std::printf("  %-14s %.1fx (%s)\n", name, time->second / base->second, floor);
        }
    };
    ratio("drawFelt", "copyFelt");
    ratio("renderStage", "copyStage");
    ratio("displaceWindow", "copyWindow");
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 5, false, printRatios);
}
