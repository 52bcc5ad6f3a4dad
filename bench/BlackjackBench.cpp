// What the blackjack costs: the module started from its local files to initialised (the file chain,
// every art package and the first "Refresh" against the table), of it the art packages read alone
// (and of that their documents parsed and their pictures' files read),
// the first full frame after the start (where the pictures it shows are decoded), and one deal
// presented, from the tap on Deal to the cards on the table and a 1280x800 frame rendered. Each is
// printed at the end as a ratio to a plain memcpy of one 1280x800 frame, measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MedianRun.hpp"
#include "artpackages/ArtPackageClasses.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/render/Rasteriser.hpp"
#include "platform/system/ConfinedFolder.hpp"
#include "platform/system/OpenFolder.hpp"
#include "platform/xml/Document.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/catalogue/GameCatalogue.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/silverdeal.hpp"
#include "tablegames/silverdeal/table/buttons/BlackjackButton.hpp"

namespace {

using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::tablegames::silverdeal::agents::ConsoleAgent;

// Compares two costs of a running game with the cost of copying one frame. Table owns that game:
// its constructor wires storage, table server, host and input together and starts the module, and
// its destructor takes them down again. The benchmarks drive it by tapping console buttons by id,
// and each tap pumps the host before returning, so the next step sees its outcome. Rendering
// installs the text engine and the drawer through static calls, so it has to be created before a
// Table and outlive it. The medians reach printRatios keyed by benchmark function name.
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;

// The module in a local host on a 1280x800 screen, against the blackjack table.
class Table {
public:
    Table() {
        ModuleTeardown::startAfresh();
        auto storage = std::make_shared<sim::host::MemoryStorage>();
        sim::blackjack::BlackjackTableServer::Settings settings;
        settings.seed = 5;
        sim::host::LocalHostSetup setup;
        const auto& entry = sim::catalogue::GameCatalogue::standard().find(
            brx::corvid::tablegames::silverdeal::silverdeal::NAME);
        setup.files = std::make_shared<sim::host::FolderFileSource>(entry.gameFolder);
        setup.table = std::make_shared<sim::blackjack::BlackjackTableServer>(
            std::make_shared<sim::host::MemoryStorage>(), settings);
        setup.storage = storage;
        setup.gameSetXml = entry.gameSetXml;
        host = sim::host::LocalHost::create(std::move(setup));
        host->stage()->setStageSize(WIDTH, HEIGHT);
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        input = std::make_unique<platform::display::InputInjector>(*router);
        game = std::make_shared<brx::corvid::tablegames::silverdeal::silverdeal>();
        brx::corvid::artpackages::registerArtPackageClasses();
        host->startModule(game);
        host->pumpUntilIdle(1000);
        if (!host->status().initialized()) {
            throw std::runtime_error("the blackjack did not start");
        }
    }
    ~Table() {
        input.reset();
        router.reset();
        ModuleTeardown::startAfresh();
        game.reset();
        host.reset();
    }

    // Looks the agent up by name on each call and dereferences the result, so it is for use after
    // the module has started.
    ConsoleAgent& console() const {
        return *brx::corvid::games::framework::Diplomat::publisherByName<ConsoleAgent>(
            ConsoleAgent::PUBLISHER_NAME);
    }
    bool shown(std::string_view id) const { return console().shown(id); }
    // Taps the centre of the button in stage coordinates: one at x 600 and 80 wide is tapped at x
    // 640. The id must name a button the console has.
    void tap(std::string_view id) {
        const auto bounds = console().button(id)->target()->getBounds(host->stage().get());
        input->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        host->pumpUntilIdle(1000);
    }
    // Back to a console that offers Deal: the round played out by standing.
    void readyToDeal() {
        // One button is tapped per pass and the console is asked again. Rebet goes before InsNo,
        // and Stand is the fallback when neither is shown.
        while (!shown("btn_Deal")) {
            tap(shown("btn_Rebet") ? "btn_Rebet" : (shown("btn_InsNo") ? "btn_InsNo" : "btn_Stand"));
        }
    }

    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<brx::corvid::tablegames::silverdeal::silverdeal> game;
    std::unique_ptr<platform::display::InputRouter> router;
    std::unique_ptr<platform::display::InputInjector> input;
};

// Real text and drawing into bitmaps, as the player has them.
struct Rendering {
    // The engine member is initialised before this body runs, so there is an engine to install.
    Rendering() {
        platform::display::TextEngine::install(engine);
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
    }
    ~Rendering() {
        platform::display::NodeDrawer::install(nullptr);
        platform::display::TextEngine::install(nullptr);
    }
    std::shared_ptr<platform::render::PangoTextEngine> engine =
        std::make_shared<platform::render::PangoTextEngine>();
};

// A plain memcpy of one frame: the baseline every figure is a ratio to.
void copyFrame(benchmark::State& state) {
    const std::vector<std::uint32_t> source(static_cast<std::size_t>(WIDTH) * HEIGHT, 0xFF336699);
    std::vector<std::uint32_t> target(source.size(), 0xFF000000);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}

// The game's art packages (the files the start reads), and the pictures they name, relative to the
// packages' folder.
struct ArtFiles {
    ArtFiles() {
        const auto& entry = sim::catalogue::GameCatalogue::standard().find(
            brx::corvid::tablegames::silverdeal::silverdeal::NAME);
        folder = entry.gameFolder / "art";
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = file.path().string();
            if (name.ends_with(".art.xml")) {
                packages.push_back(file.path());
            } else if (name.ends_with(".png")) {
                pictures.push_back(file.path().lexically_relative(folder).string());
            }
        }
    }

    std::filesystem::path folder;
    std::vector<std::filesystem::path> packages;
    std::vector<std::string> pictures;
};

// A phase of the start: every art package of the game read as the loader reads one that arrives
// (its document parsed and checked, each picture's file read and its header checked; no picture
// decoded).
void readArtPackages(benchmark::State& state) {
    const ArtFiles art;
    for (auto _ : state) {
        for (const auto& package : art.packages) {
            benchmark::DoNotOptimize(platform::art::PackageReader::readFile(package));
        }
    }
    state.counters["packages"] = static_cast<double>(art.packages.size());
}

// Of reading the packages: their XML documents parsed and checked alone, from text in memory.
void parseArtDocuments(benchmark::State& state) {
    const ArtFiles art;
    std::vector<std::string> texts;
    for (const auto& package : art.packages) {
        std::ifstream in(package, std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(platform::xml::Document::parse(text));
        }
    }
}

// Of reading the packages: each picture's file opened inside the packages' folder and read whole.
void readArtPictures(benchmark::State& state) {
    const ArtFiles art;
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        const platform::system::OpenFolder folder(platform::system::ConfinedFolder(art.folder, "the art"));
        for (const auto& name : art.pictures) {
            platform::system::ConfinedFile file = folder.open(name);
            bytes.resize(static_cast<std::size_t>(file.size()));
            benchmark::DoNotOptimize(file.read(bytes));
        }
    }
    state.counters["pictures"] = static_cast<double>(art.pictures.size());
}

void moduleStart(benchmark::State& state) {
    const Rendering rendering;
    for (auto _ : state) {
        // Held by pointer so that the destructor can run at reset(), while the clock is paused; a
        // plain local would be torn down on the clock.
        auto table = std::make_unique<Table>();
        benchmark::DoNotOptimize(table->host.get());
        // The teardown is not part of the start.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}

// The first full frame after the start, drawn by a renderer that has kept nothing: the pictures it
// shows are decoded here.
void firstFrame(benchmark::State& state) {
    const Rendering rendering;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>();
        const platform::render::Rasteriser rasteriser(rendering.engine->painter());
        state.ResumeTiming();
        benchmark::DoNotOptimize(rasteriser.renderStage(*table->host->stage()));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}

void dealPresented(benchmark::State& state) {
    const Rendering rendering;
    const platform::render::Rasteriser rasteriser(rendering.engine->painter());
    // Declared last and so destroyed first, while the engine and the rasteriser still exist.
    Table table;
    for (auto _ : state) {
        // Finishing the previous round takes a varying number of taps, so it stays off the clock.
        state.PauseTiming();
        table.readyToDeal();
        state.ResumeTiming();
        table.tap("btn_Deal");
        benchmark::DoNotOptimize(rasteriser.renderStage(*table.host->stage()));
    }
}

BENCHMARK(copyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(readArtPackages)->Unit(benchmark::kMicrosecond);
BENCHMARK(parseArtDocuments)->Unit(benchmark::kMicrosecond);
BENCHMARK(readArtPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(moduleStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstFrame)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(dealPresented)->Unit(benchmark::kMicrosecond);

void printRatios(const bench_support::Medians& medians) {
    std::printf("\nratio to a plain memcpy of one 1280x800 frame:\n");
    const auto base = medians.find("copyFrame");
    const std::pair<const char*, const char*> figures[] = {
        {"readArtPackages", "(of the start: the art packages read, no picture decoded)"},
        {"parseArtDocuments", "(of reading them: their XML documents parsed and checked)"},
        {"readArtPictures", "(of reading them: the pictures' files opened and read)"},
        {"moduleStart", "(start to initialised; goal: at most 100x)"},
        {"firstFrame/iterations:10", "(the first full frame after it, its pictures decoded)"},
        {"dealPresented", "(the tap on Deal to the cards shown and a full frame)"},
    };
    for (const auto& [name, what] : figures) {
        const auto time = medians.find(name);
        if (time == medians.end() || base == medians.end()) {
            std::printf("  %-26s n/a\n", name);
        } else {
            std::printf("  %-26s %6.1fx %s\n", name, time->second / base->second, what);
        }
    }
}

}  // namespace

// Five repetitions each, compared by wall-clock time rather than CPU time.
int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 5, false, printRatios);
}
