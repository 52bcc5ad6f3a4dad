#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "PocketUnder.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/felt/FeltHitArea.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/service/ResponseServer.hpp"
#include "games/roulette/util/MathUtil.hpp"
#include "games/roulette/util/TimeManager.hpp"
#include "games/roulette/wheel/WheelController.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace roulette = brx::corvid::games::roulette;
using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::StageReference;
using platform::time::Clock;
using roulette::config::BetConfig;
using roulette::logic::RouletteLogic;
using roulette::wheel::WheelController;
using roulette::wheel::WheelPockets;

// Rects per hit-area group, in the order of GROUP_ELEMENTS. The first three, 6 + 6 + 37, are also
// the 49 highlight children of the test art.
constexpr int GROUP_SIZES[] = {6, 6, 37, 60, 12, 22, 1, 11, 2};

// Rect k of a group at x = 10 k, y = 20 g, 10 x 20 units: the marker of spot s (rect n - 1 - s) is
// its centre.
std::string feltHitArea() {
    std::string xml = "<felthitarea>";
    for (int g = 0; g < 9; ++g) {
        const std::string name(roulette::felt::FeltHitArea::GROUP_ELEMENTS[static_cast<std::size_t>(g)]);
        xml += "<" + name + ">";
        // The fractions .9 and .5 check that markers come out in whole units: rect 36 of group 2
        // stands at x 360.9 and its marker is expected at 365.
        for (int k = 0; k < GROUP_SIZES[g]; ++k) {
            xml += "<rect id=\"r\" x=\"" + std::to_string(10 * k) + ".9\" y=\"" + std::to_string(20 * g) +
                   ".5\" width=\"11\" height=\"20\"/>";
        }
        xml += "</" + name + ">";
    }
    return xml + "</felthitarea>";
}

// The wheel on a local host at 1280 x 800 with the module's art: chips, wheel background, a 370 x 370
// inner wheel, the dauber and the highlight symbol with its 49 children; the round logic played by a
// stand-in; the frame clock updated every frame.
class WheelControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        host = sim::host::LocalHost::create(sim::host::LocalHostSetup{});
        host->stage()->setStageSize(1280, 800);
        // The art is loaded before the asset manager and the controller are set up, so its symbols
        // are defined by then.
        writeArt();
        CorvidReference::setCorvid(host);
        StageReference::setStage(host->gameStage());
        roulette::assets::AssetManager::instance().init();
        auto layer = std::make_shared<platform::display::Sprite>();
        layer->setName(std::string(WheelController::WHEEL_LAYER));
        StageReference::addChild(layer);
        wheelLayer = layer;
        roulette::util::TimeManager::init(true);
        frames = Clock::instance().connectFrame([] { roulette::util::TimeManager::update(); });
        // A fixed seed makes the random choices the same in every run.
        roulette::util::MathUtil::seed(30);
        logic = test_support::StandInPublisher::registered(
            RouletteLogic::PUBLISHER_NAME,
            {"CONFIG_FELT_HIT_AREA", "LAYERS", "START_SPIN", "SPIN_PACKET_RECEIVED"});
        // The test keeps only a raw pointer; the registration keeps the controller alive once this
        // shared pointer goes out of scope.
        auto made = std::make_shared<WheelController>();
        wheel = made.get();
        Broker::instance().registerPublisher(made);
        // Entries then hold the bare service name, such as READY, which until() and the
        // expectations compare with.
        recorder.describe = test_support::PublicationRecorder::serviceOnly;
        recorder.follow(
            WheelController::PUBLISHER_NAME,
            {WheelController::SERVICE_READY, WheelController::SERVICE_TRANSITION_IN_COMPLETE,
             WheelController::SERVICE_SPIN_COMPLETE, WheelController::SERVICE_TRANSITION_OUT_COMPLETE});
    }

    void TearDown() override {
        // Read while the host still exists; a fault or violation logged at any time in the test
        // fails it here.
        EXPECT_EQ(host->log().faults(), std::vector<std::string>{});
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        // The frame callback ends before the teardown, so no later clock step updates the time
        // manager through it.
        frames.end();
        ModuleTeardown::startAfresh();
        roulette::assets::AssetManager::dispose();
        BetConfig::dispose();
        host.reset();
        ModuleTeardown::resetTime();
    }

    void writeArt() {
        using platform::display::BitmapData;
        using platform::render::PngWriter;
        PngWriter::write(BitmapData(56, 56, true, 0xFF336699), folder.path() / "chip.png");
        PngWriter::write(BitmapData(1280, 800, true, 0xFF203020), folder.path() / "wheel.png");
        PngWriter::write(BitmapData(370, 370, true, 0xFF804020), folder.path() / "inner.png");
        PngWriter::write(BitmapData(40, 60, true, 0xFFFFFFFF), folder.path() / "dauber.png");
        std::string text = R"(<artPackage format="1" name="zerowheel">)";
        text += R"(<bitmap id="chip" file="chip.png"/>)";
        for (const char* chip : {"Chip_100", "Chip_500", "Chip_1000"}) {
            text += std::string(R"(<bitmap id=")") + chip + R"(" export=")" + chip + R"(" file="chip.png"/>)";
        }
        text += R"(<bitmap id="wheelBase_bmp" export="wheelBase_bmp" file="wheel.png"/>)";
        text += R"(<bitmap id="innerWheel_bmp" export="innerWheel_bmp" file="inner.png"/>)";
        text += R"(<bitmap id="dauber_bmp" export="dauber_bmp" file="dauber.png"/>)";
        text +=
            R"(<sprite id="feltBase" export="feltBase"/><sprite id="felthighlight_sp" export="felthighlight_sp">)";
        // Names each child highlight, bet name and spot number, joined by underscores; spots count
        // from 0 within their group.
        for (int g = 0; g < 3; ++g) {
            for (int k = 0; k < GROUP_SIZES[g]; ++k) {
                text += "<shape name=\"highlight_" +
                        std::string(BetConfig::BET_NAMES[static_cast<std::size_t>(g)]) + "_" +
                        std::to_string(k) + "\"/>";
            }
        }
        text += "</sprite>";
        for (const std::string& id : soundIds()) {
            // Four bytes stand in for each recording; the length is given by the duration
            // attribute in the package text.
            std::ofstream(folder.path() / (id + ".wav")) << "RIFF";
            text += "<sound id=\"" + id + "\" export=\"" + id + "\" file=\"" + id + ".wav\" duration=\"1\"/>";
        }
        text += "</artPackage>";
        auto package = platform::art::PackageReader::readText(text, folder.path());
        const auto loaded = host->localServer().localApplicationDomain().load(package);
        host->sounds().add(loaded.package, soundIds(), "Roulette");
    }

    static std::vector<std::string> soundIds() {
        std::vector<std::string> ids = {"snd_roll",    "snd_bounce1", "snd_bounce2",
                                        "snd_bounce3", "snd_red",     "snd_black"};
        for (int n = 0; n <= 36; ++n) {
            ids.push_back("snd_" + std::to_string(n));
        }
        return ids;
    }

    // The document is stored in a member so that it outlives the published node. Publishes the
    // section first and the layers second; the readiness test sends them the other way round.
    void configure() {
        feltSection = platform::xml::Document::parse(feltHitArea());
        logic->publish("CONFIG_FELT_HIT_AREA",
                       platform::lang::Any(std::vector<platform::xml::Node>{feltSection.root()}));
        logic->publish("LAYERS");
    }

    // Without an argument the spin carries no stakes, so no spot gets a marker.
    void startSpin(roulette::logic::Stakes stakes = roulette::logic::emptyStakes()) {
        logic->publish("START_SPIN", platform::lang::Any(roulette::logic::BetLayout{std::move(stakes)}));
    }

    // Plays the server's reply. It may come at any point after the start of a spin; the wheel
    // holds it until the running loop ends, and until two loops have run.
    void answer(std::uint32_t number) {
        auto result = std::make_shared<roulette::transportdata::ServiceResultData>();
        result->winPos = number;
        logic->publish("SPIN_PACKET_RECEIVED",
                       platform::lang::Any(roulette::service::ResponseServer::ResultRecord(result)));
    }

    // Advances frame by frame (25 ms) until the wheel publishes `service` or `limitMs` pass; the
    // milliseconds it took.
    double until(const std::string& service, double limitMs = 60000) {
        // Only entries added after the call count, so a SPIN_COMPLETE from an earlier spin is not
        // taken for the new one.
        const std::size_t seen = recorder.entries.size();
        const double start = Clock::instance().now();
        while (Clock::instance().now() - start < limitMs) {
            // The result is a multiple of 25 ms, so the expectations on it need a tolerance of at
            // least one frame.
            Clock::instance().advance(25);
            for (std::size_t i = seen; i < recorder.entries.size(); ++i) {
                if (recorder.entries[i] == service) {
                    return Clock::instance().now() - start;
                }
            }
        }
        // Records the failure without stopping the test, which goes on with the limit as the time.
        ADD_FAILURE() << service << " did not come within " << limitMs << " ms";
        return limitMs;
    }

    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> played;
        for (const std::string& line : host->log().entriesStartingWith("sounds.play id=")) {
            // 15 is the length of the prefix, and the id runs to the next space: "sounds.play
            // id=snd_32 ..." gives snd_32.
            played.push_back(line.substr(15, line.find(' ', 15) - 15));
        }
        return played;
    }

    // The spots of groups 0 to 2 whose highlight shows, as "group/spot".
    std::vector<std::string> lit() const {
        std::vector<std::string> spots;
        for (int g = 0; g < 3; ++g) {
            const auto& list = wheel->highlights(g);
            for (std::size_t k = 0; k < list.size(); ++k) {
                if (list[k]->visible()) {
                    spots.push_back(std::to_string(g) + "/" + std::to_string(k));
                }
            }
        }
        return spots;
    }

    // The pocket under the ball on the turned wheel.
    std::int32_t pocketUnderBall() const {
        return roulette_test::pocketUnder(wheel->ball()->x(), wheel->ball()->y(),
                                          wheel->wheelContainer()->rotation());
    }

    // Declared first and therefore destroyed last, after the host and the wheel that were given
    // art from it.
    test_support::TempFolder folder;
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<platform::display::DisplayObjectContainer> wheelLayer;
    platform::lang::Connection frames;
    std::shared_ptr<test_support::StandInPublisher> logic;
    // Not owning; it dangles once the broker has let go of the controller.
    WheelController* wheel = nullptr;
    test_support::PublicationRecorder recorder;
    platform::xml::Document feltSection = platform::xml::Document::parse("<felthitarea/>");
};

TEST_F(WheelControllerTest, ReadyOnceBothTheSectionAndTheLayersHaveCome) {
    feltSection = platform::xml::Document::parse(feltHitArea());
    // Neither message alone is enough, and a second LAYERS must not publish READY again.
    logic->publish("LAYERS");
    EXPECT_TRUE(recorder.entries.empty());
    logic->publish("CONFIG_FELT_HIT_AREA",
                   platform::lang::Any(std::vector<platform::xml::Node>{feltSection.root()}));
    logic->publish("LAYERS");
    EXPECT_EQ(recorder.entries, std::vector<std::string>{"READY"});
    // The last rect of a group is its spot 0; centres in whole units.
    EXPECT_EQ(wheel->marker(2, 36).x, 5);
    // Rect 0 of group 2 is at y 40.5 with height 20, so the whole-unit centre is 40 + 10 = 50.
    EXPECT_EQ(wheel->marker(2, 36).y, 50);
    EXPECT_EQ(wheel->marker(2, 0).x, 365);
    EXPECT_NEAR(wheel->ball()->x(), -154.84014111145152, 1e-9);
    EXPECT_NEAR(wheel->ball()->y(), -157.56647232386015, 1e-9);
}

TEST_F(WheelControllerTest, ASpinFadesInLoopsRunsThePathToTheServersNumberCallsItAndFadesOut) {
    configure();
    roulette::logic::Stakes stakes = roulette::logic::emptyStakes();
    stakes[2][32] = 100;
    stakes[0][4] = 500;
    startSpin(stakes);
    // One marker per staked spot.
    std::size_t circles = 0;
    // Each marker circle opens one fill, so counting the fills counts the markers.
    for (const auto& command : wheel->displayFelt()->graphics().commands()) {
        circles += std::holds_alternative<platform::display::command::BeginFill>(command) ? 1 : 0;
    }
    EXPECT_EQ(circles, 2u);
    ASSERT_EQ(wheel->groupContainer()->parent(), wheelLayer);
    EXPECT_EQ(wheel->groupContainer()->alpha(), 0);
    // Halfway through the fade-in of 1000 ms, which leaves the 500 ms expected below.
    Clock::instance().advance(500);
    answer(32);
    EXPECT_NEAR(until("TRANSITION_IN_COMPLETE"), 500, 30);
    EXPECT_EQ(wheel->groupContainer()->alpha(), 1);
    // The answer came during the fade-in: the path starts after two loops, 7 s after the start.
    const auto* path = wheel->currentPath();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->landId(), 32);
    // About 6950 ms after the start, just short of 1000 + 2 x 3000: the wheel turns but the ball
    // is not yet at the path's first point. The 75 ms step further down crosses that moment.
    Clock::instance().advance(5950);
    EXPECT_NE(wheel->wheelContainer()->rotation(), 0);
    EXPECT_GT(std::hypot(wheel->ball()->x() - path->posx[0], wheel->ball()->y() - path->posy[0]), 1.0);
    Clock::instance().advance(75);
    EXPECT_LT(std::hypot(wheel->ball()->x() - path->posx[0], wheel->ball()->y() - path->posy[0]), 20.0);

    // Path time is in seconds. The measurement starts shortly after the path does and ends on a
    // frame, which the 60 ms tolerance covers.
    const double settled = until("SPIN_COMPLETE");
    EXPECT_NEAR(settled, path->time() * 1000 + 2331.476, 60);
    EXPECT_EQ(pocketUnderBall(), 32);
    // Single 32; 19 to 36, even, red; the third dozen, the column of 2.
    EXPECT_EQ(lit(), (std::vector<std::string>{"0/1", "0/2", "0/4", "1/2", "1/4", "2/32"}));
    EXPECT_EQ(wheel->dauber()->parent(), wheel->displayFelt());
    const auto played = soundsPlayed();
    // The search for the colour starts at the number, so this also checks that red is called after
    // 32.
    const auto at32 = std::find(played.begin(), played.end(), "snd_32");
    ASSERT_NE(at32, played.end());
    EXPECT_EQ(std::count(at32, played.end(), "snd_red"), 1);
    const auto bounces = std::count_if(played.begin(), played.end(),
                                       [](const std::string& id) { return id.starts_with("snd_bounce"); });
    EXPECT_EQ(static_cast<std::size_t>(bounces), path->sounds.size());
    EXPECT_EQ(played.front(), "snd_roll");

    EXPECT_NEAR(until("TRANSITION_OUT_COMPLETE"), 4000, 60);
    EXPECT_EQ(wheel->groupContainer()->parent(), nullptr);
    EXPECT_EQ(wheel->dauber()->parent(), nullptr);
    EXPECT_NEAR(wheel->ball()->x(), -154.84014111145152, 1e-9);
    EXPECT_EQ(wheel->wheelContainer()->rotation(), 0);
    // The highlights outlast the fade-out and are gone only after this further wait.
    Clock::instance().advance(800);
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(host->log().entriesStartingWith("sounds.stop id=snd_roll").size(), 1u);
}

TEST_F(WheelControllerTest, AnAnswerInTheFifthLoopStartsThePathAtThatLoopsEnd) {
    configure();
    startSpin();
    // 13500 ms is 500 ms into the fifth loop, which runs from 13000 to 16000. The checks below
    // stand at 15950, before the path, and at 16025, just after its start.
    Clock::instance().advance(1000 + 4 * 3000 + 500);
    answer(0);
    const auto* path = wheel->currentPath();
    ASSERT_NE(path, nullptr);
    Clock::instance().advance(2450);
    EXPECT_GT(std::hypot(wheel->ball()->x() - path->posx[0], wheel->ball()->y() - path->posy[0]), 1.0);
    Clock::instance().advance(75);
    EXPECT_LT(std::hypot(wheel->ball()->x() - path->posx[0], wheel->ball()->y() - path->posy[0]), 20.0);
    until("SPIN_COMPLETE");
    EXPECT_EQ(pocketUnderBall(), 0);
    // Zero belongs to no dozen, column, colour or half, so only its own spot lights up.
    EXPECT_EQ(lit(), std::vector<std::string>{"2/0"});
    // Gives the calls time to play, so that a missing colour means it was never called.
    Clock::instance().advance(1600);
    const auto played = soundsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "snd_0"), played.end());
    EXPECT_EQ(std::count(played.begin(), played.end(), "snd_red") +
                  std::count(played.begin(), played.end(), "snd_black"),
              0);
}

TEST_F(WheelControllerTest, EveryFadeInShowsTheBallAtRestAndEveryNumberLandsInItsPocket) {
    configure();
    for (std::uint32_t number : {17u, 5u, 26u}) {
        startSpin();
        // One frame is enough to show a ball or wheel left where the previous spin ended.
        Clock::instance().advance(25);
        EXPECT_NEAR(wheel->ball()->x(), -154.84014111145152, 1e-9);
        EXPECT_EQ(wheel->wheelContainer()->rotation(), 0);
        answer(number);
        until("SPIN_COMPLETE");
        EXPECT_EQ(pocketUnderBall(), static_cast<std::int32_t>(number));
        // The next spin starts only once the wheel has left the stage and been put back to rest.
        until("TRANSITION_OUT_COMPLETE");
    }
}

TEST_F(WheelControllerTest, AFrameLongerThanThePathEndsItAtOnceAndSettlesOnce) {
    configure();
    startSpin();
    answer(9);
    Clock::instance().advance(7000);
    // If the path were already over, the long frame would test nothing.
    ASSERT_FALSE(wheel->pathComplete());
    // One frame of 20 s: the playback reads it all at once.
    Clock::instance().setFrameRate(0.05);
    Clock::instance().advance(20000);
    // Back to 25 ms frames, the step until() relies on.
    Clock::instance().setFrameRate(40);
    until("SPIN_COMPLETE");
    EXPECT_EQ(std::count(recorder.entries.begin(), recorder.entries.end(), "SPIN_COMPLETE"), 1);
    EXPECT_EQ(pocketUnderBall(), 9);
}

TEST_F(WheelControllerTest, DisposalStopsTheSpinAndPublishesNothingMore) {
    configure();
    startSpin();
    answer(3);
    // One second into the path, so the disposal meets a spin in full motion.
    Clock::instance().advance(8000);
    const auto published = recorder.entries;
    Broker::instance().dispose();
    // The broker's disposal released the controller, so the pointer must not be used again.
    wheel = nullptr;
    // Longer than the path, so a spin still running would land and publish within this time.
    Clock::instance().advance(20000);
    EXPECT_EQ(recorder.entries, published);
}

}  // namespace
