#include "sim/scenario/ScenarioRunner.hpp"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/ScriptedTableServer.hpp"

namespace sim::scenario {

namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::ModuleTeardown;
using platform::time::Clock;

// One run: the host, the module, the input on the host's stage, and the trace being written.
class Run {
public:
    Run(const Scenario& scenario, std::shared_ptr<platform::host::IDeviceGame> module, const ScenarioRunner::Watch& watch)
        : watch_(watch),
          table_(std::make_shared<host::ScriptedTableServer>()),
          host_(host::LocalHost::create(setupFor(scenario, table_))),
          module_(std::move(module)),
          router_(*host_->stage()),
          input_(router_) {}

    ~Run() {
        Broker::publicationObserver = nullptr;
        ModuleTeardown::startAfresh();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void tracePublications() {
        Broker::publicationObserver = [this](std::string_view publisher, std::string_view service) {
            note("publish: " + std::string(publisher) + "/" + std::string(service));
        };
    }

    // False when a step threw: the module is then in no state to go on.
    bool start() {
        if (watch_.beforeStart) {
            watch_.beforeStart(*host_);
        }
        const bool started = attempt("start", [this] { host_->startModule(module_); });
        if (started && watch_.settled) {
            watch_.settled(*host_, nullptr);
        }
        return started;
    }

    bool play(const ScenarioStep& step) {
        note("step: " + step.text);
        const bool played = attempt(step.text + " (line " + std::to_string(step.line) + ")", [this, &step] {
            std::visit([this](const auto& action) { perform(action); }, step.action);
        });
        if (played && watch_.settled) {
            watch_.settled(*host_, &step);
        }
        return played;
    }

    ScenarioOutcome finish() {
        if (table_->remaining() > 0) {
            note("server: " + std::to_string(table_->remaining()) + " scripted answers not asked for");
        }
        flushHostLog();
        for (const std::string& fault : host_->log().faults()) {
            outcome_.problems.push_back("fault: " + fault);
        }
        for (const std::string& violation : host_->log().violations()) {
            outcome_.problems.push_back("violation: " + violation);
        }
        outcome_.problems.insert(outcome_.problems.end(), errors_.begin(), errors_.end());
        return std::move(outcome_);
    }

private:
    static host::LocalHostSetup setupFor(const Scenario& scenario,
                                         const std::shared_ptr<host::ScriptedTableServer>& table) {
        for (const ScenarioAnswer& answer : scenario.answers) {
            table->add(answer.verb, answer.packetXml);
        }
        host::LocalHostSetup setup;
        setup.files = std::make_shared<host::FolderFileSource>(scenario.files);
        setup.table = table;
        setup.gameSetXml = scenario.gameSetXml;
        setup.balance = scenario.balance;
        return setup;
    }

    template <class Action>
    bool attempt(const std::string& what, Action&& action) {
        try {
            action();
            host_->pumpUntilIdle();
            return true;
        } catch (const std::exception& error) {
            errors_.push_back("error: " + what + ": " + error.what());
            note(errors_.back());
            return false;
        }
    }

    void perform(const Pump&) {}
    void perform(const Tap& tap) { input_.tap(tap.at); }
    void perform(const Drag& drag) { input_.drag(drag.from, drag.to, drag.moves); }
    void perform(const Key& key) { input_.key(key.code, key.charCode); }
    void perform(const Background&) { host_->background(); }
    void perform(const Foreground&) { host_->foreground(); }
    void perform(const Stop&) { host_->stopModule(); }

    // Frame by frame, letting the loop settle after each, as the player's main loop does.
    void perform(const Wait& wait) {
        Clock& clock = Clock::instance();
        const double frame = 1000.0 / clock.frameRate();
        const double frames = std::floor(wait.ms / frame);
        for (std::int64_t done = 0; done < static_cast<std::int64_t>(frames); ++done) {
            clock.advance(frame);
            host_->pumpUntilIdle();
        }
        const double rest = wait.ms - frames * frame;
        if (rest > 0) {
            clock.advance(rest);
        }
    }

    void note(std::string line) {
        flushHostLog();
        outcome_.trace.push_back(std::move(line));
    }

    void flushHostLog() {
        const auto& entries = host_->log().entries();
        for (; copied_ < entries.size(); ++copied_) {
            outcome_.trace.push_back(entries[copied_]);
        }
    }

    const ScenarioRunner::Watch& watch_;
    std::shared_ptr<host::ScriptedTableServer> table_;
    std::shared_ptr<host::LocalHost> host_;
    std::shared_ptr<platform::host::IDeviceGame> module_;
    platform::display::InputRouter router_;
    platform::display::InputInjector input_;
    ScenarioOutcome outcome_;
    std::vector<std::string> errors_;
    std::size_t copied_ = 0;
};

}  // namespace

ScenarioOutcome ScenarioRunner::run(const Scenario& scenario, bool publications, const Watch& watch) const {
    ModuleTeardown::startAfresh();
    ModuleTeardown::resetTime();
    ScenarioOutcome outcome;
    {
        Run run(scenario, modules_.make(scenario.module), watch);
        if (publications) {
            run.tracePublications();
        }
        bool going = run.start();
        for (auto step = scenario.steps.begin(); going && step != scenario.steps.end(); ++step) {
            going = run.play(*step);
        }
        outcome = run.finish();
    }
    ModuleTeardown::resetTime();
    return outcome;
}

}  // namespace sim::scenario
