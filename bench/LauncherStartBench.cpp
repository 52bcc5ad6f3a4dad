// The launcher's start from its initialisation event to the bootstrap's startup with local files
// (configuration, both master indexes, the stores, the signature check, the sealed memory file and
// the load), beside reading the package's bytes once from the same folder.

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "MedianRun.hpp"
#include "platform/display/Stage.hpp"
#include "platform/system/ApplicationDescriptor.hpp"
#include "platform/system/ConfinedFolder.hpp"
#include "platform/system/Folders.hpp"
#include "platform/time/Clock.hpp"
#include "theorbitlounge.hpp"
#include "utils/Profiler.hpp"

namespace {

namespace fs = std::filesystem;
using platform::time::Clock;

// Relative to the application folder. It must agree with the configuration that Roots writes: root
// folder, casino folder, casino id and file name joined give this same path. The signature lies
// beside it under the same name plus ".sig".
const std::string kPackage = "pocketforge/casino3/goldharbor/bootstrap.so";

// A throwaway installation on disk, holding a signed package and the files around it. The process
// id in the folder's name keeps two runs at the same time apart.
struct Roots {
    fs::path folder = fs::temp_directory_path() / ("pp_launcher_bench_" + std::to_string(::getpid()));
    std::array<unsigned char, 32> publicKey{};

    Roots() {
        // A folder left under the same process id would otherwise mix its files into this run.
        fs::remove_all(folder);
        // The whole chain is made here because write() opens files without creating their parent
        // folders.
        fs::create_directories(folder / "app/pocketforge/casino3/goldharbor/keltuppdb");
        fs::create_directories(folder / "user");
        std::array<unsigned char, 64> secret{};
        // The pair is new in each process and only the public half outlives the constructor, so
        // the package has to be signed here, over the very bytes just written.
        crypto_sign_keypair(publicKey.data(), secret.data());
        std::ifstream in(PP_BENCH_PACKAGE, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        write("app/" + kPackage, bytes);
        // A detached Ed25519 signature has a fixed length of 64 bytes, which is why no length is
        // asked for below.
        std::string signature(64, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), secret.data());
        write("app/" + kPackage + ".sig", signature);
        write("app/bootstrapconfig.xml",
              R"(<bootstrapconfig rootFolder="pocketforge" casinoFolder="casino3" casinoId="goldharbor">)"
              R"(<modules><file name="bootstrap" filename="bootstrap.so"/></modules></bootstrapconfig>)");
        write("app/pocketforge/casino3/goldharbor/keltuppdb/goldharbor.fromapk_server",
              "--------- Upgrade Info ---------<upgrade/>");
        // These settings are static, so they must be in place before a launcher starts;
        // launcherStart sees to that by calling roots() first.
        platform::system::Folders::setApplicationDirectory(folder / "app");
        platform::system::Folders::setUserDirectory(folder / "user");
        platform::system::ApplicationDescriptor::setCurrent(
            R"(<application xmlns="urn:app"><versionNumber>5.0.0</versionNumber></application>)");
    }
    ~Roots() { fs::remove_all(folder); }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
};

// Built on the first call, after main has initialised libsodium, and then shared by both
// benchmarks. The folder is removed when the static is destroyed at exit.
Roots& roots() {
    static Roots made;
    return made;
}

void floorReadPackage(benchmark::State& state) {
    const platform::system::ConfinedFolder app(roots().folder / "app", "the application directory");
    for (auto _ : state) {
        benchmark::DoNotOptimize(app.readAll(kPackage, 256 * 1024 * 1024));
    }
}

void launcherStart(benchmark::State& state) {
    brx::corvid::theorbitlounge::Options options;
    options.publicKey = roots().publicKey;
    options.splashPicture = std::make_shared<platform::display::BitmapData>(64, 64, false);
    const auto stage = platform::display::Stage::create(Clock::instance());
    for (auto _ : state) {
        const auto application = std::make_shared<brx::corvid::theorbitlounge>(options);
        application->start(stage);
        // The state is checked straight after this single advance, so a start that needed more
        // would be reported as an error.
        Clock::instance().advance(1);
        if (application->state() != brx::corvid::theorbitlounge::State::running) {
            state.SkipWithError("the package did not start");
            break;
        }
        state.PauseTiming();
        // One stage serves all iterations, so what a start added must go before the next.
        stage->removeChildren();
        // Each start opens "PocketParlour" again; a fresh tree keeps the runs alike.
        brx::corvid::utils::Profiler::clear();
        state.ResumeTiming();
    }
}

BENCHMARK(floorReadPackage)->Unit(benchmark::kMicrosecond);
BENCHMARK(launcherStart)->Unit(benchmark::kMicrosecond);

void printRatios(const bench_support::Medians& medians) {
    const auto floor = medians.find("floorReadPackage");
    const auto start = medians.find("launcherStart");
    // Either can be absent, for instance when a filter left it out, and then no ratio is printed.
    // With medians of 200 and 500 the line shows 2.50x.
    if (floor == medians.end() || start == medians.end()) {
        return;
    }
    std::printf("\nlauncher start to startup: %.0f us, %.2fx reading the package's bytes (%.0f us)\n", start->second,
                start->second / floor->second, floor->second);
}

}  // namespace

int main(int argc, char** argv) {
    // A repeated initialisation returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        return 1;
    }
    return bench_support::runMedians(argc, argv, 9, false, printRatios);
}
