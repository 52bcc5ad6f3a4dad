// Peak resident memory of whole programs, each run as a child process and measured from the rusage
// that wait4 hands back: a bare SDL window with cairo and pango (the baseline), the windowed player
// playing the blackjack demo, and the headless demo that scripts/play runs. At the end every peak is
// printed beside the baseline's, as a difference and a ratio.
//
// Without a display the windows are SDL's offscreen ones; under xvfb-run (or on a desktop) they are
// real. Sounds go to SDL's dummy device, so that every run mixes them the same way.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

// Words of a case's command line that stand for a program or a folder of this build.
constexpr std::string_view PLAYER = "{player}";
constexpr std::string_view BARE_WINDOW = "{bare_window}";
constexpr std::string_view SHOTS = "{shots}";

struct Case {
    std::string name;
    std::vector<std::string> command;
};

// One line a case; the first is the baseline the others are set beside.
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"bare SDL window, cairo and pango", {std::string(BARE_WINDOW)}},
        {"windowed player, 3 blackjack demo rounds", {std::string(PLAYER), "--rounds", "3"}},
        {"headless blackjack demo (scripts/play)",
         {std::string(PLAYER), "--headless", "--rounds", "3", "--screenshot",
          std::string(SHOTS) + "/demo.png"}},
        {"headless roulette demo (scripts/play)",
         {std::string(PLAYER), "--headless", "--rounds", "3", "--game", "roulette", "--screenshot",
          std::string(SHOTS) + "/roulette.png"}},
    };
    return all;
}

std::filesystem::path shotsFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "player-memory-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("player_memory_bench: mkdtemp");
            std::exit(1);
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::string expand(const std::string& word) {
    if (word == PLAYER) {
        return PP_PLAYER;
    }
    if (word == BARE_WINDOW) {
        return PP_BARE_WINDOW;
    }
    std::string expanded = word;
    if (const auto at = expanded.find(SHOTS); at != std::string::npos) {
        expanded.replace(at, SHOTS.size(), shotsFolder().string());
    }
    return expanded;
}

struct Outcome {
    bool ran = false;
    std::string problem;
    double peakMb = 0;
    double seconds = 0;
};

// Runs the command with its output dropped and returns its peak resident set.
Outcome run(const std::vector<std::string>& command) {
    std::vector<std::string> words;
    std::transform(command.begin(), command.end(), std::back_inserter(words), expand);
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) {
        outcome.problem = words[0] + ": " + std::strerror(spawned);
        return outcome;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        outcome.problem = std::string("wait4: ") + std::strerror(errno);
        return outcome;
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome.problem = words[0] + " ended with status " + std::to_string(WEXITSTATUS(status)) +
                          (WIFSIGNALED(status) ? " (signal " + std::to_string(WTERMSIG(status)) + ")" : "");
        return outcome;
    }
    outcome.ran = true;
    // Linux gives ru_maxrss in kilobytes.
    outcome.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return outcome;
}

// Every peak measured, by case.
std::map<std::string, std::vector<double>>& peaks() {
    static std::map<std::string, std::vector<double>> measured;
    return measured;
}

void measure(benchmark::State& state, const Case& measured) {
    for (auto _ : state) {
        const Outcome outcome = run(measured.command);
        if (!outcome.ran) {
            state.SkipWithError(outcome.problem.c_str());
            return;
        }
        state.SetIterationTime(outcome.seconds);
        state.counters["peak_MB"] = outcome.peakMb;
        peaks()[measured.name].push_back(outcome.peakMb);
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printPeaks() {
    const auto baseline = peaks().find(cases().front().name);
    std::printf("\npeak resident memory, median of each case's runs, beside the %s:\n",
                cases().front().name.c_str());
    for (const Case& measured : cases()) {
        const auto found = peaks().find(measured.name);
        if (found == peaks().end() || found->second.empty()) {
            std::printf("  %-44s n/a\n", measured.name.c_str());
            continue;
        }
        const double peak = median(found->second);
        std::printf("  %-44s %7.1f MB", measured.name.c_str(), peak);
        if (baseline != peaks().end() && !baseline->second.empty() && found != baseline) {
            const double base = median(baseline->second);
            std::printf("  %+7.1f MB  %5.2fx", peak - base, peak / base);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const Case& measured : cases()) {
        benchmark::RegisterBenchmark(measured.name.c_str(),
                                     [&measured](benchmark::State& state) { measure(state, measured); })
            ->Iterations(1)
            ->Repetitions(3)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printPeaks();
    std::filesystem::remove_all(shotsFolder());
    return 0;
}
