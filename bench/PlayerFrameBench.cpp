// One frame of the desktop player on the blackjack table: the game's logic for a frame, the kept
// frame brought up to date, and the redrawn rectangles uploaded into the window's streaming texture.
// Measured over the frames of deals, on the frame each deal's cards appear in alone, on the frame
// after a tap on the bare felt and while the table stands still, each beside a memcpy of a 1280 x 800
// frame; and the table's first full frame beside the same frame with its covered layers hidden.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "MedianRun.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/render/StageRenderer.hpp"
#include "sim/player/BlackjackDemo.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/PlayerWindow.hpp"
#include "sim/player/RenderLayer.hpp"
#include "sim/player/StageFrame.hpp"

namespace {

using sim::player::BlackjackDemo;
using sim::player::PlayerHost;

constexpr int WIDTH = PlayerHost::STAGE_WIDTH;
constexpr int HEIGHT = PlayerHost::STAGE_HEIGHT;
// A deal's cards and scores arrive within this many frames.
constexpr int DEAL_FRAMES = 24;
// Bare felt, away from the cards, chips and buttons.
constexpr platform::display::Point FELT_POINT{250, 400};
// The layer that holds the felt's picture.
constexpr std::string_view FELT_LAYER = "Base";

void copyFrame(benchmark::State& state) {
    const std::vector<std::uint32_t> source(static_cast<std::size_t>(WIDTH) * HEIGHT, 0xFF336699);
    std::vector<std::uint32_t> target(source.size(), 0xFF000000);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}

// The player's parts, as the windowed player has them, on a seeded table with the first bet placed.
struct Table {
    const sim::player::PlayerGames games = sim::player::PlayerGames::standard();
    // A balance that thousands of deals do not use up, so that every repetition deals.
    PlayerHost player{games.find("blackjack"), sim::player::PlayerStores::inMemory(), 4, 2'000'000'000};
    sim::player::PlayerWindow window{"bench", WIDTH, HEIGHT, WIDTH, HEIGHT};
    platform::render::StageRenderer renderer{sim::player::RenderLayer::textPainter()};
    BlackjackDemo demo{player, {}};
    std::size_t uploaded = 0;

    Table() {
        player.start();
        demo.tap(BlackjackDemo::TUTORIAL_CLOSE, "tutorial closed");
        demo.tap(BlackjackDemo::BET_AREA, "bet");
        frame();
    }

    // What the windowed player does each frame.
    void frame() {
        player.frame();
        const auto& changed = renderer.renderStage(player.stage(), sim::player::StageFrame::BACKGROUND);
        window.upload(renderer.frame(), changed);
        uploaded += changed.size();
    }

    // Ends the round in play, if any, and lets it play out.
    void endRound() {
        while (demo.shown(BlackjackDemo::NO_INSURANCE) || demo.shown(BlackjackDemo::STAND)) {
            demo.tap(
                demo.shown(BlackjackDemo::NO_INSURANCE) ? BlackjackDemo::NO_INSURANCE : BlackjackDemo::STAND,
                "end");
        }
    }

    // Ends the round in play, if any, and taps for the next deal without letting it play out.
    void startDeal() {
        endRound();
        if (demo.shown(BlackjackDemo::REBET)) {
            demo.tap(BlackjackDemo::REBET, "rebet");
        }
        const auto deal = BlackjackDemo::tapPoint(player.stage(), BlackjackDemo::DEAL);
        if (!deal) {
            throw std::runtime_error("no deal button");
        }
        platform::display::InputInjector(player.input()).tap(*deal);
        player.settle();
    }
};

Table& table() {
    static Table table;
    return table;
}

// Frames of deals: every DEAL_FRAMES frames the round is ended and the next dealt, untimed.
void dealingFrame(benchmark::State& state) {
    Table& t = table();
    int since = DEAL_FRAMES;
    t.uploaded = 0;
    for (auto _ : state) {
        if (since == DEAL_FRAMES) {
            state.PauseTiming();
            t.startDeal();
            since = 0;
            state.ResumeTiming();
        }
        t.frame();
        ++since;
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(t.uploaded), benchmark::Counter::kAvgIterations);
}

// Only the first frame after each deal's answer, where the cards, scores and buttons change.
void dealtFrame(benchmark::State& state) {
    Table& t = table();
    t.uploaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.startDeal();
        state.ResumeTiming();
        t.frame();
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(t.uploaded), benchmark::Counter::kAvgIterations);
}

// Frames of a table where nothing moves: the round played out.
void stillFrame(benchmark::State& state) {
    Table& t = table();
    t.endRound();
    for (int frame = 0; frame < 96; ++frame) {
        t.frame();
    }
    t.uploaded = 0;
    for (auto _ : state) {
        t.frame();
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(t.uploaded), benchmark::Counter::kAvgIterations);
}

// The frame after a tap on the bare felt, which changes nothing a player sees.
void feltTapFrame(benchmark::State& state) {
    Table& t = table();
    t.endRound();
    t.frame();
    t.uploaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::display::InputInjector(t.player.input()).tap(FELT_POINT);
        t.player.settle();
        state.ResumeTiming();
        t.frame();
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(t.uploaded), benchmark::Counter::kAvgIterations);
}

// The layers below the topmost layer that covers the whole stage with opaque pixels (the felt's).
std::vector<std::shared_ptr<platform::display::DisplayObject>> coveredLayers(
    platform::display::Stage& stage) {
    std::vector<std::shared_ptr<platform::display::DisplayObject>> covered;
    const auto felt = BlackjackDemo::findShown(stage, FELT_LAYER);
    const auto layers = felt ? felt->parent() : nullptr;
    if (!layers) {
        throw std::runtime_error("no felt layer");
    }
    for (const auto& layer : layers->children()) {
        if (layer == felt) {
            break;
        }
        covered.push_back(layer);
    }
    return covered;
}

// The table's first, full frame drawn by a renderer that has kept nothing.
void firstFullFrame(benchmark::State& state, bool coveredHidden) {
    Table& t = table();
    t.endRound();
    t.frame();
    const auto covered = coveredLayers(t.player.stage());
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer =
            std::make_unique<platform::render::StageRenderer>(sim::player::RenderLayer::textPainter());
        for (const auto& layer : covered) {
            layer->setVisible(!coveredHidden);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            renderer->renderStage(t.player.stage(), sim::player::StageFrame::BACKGROUND));
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
    for (const auto& layer : covered) {
        layer->setVisible(true);
    }
}

void firstFrame(benchmark::State& state) {
    firstFullFrame(state, false);
}

void firstFrameCoveredHidden(benchmark::State& state) {
    firstFullFrame(state, true);
}

BENCHMARK(copyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(feltTapFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(firstFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(firstFrameCoveredHidden)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(dealingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(dealtFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(stillFrame)->Unit(benchmark::kMicrosecond);

void printRatios(const bench_support::Medians& medians) {
    const auto ratio = [&](const char* name, const char* goal) {
        const auto time = medians.find(name);
        const auto floor = medians.find("copyFrame");
        if (time == medians.end() || floor == medians.end()) {
            std::printf("  %-26s n/a\n", name);
        } else {
            std::printf("  %-26s %8.2fx copyFrame %s\n", name, time->second / floor->second, goal);
        }
    };
    std::printf("\nratio of each median to a memcpy of the 1280x800 frame:\n");
    ratio("dealingFrame", "(logic, render, upload while cards are dealt; goal: at most 4x)");
    ratio("dealtFrame/iterations:200", "(the frame the dealt cards appear in; goal: at most 32x)");
    ratio("feltTapFrame/iterations:200", "(the frame after a tap on the bare felt)");
    ratio("stillFrame", "(goal: a few copies at most)");
    const auto first = medians.find("firstFrame/iterations:20");
    const auto skipped = medians.find("firstFrameCoveredHidden/iterations:20");
    if (first != medians.end() && skipped != medians.end()) {
        std::printf("  %-26s %8.2fx the same frame with its covered layers hidden (goal: at most 1.5x)\n",
                    "firstFrame", first->second / skipped->second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The texture upload needs a window; without a display SDL's offscreen one serves.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return bench_support::runMedians(argc, argv, 5, false, printRatios);
}
