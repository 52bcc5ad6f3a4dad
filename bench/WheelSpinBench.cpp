// One whole frame of the roulette while the wheel spins and the ball runs round its waiting circle:
// the frame's logic (clock, tweens, the wheel and ball moved), the kept 1280x800 frame brought up to
// date and its dirty rectangles taken, beside a memcpy of the 1280x800 frame. Printed at the end as
// a ratio to the memcpy from the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MedianRun.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/felt/FeltHitArea.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/util/TimeManager.hpp"
#include "games/roulette/wheel/WheelController.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/render/StageRenderer.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"

namespace {

namespace fs = std::filesystem;
namespace roulette = brx::corvid::games::roulette;
using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::StageReference;
using platform::display::BitmapData;
using roulette::logic::RouletteLogic;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;
constexpr int WHEEL = 370;
// The wheel's centre on the 1280 x 800 stage.
constexpr double CENTRE_X = 295 + WHEEL / 2.0;
// With WHEEL at 370 the centre comes to (480, 399). writeArt cuts the background's hole round this
// same point, so moving the wheel moves the hole with it.
constexpr double CENTRE_Y = 214 + WHEEL / 2.0;

// The round logic's services the wheel listens to.
class LogicStandIn : public brx::corvid::games::framework::server::Publisher {
public:
    // Registers under the round logic's own publisher name, so whatever looks that name up finds
    // this publisher.
    LogicStandIn() : Publisher(RouletteLogic::PUBLISHER_NAME) {}
    void defineServices() override {
        // The constructor of SpinningWheel sends on all four, so a service added there has to be
        // listed here too.
        for (const auto service :
             {RouletteLogic::SERVICE_CONFIG_FELT_HIT_AREA, RouletteLogic::SERVICE_LAYERS,
              RouletteLogic::SERVICE_START_SPIN, RouletteLogic::SERVICE_SPIN_PACKET_RECEIVED}) {
            registerService(service);
        }
    }
    template <class Payload>
    void send(std::string_view service, Payload payload) {
        publish(service, std::move(payload));
    }
    void send(std::string_view service) { publish(service); }
};

// Builds the hit-area section as nine groups, 157 rects in all. sizes[g] is the rect count for
// GROUP_ELEMENTS[g], so the two lists must keep the same order.
std::string feltHitArea() {
    static constexpr int sizes[] = {6, 6, 37, 60, 12, 22, 1, 11, 2};
    std::string xml = "<felthitarea>";
    for (std::size_t g = 0; g < 9; ++g) {
        const std::string name(roulette::felt::FeltHitArea::GROUP_ELEMENTS[g]);
        xml += "<" + name + ">";
        // Rects run in 20-pixel columns along a row 40 pixels high for each group. After 36
        // columns x wraps to 0 in the same row: in the group of 37, k = 36 lands on top of k = 0.
        for (int k = 0; k < sizes[g]; ++k) {
            xml += "<rect id=\"r\" x=\"" + std::to_string(20 * (k % 36)) + "\" y=\"" +
                   std::to_string(40 * g) + "\" width=\"20\" height=\"40\"/>";
        }
        xml += "</" + name + ">";
    }
    return xml + "</felthitarea>";
}

// Pictures with detail, so that resampling them is real work: coloured sectors on the inner wheel, a
// background with a hole where the wheel shows.
void writeArt(const fs::path& folder) {
    // Starts fully transparent, so the corners that the circle test skips stay clear.
    BitmapData inner(WHEEL, WHEEL, true, 0);
    for (int y = 0; y < WHEEL; ++y) {
        for (int x = 0; x < WHEEL; ++x) {
            // The half moves the sample to the pixel's middle: x = 0 gives -184.5 and x = 369
            // gives 184.5, so the disc is symmetrical.
            const double dx = x - WHEEL / 2.0 + 0.5;
            const double dy = y - WHEEL / 2.0 + 0.5;
            if (std::hypot(dx, dy) > WHEEL / 2.0) {
                continue;
            }
            // Maps the angle from -pi..pi onto sectors 0 to 36, counted from the left-hand side.
            // For dx = dy = 0.5 the angle is pi/4, which is 0.625 of the turn; times 37 that is
            // 23.125, so sector 23.
            const int sector =
                static_cast<int>((std::atan2(dy, dx) + 3.14159265358979) / (2 * 3.14159265358979) * 37);
            // Sector 0 is green, odd ones red and even ones dark. As 36 is even, it meets the
            // green sector and no two neighbours share a colour.
            inner.setPixel32(x, y, sector == 0 ? 0xFF10A040 : sector % 2 ? 0xFFC01818 : 0xFF181818);
        }
    }
    platform::render::PngWriter::write(inner, folder / "inner.png");
    BitmapData back(WIDTH, HEIGHT, true, 0xFF3A2414);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // The hole's radius is 181, four pixels less than the inner wheel's 185, so the two
            // pictures overlap in a narrow ring and no gap shows between them.
            if (std::hypot(x - CENTRE_X, y - CENTRE_Y) < WHEEL / 2.0 - 4) {
                back.setPixel32(x, y, 0);
            } else if ((x / 8 + y / 8) % 2 == 0) {
                // Lighter squares of a checkerboard with 8-pixel cells: x and y both in 0..7 give
                // an even sum and are painted, while x in 8..15 beside them keeps the base colour.
                back.setPixel32(x, y, 0xFF4A3020);
            }
        }
    }
    platform::render::PngWriter::write(back, folder / "back.png");
    platform::render::PngWriter::write(BitmapData(56, 56, true, 0xFF336699), folder / "chip.png");
    platform::render::PngWriter::write(BitmapData(40, 60, true, 0xFFFFFFFF), folder / "dauber.png");
}

// The manifest for the pictures above. Its file names must match those writeArt uses, since both
// work on the same folder.
std::string package() {
    std::string text = R"(<artPackage format="1" name="zerowheel">)";
    text += R"(<bitmap id="Chip_100" export="Chip_100" file="chip.png"/>)";
    text += R"(<bitmap id="wheelBase_bmp" export="wheelBase_bmp" file="back.png"/>)";
    text += R"(<bitmap id="innerWheel_bmp" export="innerWheel_bmp" file="inner.png"/>)";
    text += R"(<bitmap id="dauber_bmp" export="dauber_bmp" file="dauber.png"/>)";
    text +=
        R"(<sprite id="feltBase" export="feltBase"/><sprite id="felthighlight_sp" export="felthighlight_sp">)";
    // One highlight shape for each spot of the first three bet names, numbered from 0; the counts
    // equal the first three in feltHitArea.
    static constexpr int sizes[] = {6, 6, 37};
    for (std::size_t g = 0; g < 3; ++g) {
        for (int k = 0; k < sizes[g]; ++k) {
            text += "<shape name=\"highlight_" + std::string(roulette::config::BetConfig::BET_NAMES[g]) +
                    "_" + std::to_string(k) + "\"/>";
        }
    }
    return text + "</sprite></artPackage>";
}

// The wheel on a local host's 1280 x 800 stage, faded in and turning, the ball on its waiting loops
// (no answer comes, so they go on).
struct SpinningWheel {
    SpinningWheel() {
        // The library may call spinFrame several times while it settles on an iteration count, and
        // each call builds a new wheel; the drawer is process-wide and is installed once.
        if (!platform::display::NodeDrawer::isInstalled()) {
            platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        }
        // The pictures must be on disk before the package naming them is loaded below.
        fs::create_directories(folder);
        writeArt(folder);
        host = sim::host::LocalHost::create(sim::host::LocalHostSetup{});
        host->stage()->setStageSize(WIDTH, HEIGHT);
        host->localServer().localApplicationDomain().load(
            platform::art::PackageReader::readText(package(), folder));
        CorvidReference::setCorvid(host);
        StageReference::setStage(host->gameStage());
        roulette::assets::AssetManager::instance().init();
        auto layer = std::make_shared<platform::display::Sprite>();
        layer->setName(std::string(roulette::wheel::WheelController::WHEEL_LAYER));
        StageReference::addChild(layer);
        roulette::util::TimeManager::init(false);
        // Ties the tweens' time to the platform clock, so each clock frame updates TimeManager.
        // The connection is kept so that the destructor can end it.
        frames =
            platform::time::Clock::instance().connectFrame([] { roulette::util::TimeManager::update(); });
        auto stand = std::make_shared<LogicStandIn>();
        logic = stand.get();
        Broker::instance().registerPublisher(stand);
        Broker::instance().registerPublisher(std::make_shared<roulette::wheel::WheelController>());
        section = platform::xml::Document::parse(feltHitArea());
        // The order matters: the felt areas and the layers are announced before the spin starts.
        logic->send(RouletteLogic::SERVICE_CONFIG_FELT_HIT_AREA,
                    std::vector<platform::xml::Node>{section.root()});
        logic->send(RouletteLogic::SERVICE_LAYERS);
        auto stakes = roulette::logic::emptyStakes();
        stakes[2][17] = 100;
        logic->send(RouletteLogic::SERVICE_START_SPIN, roulette::logic::BetLayout{stakes});
        platform::time::Clock::instance().setFrameRate(60);
        // Runs 1.5 seconds, or 90 frame lengths at 60 a second, to get past the fade-in before
        // anything is timed.
        platform::time::Clock::instance().advance(1500);
        // Draws the stage once here, so the first full picture is not charged to the measured
        // frames.
        renderer.renderStage(*host->stage());
    }
    // The body runs before the members are destroyed, so the host is still alive while the
    // publishers and assets are let go.
    ~SpinningWheel() {
        Broker::instance().dispose();
        roulette::assets::AssetManager::dispose();
        frames.end();
        fs::remove_all(folder);
    }

    // One frame: the clock's step moves the tweens, then the kept frame catches up.
    std::size_t frame() {
        platform::time::Clock::instance().advance(1000.0 / 60);
        // The number of dirty rectangles gives the caller a result to hold on to.
        return renderer.renderStage(*host->stage()).size();
    }

    // The process id keeps two runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("pp_wheel_spin_bench_" + std::to_string(::getpid()));
    std::shared_ptr<sim::host::LocalHost> host;
    platform::lang::Connection frames;
    // Does not own the publisher; the constructor uses it while its own shared pointer is still in
    // scope.
    LogicStandIn* logic = nullptr;
    platform::xml::Document section = platform::xml::Document::parse("<felthitarea/>");
    platform::render::StageRenderer renderer;
};

void spinFrame(benchmark::State& state) {
    SpinningWheel wheel;
    if (const char* look = std::getenv("PP_WHEEL_SPIN_PNG")) {
        // A look at what is measured: the frame after a second of turning.
        for (int i = 0; i < 60; ++i) {
            wheel.frame();
        }
        platform::render::PngWriter::write(wheel.renderer.frame(), look);
    }
    // Setup stays outside the timed loop. Iterations carry on the same spin, each one frame
    // further, and do not restart it.
    for (auto _ : state) {
        benchmark::DoNotOptimize(wheel.frame());
    }
}

// The floor: the 1280 x 800 frame copied once.
void frameCopy(benchmark::State& state) {
    // 1,024,000 pixels of four bytes, so each copy moves 4,096,000 bytes.
    std::vector<std::uint32_t> source(static_cast<std::size_t>(WIDTH) * HEIGHT, 0xFF203040);
    std::vector<std::uint32_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

// The function names become the benchmark names that printRatios looks up, so renaming one means
// changing its string there.
BENCHMARK(spinFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameCopy)->Unit(benchmark::kMicrosecond);

void printRatios(const bench_support::Medians& medians) {
    const auto time = medians.find("spinFrame");
    const auto floor = medians.find("frameCopy");
    std::printf("\nratio of the median to its baseline's:\n");
    // Either result can be absent, for instance when a filter on the command line leaves one
    // benchmark out.
    if (time == medians.end() || floor == medians.end()) {
        std::printf("  spinFrame            n/a\n");
        return;
    }
    // Both medians are in the same unit, so it cancels: 1500 against 100 prints 15.00x. The goal
    // is just printed text; nothing here compares the ratio with it.
    std::printf("  spinFrame            %8.2fx frameCopy            goal <= 20\n",
                time->second / floor->second);
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 5, false, printRatios);
}
