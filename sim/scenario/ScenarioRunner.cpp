/*
 * Plays one scenario against a freshly made host and returns its trace and problems. `run` resets
 * the process-wide state, builds a `Run`, starts the module, plays steps until one throws, and
 * collects the outcome. Each step goes through `attempt`, which performs the action, pumps the
 * host until it is idle and notes the module's state. The host keeps a log of its own, copied into
 * the trace before each line written here, so that the two stay in order. Clock, tween engine,
 * broker observer and node drawer belong to the process, so two runs must not overlap.
 */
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
#include "platform/display/DisplayObject.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/events/Event.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "sim/roulette/RouletteTableServer.hpp"

namespace sim::scenario {

namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::ModuleTeardown;
using platform::time::Clock;

// One run: the host, the module, the input on the host's stage, and the trace being written. A
// restart makes a new host, table and module on the same storage.
class Run {
public:
    // Scenario, catalogue and watch are held by reference and must outlive the Run. The host is
    // made in the body because it needs the two stores, which are initialised after the
    // references.
    Run(const Scenario& scenario, const ModuleCatalogue& modules, const ScenarioRunner::Watch& watch)
        : scenario_(scenario),
          modules_(modules),
          watch_(watch),
          state_(modules.state(scenario.module)),
          initialises_(scenario.initialises) {
        makeHost();
    }

    // The observer captures `this`, so it is cleared before the members go. They are then
    // destroyed in reverse order of declaration: input, router, module, host, the same order a
    // restart uses.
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

    // Call once, last: the outcome is moved out. Problems are listed as faults, violations, caught
    // errors and then a mismatch with the scenario's `initialises`, whatever order they happened
    // in.
    ScenarioOutcome finish() {
        if (scripted_ && scripted_->remaining() > 0) {
            note("server: " + std::to_string(scripted_->remaining()) + " scripted answers not asked for");
        }
        flushHostLog();
        collectProblems();
        outcome_.problems.insert(outcome_.problems.end(), errors_.begin(), errors_.end());
        if (host_->moduleInitialized() != initialises_) {
            outcome_.problems.push_back(initialises_
                                            ? "error: the module never initialised; a scenario that expects this "
                                              "says initialises=\"false\""
                                            : "error: the module initialised, though the scenario says "
                                              "initialises=\"false\"");
        }
        return std::move(outcome_);
    }

private:
    void makeHost() {
        host::LocalHostSetup setup;
        setup.files = std::make_shared<host::FolderFileSource>(scenario_.files);
        setup.storage = storage_;
        // A table of kind roulette gets the roulette server, any other table the blackjack one,
        // and a scenario without a table answers from its script.
        if (scenario_.table && scenario_.table->kind == ScenarioTable::Kind::roulette) {
            roulette::RouletteTableServer::Settings settings;
            settings.seed = scenario_.table->seed;
            setup.table = std::make_shared<roulette::RouletteTableServer>(tableStore_, settings);
        } else if (scenario_.table) {
            blackjack::BlackjackTableServer::Settings settings;
            settings.seed = scenario_.table->seed;
            setup.table = std::make_shared<blackjack::BlackjackTableServer>(tableStore_, settings, storage_);
        } else {
            // Made only once: after a restart the new host goes on with the answers still left
            // instead of starting the script again.
            if (!scripted_) {
                scripted_ = std::make_shared<host::ScriptedTableServer>();
                for (const ScenarioAnswer& answer : scenario_.answers) {
                    scripted_->add(answer.verb, answer.packetXml);
                }
            }
            setup.table = scripted_;
        }
        setup.gameSetXml = scenario_.gameSetXml;
        setup.moduleArt = modules_.moduleArt(scenario_.module);
        setup.balance = scenario_.balance;
        host_ = host::LocalHost::create(std::move(setup));
        module_ = modules_.make(scenario_.module);
        router_ = std::make_unique<platform::display::InputRouter>(*host_->stage());
        input_ = std::make_unique<platform::display::InputInjector>(*router_);
        // The new host has a new log, so copying starts at its first entry. What the old log still
        // held must have been flushed by now.
        copied_ = 0;
        // Counted before the module starts, so that any frame listener the module adds puts the
        // count above this baseline and keeps `idleUntil` false.
        idleFrameListeners_ = Clock::instance().frameListenerCount();
    }

    void collectProblems() {
        for (const std::string& fault : host_->log().faults()) {
            outcome_.problems.push_back("fault: " + fault);
        }
        for (const std::string& violation : host_->log().violations()) {
            outcome_.problems.push_back("violation: " + violation);
        }
    }

    // Runs the action and lets the loop settle inside the same try, so an exception from work the
    // action merely queued is also charged to it. The error goes into the trace at once and into
    // `errors_` for the problem list. After a throw neither the rest of the pumping nor the state
    // line happens.
    template <class Action>
    bool attempt(const std::string& what, Action&& action) {
        try {
            action();
            host_->pumpUntilIdle();
            noteState();
            return true;
        } catch (const std::exception& error) {
            errors_.push_back("error: " + what + ": " + error.what());
            note(errors_.back());
            return false;
        }
    }

    // Nothing to do: the pumping is done by `attempt`, as after every action.
    void perform(const Pump&) {}
    void perform(const Tap& tap) { input_->tap(tap.at); }
    void perform(const Drag& drag) { input_->drag(drag.from, drag.to, drag.moves); }
    void perform(const Key& key) { input_->key(key.code, key.charCode); }
    void perform(const Background&) { host_->background(); }
    void perform(const Foreground&) { host_->foreground(); }
    void perform(const Stop&) { host_->stopModule(); }
    void perform(const Zoom& zoom) { input_->zoom(zoom.at, {zoom.factor}); }

    // The time between press and release passes as a wait does, so a long-press timer fires in it.
    void perform(const Hold& hold) {
        input_->press(hold.at);
        perform(Wait{hold.ms});
        input_->release(hold.at);
    }

    // Swipes from the middle of the stage along one axis, with y growing downwards. On a stage of
    // 800 by 600, a swipe to the left starts at (400, 300) with x = -1 and y = 0.
    void perform(const Swipe& swipe) {
        using Direction = Swipe::Direction;
        const double x = swipe.direction == Direction::left ? -1 : swipe.direction == Direction::right ? 1 : 0;
        const double y = swipe.direction == Direction::up ? -1 : swipe.direction == Direction::down ? 1 : 0;
        const auto& stage = *host_->stage();
        input_->swipe({stage.stageWidth() / 2.0, stage.stageHeight() / 2.0}, x, y);
    }

    // The old host's log and problems are kept; the new host writes on from there.
    void perform(const Restart&) {
        // The old module is stopped and its last work pumped through before the log is read, so
        // that entries and faults from stopping it are kept too.
        host_->stopModule();
        host_->pumpUntilIdle();
        flushHostLog();
        collectProblems();
        // `finish` asks only the last host, so each host that a restart replaces is checked here.
        if (host_->moduleInitialized() != initialises_) {
            outcome_.problems.push_back("error: the module before the restart did not initialise");
        }
        // Taken down from the user to the used: the injector refers to the router, and the router
        // to the host's stage. Only then are the module and host released and new ones made.
        input_.reset();
        router_.reset();
        ModuleTeardown::startAfresh();
        module_.reset();
        host_.reset();
        makeHost();
        note("restart: a new host on the same storage");
        // Still inside the `attempt` of the restart step, which pumps the new host and reports an
        // exception from its start.
        host_->startModule(module_);
    }

    // What the module shows after the step, when its catalogue entry can say.
    void noteState() {
        // The probe may be empty, and an empty line from it adds nothing to the trace.
        if (state_) {
            if (std::string line = state_(); !line.empty()) {
                note(std::move(line));
            }
        }
    }

    // Frame by frame, letting the loop settle after each, as the player's main loop does. Once
    // nothing is left to happen before the wait ends, the frames left go by in one step: settling
    // after each would find nothing to do.
    void perform(const Wait& wait) {
        // At 25 frames a second a frame lasts 40 ms, so a wait of 100 ms makes two full frames,
        // each pumped, and a rest of 20 ms. The rest is not pumped here; when the wait is a step
        // of its own, `attempt` does that.
        Clock& clock = Clock::instance();
        const double frame = 1000.0 / clock.frameRate();
        const double frames = std::floor(wait.ms / frame);
        const double end = clock.preciseNow() + wait.ms;
        for (std::int64_t done = 0; done < static_cast<std::int64_t>(frames); ++done) {
            // Asked again before each frame, since settling the last one may have queued or ended
            // something. If the wait of 100 ms falls idle after its first frame, the clock jumps
            // the remaining 60 ms at once.
            if (idleUntil(end)) {
                clock.advance(end - clock.preciseNow());
                host_->pumpUntilIdle();
                return;
            }
            clock.advance(frame);
            host_->pumpUntilIdle();
        }
        const double rest = wait.ms - frames * frame;
        if (rest > 0) {
            clock.advance(rest);
        }
    }

    // No host work queued, no delayed call or timer due, no animation, no node listening for frames
    // and no frame listener beyond the host's own.
    bool idleUntil(double end) const {
        const Clock& clock = Clock::instance();
        return host_->idle() && !clock.hasCallsDueBy(end) && platform::tween::TweenEngine::instance().idle() &&
               !platform::display::DisplayObject::anyListeningFor(platform::events::Event::ENTER_FRAME) &&
               clock.frameListenerCount() <= idleFrameListeners_;
    }

    // Flushing first puts the line after everything the host logged before it.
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

    const Scenario& scenario_;
    const ModuleCatalogue& modules_;
    const ScenarioRunner::Watch& watch_;
    ModuleCatalogue::StateProbe state_;
    // Outlives the hosts, so what a module saved is there after a restart. The blackjack server is
    // given this store as well as its own.
    std::shared_ptr<host::Storage> storage_ = std::make_shared<host::MemoryStorage>();
    // The table's own, beside the host's.
    std::shared_ptr<host::Storage> tableStore_ = std::make_shared<host::MemoryStorage>();
    std::shared_ptr<host::ScriptedTableServer> scripted_;
    std::shared_ptr<host::LocalHost> host_;
    std::shared_ptr<platform::host::IDeviceGame> module_;
    std::unique_ptr<platform::display::InputRouter> router_;
    std::unique_ptr<platform::display::InputInjector> input_;
    ScenarioOutcome outcome_;
    // Kept apart from the outcome so that `finish` can list them after the faults and violations.
    std::vector<std::string> errors_;
    // Index of the first entry in the current host's log that is not yet in the trace.
    std::size_t copied_ = 0;
    bool initialises_;
    // Frame listeners of the host's stage and the animation engine, which idle frames leave alone.
    std::size_t idleFrameListeners_ = 0;
};

}  // namespace

ScenarioOutcome ScenarioRunner::run(const Scenario& scenario, bool publications, const Watch& watch) const {
    ModuleTeardown::startAfresh();
    ModuleTeardown::resetTime();
    // Widgets draw into bitmaps, as on the handset; a drawer the caller installed stays.
    const bool ownDrawer = !platform::display::NodeDrawer::isInstalled();
    // Remembered because only a drawer installed here may be removed at the end.
    if (ownDrawer) {
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
    }
    ScenarioOutcome outcome;
    {
        // The inner scope ends the Run, and with it the host and the observer, while the drawer is
        // still installed and before the clock is reset.
        Run run(scenario, modules_, watch);
        if (publications) {
            run.tracePublications();
        }
        bool going = run.start();
        // A failed start skips all steps and a failed step those after it, but `finish` still runs
        // and reports what was gathered.
        for (auto step = scenario.steps.begin(); going && step != scenario.steps.end(); ++step) {
            going = run.play(*step);
        }
        outcome = run.finish();
    }
    if (ownDrawer) {
        platform::display::NodeDrawer::install(nullptr);
    }
    ModuleTeardown::resetTime();
    return outcome;
}

}  // namespace sim::scenario
