// One frame of the desktop player on the blackjack table: the game's logic for a frame, the kept
// frame brought up to date, and the redrawn rectangles uploaded into the window's streaming texture.
// Measured over the frames of deals, on the frame each deal's cards appear in alone, and while the
// table stands still, each beside a memcpy of a 1280 x 800 frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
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
    PlayerHost player{games.find("blackjack"), sim::player::PlayerStores::inMemory(), 4};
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
            demo.tap(demo.shown(BlackjackDemo::NO_INSURANCE) ? BlackjackDemo::NO_INSURANCE : BlackjackDemo::STAND,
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
    state.counters["rects"] = benchmark::Counter(static_cast<double>(t.uploaded), benchmark::Counter::kAvgIterations);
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
    state.counters["rects"] = benchmark::Counter(static_cast<double>(t.uploaded), benchmark::Counter::kAvgIterations);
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
    state.counters["rects"] = benchmark::Counter(static_cast<double>(t.uploaded), benchmark::Counter::kAvgIterations);
}

BENCHMARK(copyFrame)->Unit(benchmark::kMicrosecond);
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
    ratio("dealingFrame", "(logic, render, upload while cards are dealt)");
    ratio("dealtFrame/iterations:200", "(the frame the dealt cards appear in)");
    ratio("stillFrame", "(goal: a few copies at most)");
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
