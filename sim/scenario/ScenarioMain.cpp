// scenario_runner [--publications] [--log-level=LEVEL] FILE: runs a scenario in the local host and prints
// its trace; the module's log lines (quiet unless PP_LOG_LEVEL or --log-level asks) go to stderr.
// Exit status: 0 when the run passed, 1 for a bad command line or scenario file, 2 when the host saw
// faults or violations or the module threw.

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/log/Logger.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/ScenarioError.hpp"
#include "sim/scenario/ScenarioReader.hpp"
#include "sim/scenario/ScenarioRunner.hpp"

namespace {

constexpr std::string_view usage =
    "usage: scenario_runner [--publications] [--log-level=debug|info|warn|error|off] FILE";
constexpr std::string_view logLevelOption = "--log-level=";

int run(const std::vector<std::string_view>& arguments) {
    bool publications = false;
    std::vector<std::string_view> files;
    for (std::string_view argument : arguments) {
        if (argument == "--publications") {
            publications = true;
        } else if (argument.starts_with(logLevelOption)) {
            const auto level = platform::log::levelFromText(argument.substr(logLevelOption.size()));
            if (!level) {
                std::cerr << "scenario_runner: unknown log level in " << argument << "\n" << usage << "\n";
                return 1;
            }
            platform::log::Logger::setLevel(*level);
        } else if (argument.starts_with("-")) {
            std::cerr << "scenario_runner: unknown option " << argument << "\n" << usage << "\n";
            return 1;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 1) {
        std::cerr << usage << "\n";
        return 1;
    }
    const auto modules = sim::scenario::ModuleCatalogue::standard();
    sim::scenario::Scenario scenario;
    try {
        scenario = sim::scenario::ScenarioReader(modules).read(files.front());
    } catch (const sim::scenario::ScenarioError& error) {
        std::cerr << "scenario_runner: " << error.what() << "\n";
        return 1;
    }
    const auto outcome = sim::scenario::ScenarioRunner(modules).run(scenario, publications);
    for (const auto& line : outcome.trace) {
        std::cout << line << "\n";
    }
    std::cout.flush();
    if (!outcome.passed()) {
        std::cerr << "scenario_runner: the run failed:\n";
        for (const auto& problem : outcome.problems) {
            std::cerr << "  " << problem << "\n";
        }
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "scenario_runner: " << error.what() << "\n";
        return 2;
    }
}
