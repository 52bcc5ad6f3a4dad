#pragma once

// Runs the registered benchmarks several times each, interleaved at random so that a slow spell of
// the machine does not fall on one kind alone, and hands the median of each to a summary that prints
// ratios against a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench_support {

// Median time of each benchmark by name (its single run when there are no repetitions).
using Medians = std::map<std::string, double>;

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter(bool cpuTime, std::function<void(const Medians&)> summary)
        : cpuTime_(cpuTime), summary_(std::move(summary)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(run.run_name.str()))) {
                medians_[run.run_name.str()] =
                    cpuTime_ ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        summary_(medians_);
    }

private:
    bool cpuTime_;
    std::function<void(const Medians&)> summary_;
    Medians medians_;
};

// `repetitions` of each benchmark reported as medians, unless the command line chooses otherwise.
inline int runMedians(int argc, char** argv, int repetitions, bool cpuTime,
                      std::function<void(const Medians&)> summary) {
    std::vector<char*> args(argv, argv + argc);
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    const bool chosen = std::any_of(args.begin() + 1, args.end(), [](const char* arg) {
        return std::string_view(arg).starts_with("--benchmark_repetitions");
    });
    if (!chosen) {
        args.insert(args.begin() + 1, {repeat.data(), aggregates.data(), interleaving.data()});
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    MedianReporter reporter(cpuTime, std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
