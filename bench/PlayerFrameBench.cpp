// One frame of the desktop player: the game's logic for a frame, the kept frame brought up to date,
// and the redrawn rectangles uploaded into the window's streaming texture. Measured on the blackjack
// table over the frames of deals, on the frame each deal's cards appear in alone, on the frame after
// a tap on the bare felt and while the table stands still, and on the roulette while the wheel turns
// and the ball runs, each beside a memcpy of a 1280 x 800 frame; and the blackjack table's first full
// frame beside the same frame with its covered layers hidden.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "MedianRun.hpp"
#include "games/framework/StageReference.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/render/PngWriter.hpp"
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

// What the windowed player does each frame: the game's frame, the kept frame brought up to date and
// the redrawn rectangles uploaded into the window's texture.
struct Screen {
    sim::player::PlayerWindow window{"bench", WIDTH, HEIGHT, WIDTH, HEIGHT};
    platform::render::StageRenderer renderer{sim::player::RenderLayer::textPainter()};
    std::size_t uploaded = 0;

    void frame(PlayerHost& player) {
        player.frame();
        const auto& changed = renderer.renderStage(player.stage(), sim::player::StageFrame::BACKGROUND);
        window.upload(renderer.frame(), changed);
        uploaded += changed.size();
    }
};

// The player's parts, as the windowed player has them, on a seeded table with the first bet placed.
struct Table {
    const sim::player::PlayerGames games = sim::player::PlayerGames::standard();
    // A balance that thousands of deals do not use up, so that every repetition deals.
    PlayerHost player{games.find("blackjack"), sim::player::PlayerStores::inMemory(), 4, 2'000'000'000};
    Screen screen;
    BlackjackDemo demo{player, {}};

    Table() {
        player.start();
        demo.tap(BlackjackDemo::TUTORIAL_CLOSE, "tutorial closed");
        demo.tap(BlackjackDemo::BET_AREA, "bet");
        frame();
    }

    void frame() { screen.frame(player); }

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

// The roulette with a chip on the felt and Spin tapped, the wheel faded in: its frames turn the wheel
// and run the ball round its waiting circle, the answer's run still to come.
struct Wheel {
    static constexpr std::string_view SPIN = "SpinButton";
    static constexpr std::string_view REBET = "RebetButton";
    // The wheel fades in over a second; the ball's waiting loops run on for more than four after it.
    static constexpr int FADE_FRAMES = 70;

    const sim::player::PlayerGames games = sim::player::PlayerGames::standard();
    PlayerHost player{games.find("roulette"), sim::player::PlayerStores::inMemory(), 5, 2'000'000'000};
    Screen screen;

    Wheel() {
        player.start();
        if (!framesUntil("Selector", 600)) {
            throw std::runtime_error("the roulette table never answered");
        }
        if (shown("RouletteTutorialClose")) {
            tap("RouletteTutorialClose");
        }
        // The felt fitted to the stage holds a spot at its middle.
        const auto felt = brx::corvid::games::framework::StageReference::getLevel("FeltLayer");
        if (!felt) {
            throw std::runtime_error("no felt layer");
        }
        const auto box = felt->getBounds(&player.stage());
        tapAt({box.x + box.width / 2, box.y + box.height / 2});
        if (!shown(SPIN)) {
            throw std::runtime_error("a chip on the felt offers no Spin");
        }
    }

    // Spins the chips on the felt, after the last round has played out if one was spun.
    void spin() {
        if (!shown(SPIN)) {
            if (!framesUntil(REBET, 3600)) {
                throw std::runtime_error("the last spin never ended");
            }
            tap(REBET);
        }
        tap(SPIN);
        for (int i = 0; i < FADE_FRAMES; ++i) {
            frame();
        }
    }

    void frame() { screen.frame(player); }

    bool shown(std::string_view name) { return BlackjackDemo::tapPoint(player.stage(), name).has_value(); }

    bool framesUntil(std::string_view name, int most) {
        for (int i = 0; i < most && !shown(name); ++i) {
            frame();
        }
        return shown(name);
    }

    void tapAt(platform::display::Point at) {
        platform::display::InputInjector(player.input()).tap(at);
        player.settle();
        frame();
    }

    void tap(std::string_view name) {
        const auto at = BlackjackDemo::tapPoint(player.stage(), name);
        if (!at) {
            throw std::runtime_error(std::string(name) + " is not shown");
        }
        tapAt(*at);
    }
};

// One game in the player at a time, as the player holds one: asking for the other ends this one.
std::optional<Table> blackjack;
std::optional<Wheel> roulette;

Table& table() {
    roulette.reset();
    if (!blackjack) {
        blackjack.emplace();
    }
    return *blackjack;
}

Wheel& wheel() {
    blackjack.reset();
    if (!roulette) {
        roulette.emplace();
    }
    return *roulette;
}

// Frames of deals: every DEAL_FRAMES frames the round is ended and the next dealt, untimed.
void dealingFrame(benchmark::State& state) {
    Table& t = table();
    int since = DEAL_FRAMES;
    t.screen.uploaded = 0;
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
        benchmark::Counter(static_cast<double>(t.screen.uploaded), benchmark::Counter::kAvgIterations);
}

// Only the first frame after each deal's answer, where the cards, scores and buttons change.
void dealtFrame(benchmark::State& state) {
    Table& t = table();
    t.screen.uploaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.startDeal();
        state.ResumeTiming();
        t.frame();
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(t.screen.uploaded), benchmark::Counter::kAvgIterations);
}

// Frames of a table where nothing moves: the round played out.
void stillFrame(benchmark::State& state) {
    Table& t = table();
    t.endRound();
    for (int frame = 0; frame < 96; ++frame) {
        t.frame();
    }
    t.screen.uploaded = 0;
    for (auto _ : state) {
        t.frame();
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(t.screen.uploaded), benchmark::Counter::kAvgIterations);
}

// The frame after a tap on the bare felt, which changes nothing a player sees.
void feltTapFrame(benchmark::State& state) {
    Table& t = table();
    t.endRound();
    t.frame();
    t.screen.uploaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::display::InputInjector(t.player.input()).tap(FELT_POINT);
        t.player.settle();
        state.ResumeTiming();
        t.frame();
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(t.screen.uploaded), benchmark::Counter::kAvgIterations);
}

// Frames of the roulette while the wheel turns and the ball runs; as many as the ball's waiting loops
// outlast, each repetition on a spin of its own.
void spinningFrame(benchmark::State& state) {
    Wheel& w = wheel();
    w.spin();
    w.screen.uploaded = 0;
    for (auto _ : state) {
        w.frame();
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(w.screen.uploaded), benchmark::Counter::kAvgIterations);
    if (const char* look = std::getenv("PP_PLAYER_SPIN_PNG")) {
        // A look at what is measured: the last frame, the wheel turning and the ball on its way.
        platform::render::PngWriter::write(w.screen.renderer.frame(), look);
    }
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
BENCHMARK(spinningFrame)->Unit(benchmark::kMicrosecond)->Iterations(240);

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
    ratio("spinningFrame/iterations:240",
          "(the roulette while the wheel turns and the ball runs; goal: at most 20x)");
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
    const int result = bench_support::runMedians(argc, argv, 5, false, printRatios);
    // Ended before the singletons their games made.
    roulette.reset();
    blackjack.reset();
    return result;
}
