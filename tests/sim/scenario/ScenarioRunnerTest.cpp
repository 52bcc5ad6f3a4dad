/*
 * Runs small scenarios through ScenarioReader and ScenarioRunner and checks the trace and the list
 * of problems that come back. Two probe modules turn taps, keys, gestures and server answers into
 * balance writes, so a number in the trace tells what reached the module and, for some inputs,
 * when. The fixture registers the probes beside the standard catalogue and writes scenarios into a
 * temporary folder; other tests use the scenarios under PP_SCENARIOS or start the built runner as
 * a separate process. The clock and the Broker are singletons shared by the whole test process, so
 * some tests also check what a run leaves in them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/framework/Broker.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TransformGestureEvent.hpp"
#include "platform/host/ApiPacketEvent.hpp"
#include "platform/host/DeviceGameEvents.hpp"
#include "platform/host/IDeviceGame.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/ScenarioReader.hpp"
#include "sim/scenario/ScenarioRunner.hpp"
#include "support/TempFolder.hpp"

namespace sim::scenario::test {
namespace {

using platform::events::Event;

// A module that answers input in ways the trace shows, each as a balance write: a click on its
// 100 x 100 square writes 1, a key its code (13 throws), and the server's answer to the "Probe" it
// sends 50 ms after the start writes the moment it arrived.
class ProbeModule : public platform::host::IDeviceGame {
public:
    // Keeps the host and hangs up the listeners; the effects come later, when the runner's steps
    // or the clock fire them. Nothing here or in stop() reports the module as initialised, which
    // is why runProbe defaults to initialises="false".
    void start(std::shared_ptr<platform::host::IGamePlatform> platform) override {
        platform_ = platform;
        auto square = platform::display::Shape::create();
        // The square stays at the stage's origin, so a tap at (10, 10) hits it and one at (500,
        // 400) does not.
        square->graphics().beginFill(0xff0000);
        square->graphics().drawRect(0, 0, 100, 100);
        platform->gameStage()->addChild(square);
        // The listener sits on the game stage, not on the square: a click on the square bubbles up
        // to it, while a tap beside the square finds no child to hit and writes nothing.
        platform->gameStage()->addEventListener(platform::display::MouseEvent::CLICK,
                                                [this](Event&) { api().banking().setBalance(1); });
        // Keys are heard on the stage itself, so they arrive whatever lies under the pointer.
        platform->gameStage()->stage()->addEventListener(
            platform::display::KeyboardEvent::KEY_DOWN, [this](Event& event) {
                const auto code = event.as<platform::display::KeyboardEvent>().keyCode;
                // The exception leaves the listener on purpose: it is how a test gets an error,
                // which ends the run, as opposed to a fault, which does not.
                if (code == 13) {
                    throw std::runtime_error("the probe refuses key 13");
                }
                api().banking().setBalance(code);
            });
        // Writes the arrival time for any packet without looking at its content, so even an error
        // packet counts as an answer. The cast drops the fraction: an answer at 83 1/3 ms is
        // written as 83.
        platform->server().addEventListener(platform::host::ApiPacketEvent::RECEIVED, [this](Event&) {
            api().banking().setBalance(static_cast<std::uint32_t>(platform::time::Clock::instance().now()));
        });
        // The request depends on time passing. A scenario whose steps let less than 50 ms go by
        // ends before it is sent, and a scripted answer to it is then left over.
        platform::time::Clock::instance().callLater(50, [this] {
            api().server().sendPacket(
                {"Probe", "Probe", platform::xml::Document::parse("<Request/>").root(), "", ""});
        });
    }
    // Sets the status before telling the host that the module is cleaned up. The traces list the
    // two in this order, so swapping them would break the expected lines.
    void stop() override {
        api().status().setCleanedUp(true);
        platform::host::DeviceGameEvents event(platform::host::DeviceGameEvents::DEVICEGAME_MODULE_CLEANEDUP);
        events_.dispatchEvent(event);
    }
    void requestStop() override {}
    void systemError(std::string_view) override {}
    void balanceUpdate(std::uint32_t) override {}
    void cancelBankDialog() override {}
    platform::events::EventDispatcher& events() override { return events_; }

protected:
    // Usable only after start() has stored the host and while that host is still alive.
    platform::host::IGamePlatform& api() { return *platform_.lock(); }

private:

    // Held weakly, so the module does not keep its host alive.
    std::weak_ptr<platform::host::IGamePlatform> platform_;
    platform::events::EventDispatcher events_;
};

// The probe, which also writes what the felt's gestures bring: a press 10000 + the clock, a release
// 20000 + the clock, a pinch over its square 30000 + 100 x the factor, a swipe anywhere 40000 + 10 x
// (offsetX + 1) + (offsetY + 1).
class GestureProbe : public ProbeModule {
public:
    // Keeps what the base probe does, so a plain press and release on the square writes three
    // balances: the press, the release and then the click's 1. The thousands tell the kinds apart,
    // which works while the clock is below 10000 ms; a later press would read like a release.
    void start(std::shared_ptr<platform::host::IGamePlatform> platform) override {
        // Comes first because it stores the host that api() needs and adds the square that presses
        // and pinches must hit.
        ProbeModule::start(platform);
        using platform::display::MouseEvent;
        using platform::display::TransformGestureEvent;
        // Reads the clock when a listener calls it, not when start() runs. The listeners below
        // copy it, since they outlive this function's locals. The parameter named platform does
        // not get in the way here: before a "::" the language looks up only namespaces and types.
        const auto now = [] { return static_cast<std::uint32_t>(platform::time::Clock::instance().now()); };
        const auto game = platform->gameStage();
        game->addEventListener(MouseEvent::MOUSE_DOWN, [this, now](Event&) { api().banking().setBalance(10000 + now()); });
        game->addEventListener(MouseEvent::MOUSE_UP, [this, now](Event&) { api().banking().setBalance(20000 + now()); });
        // Heard on the game stage, so a pinch must lie over the square to count. A factor of 2.5
        // gives 30000 + 250 = 30250, and a scale of 1 gives 30100.
        game->addEventListener(TransformGestureEvent::GESTURE_ZOOM, [this](Event& event) {
            api().banking().setBalance(30000 + static_cast<std::uint32_t>(event.as<TransformGestureEvent>().scaleX * 100));
        });
        // Heard on the stage, since a swipe has no target on the felt. Adding 1 to each offset
        // keeps the sum from going negative: left (-1, 0) gives 40001, right (1, 0) 40021, up (0,
        // -1) 40010 and down (0, 1) 40012.
        game->stage()->addEventListener(TransformGestureEvent::GESTURE_SWIPE, [this](Event& event) {
            const auto& swipe = event.as<TransformGestureEvent>();
            api().banking().setBalance(40000 + static_cast<std::uint32_t>(10 * (swipe.offsetX + 1) + swipe.offsetY + 1));
        });
    }
};

// PP_SCENARIOS is a macro set by the build, so the path does not depend on the directory the tests
// are started in.
std::filesystem::path demoScenario() {
    return std::filesystem::path(PP_SCENARIOS) / "minimal" / "scenario.xml";
}

// The first of `expected` that is not in `trace` after the ones before it, or "" when all are there
// in that order.
std::string missingInOrder(const std::vector<std::string>& trace, const std::vector<std::string>& expected) {
    // Other lines may stand between the expected ones; only their order counts. The search goes
    // forward and does not turn back, so a line that occurs too early is reported as missing.
    auto at = trace.begin();
    for (const std::string& line : expected) {
        at = std::find(at, trace.end(), line);
        if (at == trace.end()) {
            return line;
        }
        // Steps past the match, so a line expected twice must occur twice. The blackjack test
        // relies on this for its two "status.setCleanedUp value=true" lines, one at the restart
        // and one at the stop.
        ++at;
    }
    return "";
}

// GoogleTest builds a new fixture for each test, so a test starts with its own folder and
// catalogue.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        // The scenarios name this folder in files="files". It starts empty, so a module that loads
        // a game file gets a fault unless the test copies files in.
        std::filesystem::create_directories(folder.path() / "files");
        // The catalogue gets factories, not modules: each call makes a fresh probe, so no state
        // passes from one run to the next.
        modules.add("probe", [] { return std::make_shared<ProbeModule>(); });
        modules.add("gestures", [] { return std::make_shared<GestureProbe>(); });
    }

    // The probe never initialises, and its scenarios say so unless told otherwise.
    ScenarioOutcome runProbe(const std::string& server, const std::string& steps,
                             const std::string& initialises = "false", const std::string& module = "probe") {
        const auto file = folder.write("probe.xml", "<scenario module=\"" + module + "\" files=\"files\" initialises=\"" +
                                                        initialises + "\"><gameset/>" + server + "<steps>" + steps +
                                                        "</steps></scenario>");
        return ScenarioRunner(modules).run(ScenarioReader(modules).read(file));
    }

    // Starts from the standard catalogue because some tests name its "minimal" module beside the
    // two probes.
    ModuleCatalogue modules = ModuleCatalogue::standard();
    test_support::TempFolder folder;
};

TEST_F(ScenarioRunnerTest, StepsReachTheModuleThroughTheHostAndTimePassesFrameByFrame) {
    // The steps before the wait take no time on the clock: the request due at 50 ms appears only
    // after "step: wait", though the probe set its timer at the start.
    const ScenarioOutcome outcome = runProbe(
        "<server><answer verb=\"Probe\"><Packet/></answer></server>",
        "<tap x=\"10\" y=\"10\"/><tap x=\"500\" y=\"400\"/><drag fromX=\"300\" fromY=\"300\" toX=\"50\" "
        "toY=\"50\" moves=\"3\"/><key code=\"65\"/><wait ms=\"500\"/><stop/>");

    EXPECT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
    // Compares the whole trace, so an extra line fails the test as surely as a missing one.
    EXPECT_EQ(outcome.trace,
              (std::vector<std::string>{
                  "host.startModule",
                  "call module.start",
                  "step: tap x=10 y=10",
                  "banking.setBalance balance=1",
                  "step: tap x=500 y=400",                                 // outside the square: nothing
                  "step: drag fromX=300 fromY=300 toX=50 toY=50 moves=3",  // ends on it: no click
                  "step: key code=65",
                  "banking.setBalance balance=65",
                  "step: wait ms=500",
                  "server.sendPacket verb=Probe body=<Request/>",
                  "event server.RECEIVED verb=Probe packet=<Packet/>",
                  // Settled after the next frame (at 83 1/3 ms), not after the whole wait.
                  "banking.setBalance balance=83",
                  "step: stop",
                  "call module.stop",
                  "status.setCleanedUp value=true",
                  "event status.CLEANEDUP_UPDATED value=true",
                  "module DEVICEGAME_MODULE_CLEANEDUP",
              }));
    EXPECT_EQ(platform::time::Clock::instance().now(), 0);  // the run leaves the clock as it found it
}

// A hold lets time pass frame by frame between its press and release, as a wait does; a pinch goes to
// what lies under its point; a swipe gives its direction.
TEST_F(ScenarioRunnerTest, HoldsZoomsAndSwipesReachTheModuleAsTheFeltsGestures) {
    // The module argument picks the gesture probe, so initialises has to be spelled out although
    // it is the default.
    const ScenarioOutcome outcome = runProbe(
        "<server><answer verb=\"Probe\"><Packet/></answer></server>",
        "<hold x=\"10\" y=\"10\" ms=\"600\"/><zoom factor=\"2.5\" x=\"50\" y=\"50\"/>"
        "<zoom factor=\"3\" x=\"500\" y=\"400\"/><swipe direction=\"left\"/><swipe direction=\"right\"/>"
        "<swipe direction=\"up\"/><swipe direction=\"down\"/>",
        "false", "gestures");

    EXPECT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
    std::vector<std::string> shown;
    // Drops the host and server lines, which the test above covers, and leaves the steps with the
    // balances they caused.
    std::copy_if(outcome.trace.begin(), outcome.trace.end(), std::back_inserter(shown),
                 [](const std::string& line) { return line.starts_with("step: ") || line.starts_with("banking."); });
    // The hold shows its timing: pressed at 0 ms (10000), answered at 83, released at 600 (20600),
    // then the click (1). One pinch arrives as three events, the middle one with the factor and
    // the outer two with scale 1, hence 30100, 30250, 30100.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "step: hold x=10 y=10 ms=600",
                         "banking.setBalance balance=10000",
                         "banking.setBalance balance=83",  // the probe's answer, on a frame of the hold
                         "banking.setBalance balance=20600",
                         "banking.setBalance balance=1",
                         "step: zoom factor=2.5 x=50 y=50",
                         "banking.setBalance balance=30100",
                         "banking.setBalance balance=30250",
                         "banking.setBalance balance=30100",
                         "step: zoom factor=3 x=500 y=400",  // beside the square: the game hears nothing
                         "step: swipe direction=left",
                         "banking.setBalance balance=40001",
                         "step: swipe direction=right",
                         "banking.setBalance balance=40021",
                         "step: swipe direction=up",
                         "banking.setBalance balance=40010",
                         "step: swipe direction=down",
                         "banking.setBalance balance=40012",
                     }));
}

// Each kind of table answers with its own server: the roulette's refuses the probe's request with a
// fault, the blackjack's answers it with an error packet.
TEST_F(ScenarioRunnerTest, TheTableOfTheKindNamedAnswers) {
    // A wait of 100 ms is enough for the request at 50 ms to go out and be dealt with.
    const ScenarioOutcome roulette = runProbe("<table kind=\"roulette\" seed=\"3\"/>", "<wait ms=\"100\"/>");
    EXPECT_EQ(roulette.problems, std::vector<std::string>{"fault: server.sendPacket verb=Probe: the roulette table "
                                                          "refuses the request: it knows no verb \"Probe\""});
    const ScenarioOutcome blackjack = runProbe("<table kind=\"blackjack\" seed=\"3\"/>", "<wait ms=\"100\"/>");
    // An error packet is still an answer, so the run passes here, while the roulette's refusal is
    // recorded as a fault and fails its run.
    EXPECT_TRUE(blackjack.passed()) << testing::PrintToString(blackjack.problems);
    EXPECT_EQ(missingInOrder(blackjack.trace, {"event server.RECEIVED verb=Probe packet=<Packet><Id verb=\"Error\"/>"
                                               "<Response><Error code=\"UNKNOWN_VERB\" request=\"Probe\" message=\"the "
                                               "table does not know the request &quot;Probe&quot;\"/><Financial "
                                               "balance=\"100000\"/></Response></Packet>"}),
              "");
}

TEST_F(ScenarioRunnerTest, FaultsAndErrorsFailTheRunAndAnErrorEndsIt) {
    // With no server element nothing is scripted for the probe's request. The key after the wait
    // shows that later steps still run.
    const ScenarioOutcome unanswered = runProbe("", "<wait ms=\"100\"/><key code=\"66\"/>");
    EXPECT_EQ(
        unanswered.problems,
        std::vector<std::string>{"fault: server.sendPacket verb=Probe: no answer scripted for verb Probe"});
    EXPECT_EQ(unanswered.trace.back(), "banking.setBalance balance=66");  // a fault does not end the run

    // The key step comes before any time has passed, so the probe has not sent its request when
    // the error ends the run. That is why the trace closes with one scripted answer not asked for.
    const ScenarioOutcome thrown = runProbe("<server><answer verb=\"Probe\"><Packet/></answer></server>",
                                            "<key code=\"13\"/><key code=\"66\"/>");
    const std::string error = "error: key code=13 (line 1): the probe refuses key 13";
    // The unused answer is noted in the trace but is not a problem; the error stands alone in the
    // list.
    EXPECT_EQ(thrown.problems, std::vector<std::string>{error});
    EXPECT_EQ(thrown.trace.back(), "server: 1 scripted answers not asked for");
    EXPECT_EQ(missingInOrder(thrown.trace, {"step: key code=13", error}), "");
    // The second key step must not even be announced, which proves that the run stopped at the
    // error.
    EXPECT_EQ(std::count(thrown.trace.begin(), thrown.trace.end(), "step: key code=66"), 0);
}

// A module that never initialises (a Refresh answer it cannot use, say) fails the run, unless the
// scenario expects just that; then one that does initialise fails it.
TEST_F(ScenarioRunnerTest, TheRunFailsWhenTheModuleInitialisesOtherwiseThanTheScenarioSays) {
    // The answer is scripted so that the probe's request causes no fault and the problems can only
    // be about initialising.
    const std::string answer = "<server><answer verb=\"Probe\"><Packet/></answer></server>";
    EXPECT_EQ(runProbe(answer, "<wait ms=\"100\"/>", "true").problems,
              std::vector<std::string>{"error: the module never initialised; a scenario that expects this says "
                                       "initialises=\"false\""});
    EXPECT_TRUE(runProbe(answer, "<wait ms=\"100\"/>").passed());

    // The minimal game initialises after a usable Refresh, and not after one without its Id.
    const auto minimal = [&](const std::string& refresh, const std::string& initialises) {
        // The fixture's folder already exists and this runs once per call, so the copy has to
        // descend into it and may overwrite what the call before left there.
        std::filesystem::copy(std::filesystem::path(PP_SCENARIOS) / "minimal" / "files", folder.path() / "files",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const auto file = folder.write(
            "minimal.xml", "<scenario module=\"minimal\" files=\"files\" initialises=\"" + initialises +
                               "\"><gameset url=\"minimal/\"><art id=\"m1\" mid=\"5\" cid=\"6\" config=\"config.xml\"/>"
                               "</gameset><server><answer verb=\"Refresh\">" + refresh +
                               "</answer></server><steps><stop/></steps></scenario>");
        return ScenarioRunner(modules).run(ScenarioReader(modules).read(file)).problems;
    };
    // The two answers differ only in the Id element, so a different result can come from nothing
    // else.
    const std::string usable = "<Packet><Id verb=\"Refresh\"/><Response><Player balance=\"5\"/></Response></Packet>";
    const std::string withoutId = "<Packet><Response><Player balance=\"5\"/></Response></Packet>";
    EXPECT_EQ(minimal(usable, "true"), std::vector<std::string>{});
    EXPECT_EQ(minimal(withoutId, "true"),
              std::vector<std::string>{"error: the module never initialised; a scenario that expects this says "
                                       "initialises=\"false\""});
    EXPECT_EQ(minimal(withoutId, "false"), std::vector<std::string>{});
    EXPECT_EQ(minimal(usable, "false"),
              std::vector<std::string>{"error: the module initialised, though the scenario says initialises=\"false\""});
}

// Once nothing is due, the rest of a long wait passes in one step; what the module does before then
// still happens on the frame it would have.
TEST_F(ScenarioRunnerTest, ALongWaitGivesTheSameTraceWhenItsIdleFramesAreSkipped) {
    // One hour of waiting. The answer must still arrive at 83, as after the short wait in the
    // first test; a skip that jumped over the pending timer or the frame after it would change
    // that number.
    const ScenarioOutcome outcome = runProbe("<server><answer verb=\"Probe\"><Packet/></answer></server>",
                                             "<wait ms=\"3600000\"/><key code=\"65\"/>");
    EXPECT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
    EXPECT_EQ(missingInOrder(outcome.trace, {"step: wait ms=3600000", "server.sendPacket verb=Probe body=<Request/>",
                                             "banking.setBalance balance=83", "step: key code=65",
                                             "banking.setBalance balance=65"}),
              "");
}

TEST_F(ScenarioRunnerTest, TheDemoScenarioRunsTheMinimalGameFromItsFilesToItsCleanUp) {
    const Scenario scenario = ScenarioReader(modules).read(demoScenario());
    // The second argument adds the Broker's "publish: " lines to the trace; the run further down
    // leaves it out.
    const ScenarioOutcome outcome = ScenarioRunner(modules).run(scenario, true);

    EXPECT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
    EXPECT_EQ(missingInOrder(
                  outcome.trace,
                  {"host.startModule", "call module.start",
                   "server.loadFile id=defaultRuleset url=minimal/ruleset.xml content=xml",
                   "event server.COMPLETE id=defaultRuleset",
                   "server.loadFile id=config url=minimal/config.xml content=xml",
                   "event server.COMPLETE id=config", "publish: AGENT_CONFIG/CONFIG_COMPLETE",
                   "server.sendPacket verb=Refresh body=<Request/>",
                   "event server.RECEIVED verb=Refresh packet=<Packet><Id verb=\"Refresh\"/><Response>"
                   "<Player balance=\"1050\" totalWin=\"0\" userID=\"77\" transNumber=\"12\" type=\"1\" "
                   "currency=\"3\" brandId=\"9\" hasPlayedBefore=\"1\"/><Framework state=\"1\"/>"
                   "</Response></Packet>",
                   "publish: PUBLISHER_ON_RESPONSE/COMPLETE", "module DEVICEGAME_MODULE_INITIALIZED",
                   "step: wait ms=500", "step: stop", "call module.stop", "status.setCleanedUp value=true",
                   "banking.setBalanceChangedHandler cleared", "module DEVICEGAME_MODULE_CLEANEDUP"}),
              "");
    // The Broker outlives the run, so a publisher left behind would be seen by whichever game runs
    // next in this process.
    EXPECT_TRUE(brx::corvid::games::framework::Broker::instance().publisherMap().empty());

    // Nothing of the first run reaches the second; without publications the trace is the host's alone.
    const ScenarioOutcome again = ScenarioRunner(modules).run(scenario);
    // The first trace without its "publish: " lines must equal the second exactly, in content and
    // order. This checks both that recording publications changes nothing else and that the same
    // Scenario can be run twice.
    std::vector<std::string> hostOnly;
    std::copy_if(outcome.trace.begin(), outcome.trace.end(), std::back_inserter(hostOnly),
                 [](const std::string& line) { return !line.starts_with("publish: "); });
    EXPECT_EQ(again.trace, hostOnly);
}

// The blackjack's session: whole rounds by taps against the table, a restart that resumes the hand in
// play, and the stop. The trace shows every request, every balance the module writes and the console
// after every step.
TEST_F(ScenarioRunnerTest, TheBlackjackSessionPlaysRoundsResumesAHandAndStopsCleanly) {
    const Scenario scenario =
        ScenarioReader(modules).read(std::filesystem::path(PP_SCENARIOS) / "blackjack" / "scenario.xml");
    // An ASSERT, because the rest of the test makes sense only for a session played against a
    // table.
    ASSERT_TRUE(scenario.table.has_value());
    const ScenarioOutcome outcome = ScenarioRunner(modules).run(scenario);
    EXPECT_TRUE(outcome.passed()) << testing::PrintToString(outcome.problems);
    const auto count = [&](std::string_view prefix) {
        return std::count_if(outcome.trace.begin(), outcome.trace.end(),
                             [prefix](const std::string& line) { return line.starts_with(prefix); });
    };
    // The space after the verb makes the match end there, so a longer verb with the same beginning
    // is not counted. The joined string is a temporary that count() sees through a view; it lives
    // until the whole expression is done.
    for (const char* verb : {"Start", "Hit", "Stay", "Double", "Split", "Insurance"}) {
        EXPECT_GT(count(std::string("server.sendPacket verb=") + verb + " "), 0) << verb;
    }
    EXPECT_EQ(count("server.sendPacket verb=Refresh"), 2);
    EXPECT_EQ(count("event server.RECEIVED verb=Error"), 0);
    EXPECT_GT(count("banking.setBalance balance="), 20);
    // The order carries the meaning here: the old module is cleaned up before the new host
    // appears, and Hit and Stand are offered after that, so the hand was resumed and not dealt
    // anew by a later step.
    EXPECT_EQ(missingInOrder(outcome.trace,
                             {"console: buttons=[btn_Clear btn_Deal] balance=$1,000.00 busy=false",
                              "step: restart", "status.setCleanedUp value=true",
                              "restart: a new host on the same storage",
                              "console: buttons=[btn_Hit btn_Stand] balance=$1,000.50 busy=false",
                              "console: buttons=[btn_Rebet] balance=$1,002.50 busy=false", "step: stop",
                              "status.setCleanedUp value=true", "module DEVICEGAME_MODULE_CLEANEDUP"}),
              "");
    EXPECT_TRUE(brx::corvid::games::framework::Broker::instance().publisherMap().empty());
}

// The program's verdict is its exit status: 0 passed, 1 a bad command line or scenario, 2 a failed run.
TEST_F(ScenarioRunnerTest, TheCommandLineExitsWithTheRunsVerdict) {
    // Readable as a scenario, but its files folder is empty, so the game's first load fails during
    // the run: status 2, not 1.
    const auto unserved = folder.write("unserved.xml",
                                       "<scenario module=\"minimal\" files=\"files\">"
                                       "<gameset url=\"\"/>"
                                       "<steps/></scenario>");
    // Fails while being read, because it has no files attribute and the minimal module brings no
    // folder of its own.
    const auto malformed = folder.write("malformed.xml", "<scenario module=\"minimal\"/>");
    const auto output = folder.path() / "out.txt";
    // Runs the program through the shell and returns its exit status. Each call truncates the
    // output file and collects both output streams in it, so printed() shows the latest command
    // alone and must be called before the next one.
    const auto status = [&](const std::string& arguments) {
        const std::string command =
            std::string(PP_SCENARIO_RUNNER) + " " + arguments + " >" + output.string() + " 2>&1";
        const int result = std::system(command.c_str());
        // std::system returns a wait status, not an exit code, so it has to be unpacked. A program
        // ended by a signal gives -1, which none of the checks expects.
        return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    };
    const auto printed = [&] {
        std::ifstream in(output);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };

    EXPECT_EQ(status(demoScenario().string()), 0);
    EXPECT_TRUE(printed().starts_with("host.startModule\n")) << printed();
    EXPECT_EQ(status("--publications " + demoScenario().string()), 0);
    // The line breaks on both sides pin a whole line of output, not a part of a longer one.
    EXPECT_NE(printed().find("\npublish: AGENT_CONFIG/CONFIG_COMPLETE\n"), std::string::npos);
    // No arguments, an unknown option, an unreadable scenario and a file that does not exist share
    // status 1, since no run has begun in these cases.
    EXPECT_EQ(status(""), 1);
    EXPECT_EQ(status("--loud " + demoScenario().string()), 1);
    EXPECT_EQ(status(malformed.string()), 1);
    // Compares the complete output, so a scenario that cannot be read prints this one message and
    // no trace.
    EXPECT_EQ(printed(),
              "scenario_runner: " + malformed.string() + ":1: <scenario> needs the attribute \"files\": module minimal has no game folder\n");
    EXPECT_EQ(status((folder.path() / "none.xml").string()), 1);
    EXPECT_EQ(status(unserved.string()), 2);
    EXPECT_NE(printed().find("scenario_runner: the run failed:\n  fault: server.loadFile id=defaultRuleset"),
              std::string::npos)
        << printed();
}

}  // namespace
}  // namespace sim::scenario::test
