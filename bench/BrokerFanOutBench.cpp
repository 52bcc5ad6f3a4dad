// One publication to 1, 4 and 16 subscribers through the broker, beside the same fan-out through
// Boost.Signals2, libsigc++ and a plain vector of std::function (the floor). At the end every
// figure is printed as a ratio to the floor of the same fan-out, measured in the same run.

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <algorithm>
#include <boost/signals2/signal.hpp>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "MedianRun.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"

namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::Publisher;
using brx::corvid::games::framework::server::TransportLayer;

// Measures what delivering one record to a group of subscribers costs in four mechanisms. Each
// benchmark builds as many Counter objects as its argument says, connects them to its mechanism
// outside the timed loop, then sends the same record over and over. Since the subscribers do
// identical work, the differences come from the delivery. The broker is a shared instance, so its
// benchmark clears it before and after use. printRatios rebuilds the benchmark names from text, so
// functions, arguments and names there must stay in step.
constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_BENCH";
constexpr std::string_view SERVICE_TICK = "SERVICE_TICK";

class BenchPublisher final : public Publisher {
public:
    BenchPublisher() : Publisher(PUBLISHER_NAME) {}
    // Subscribing and syndicating below use this same service name.
    void defineServices() override { registerService(SERVICE_TICK); }
};

// What every subscriber does: as little as the compiler cannot remove.
struct Counter : brx::corvid::games::interfaces::ISubscriber {
    // Adds 2 when the record carries data and 1 when it does not, so the record really has to be
    // read on each delivery.
    void onTick(TransportLayer& record) {
        benchmark::DoNotOptimize(hits += record.data().hasValue() ? 2 : 1);
    }
    long hits = 0;
};

void floorFanOut(benchmark::State& state) {
    // Sized once and not grown afterwards: the slots capture references to the elements, which a
    // reallocation would leave dangling. The other three benchmarks rely on the same thing.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(TransportLayer&)>> slots;
    for (auto& counter : counters) {
        slots.emplace_back([&counter](TransportLayer& record) { counter.onTick(record); });
    }
    TransportLayer record;
    for (auto _ : state) {
        for (const auto& slot : slots) {
            slot(record);
        }
        benchmark::ClobberMemory();
    }
}

void brokerFanOut(benchmark::State& state) {
    // Google Benchmark calls this function several times, for each argument and repetition, so
    // subscribers from an earlier call must not add to this fan-out.
    Broker::instance().dispose();
    auto publisher = std::make_shared<BenchPublisher>();
    Broker::instance().registerPublisher(publisher);
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (auto& counter : counters) {
        Diplomat::subscribe(&counter, &Counter::onTick, PUBLISHER_NAME, SERVICE_TICK);
    }
    TransportLayer record;
    for (auto _ : state) {
        Diplomat::syndicate(*publisher, SERVICE_TICK, &record);
        benchmark::ClobberMemory();
    }
    // The subscriptions were made with the addresses of local counters, so they are dropped before
    // those counters go out of scope.
    Broker::instance().dispose();
}

void signals2FanOut(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    // Declared after the counters, so the signal and its slots are destroyed before the objects
    // they refer to.
    boost::signals2::signal<void(TransportLayer&)> signal;
    for (auto& counter : counters) {
        signal.connect([&counter](TransportLayer& record) { counter.onTick(record); });
    }
    TransportLayer record;
    for (auto _ : state) {
        signal(record);
        benchmark::ClobberMemory();
    }
}

void sigcFanOut(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    sigc::signal<void(TransportLayer&)> signal;
    for (auto& counter : counters) {
        // Binds the member function directly, where the floor and Signals2 go through a lambda.
        signal.connect(sigc::mem_fun(counter, &Counter::onTick));
    }
    TransportLayer record;
    for (auto _ : state) {
        signal.emit(record);
        benchmark::ClobberMemory();
    }
}

// These arguments become part of the names, as in floorFanOut/4, and printRatios looks up exactly
// 1, 4 and 16.
BENCHMARK(floorFanOut)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(brokerFanOut)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(signals2FanOut)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(sigcFanOut)->Arg(1)->Arg(4)->Arg(16);

// Each median as a ratio to the floor of its fan-out.
void printRatios(const bench_support::Medians& medians) {
    std::printf("\nratio to the floor (vector of std::function), same fan-out:\n");
    for (const char* fanOut : {"1", "4", "16"}) {
        const auto floor = medians.find("floorFanOut/" + std::string(fanOut));
        std::printf("  %2s subscriber(s):", fanOut);
        for (const char* kind : {"broker", "signals2", "sigc"}) {
            // For "broker" and "4" this gives brokerFanOut/4, divided by floorFanOut/4: 60 ns over
            // 20 ns prints as 3.00x.
            const auto time = medians.find(std::string(kind) + "FanOut/" + fanOut);
            if (floor == medians.end() || time == medians.end()) {
                std::printf("  %s n/a", kind);
            } else {
                std::printf("  %s %.2fx", kind, time->second / floor->second);
            }
        }
        std::printf("\n");
    }
}

}  // namespace

// Nine repetitions each, compared by CPU time, so time spent waiting off the processor does not
// count.
int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 9, true, printRatios);
}
