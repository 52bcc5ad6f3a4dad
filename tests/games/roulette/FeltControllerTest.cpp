#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/felt/FeltController.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "games/roulette/transportdata/FeltControllerData.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::felt::FeltController;
using brx::corvid::games::roulette::logic::GameState;
using brx::corvid::games::roulette::multitouch::GestureSprite;
using brx::corvid::games::roulette::transportdata::FeltControllerData;
using platform::display::Point;
using platform::time::Clock;
using test_support::StandInPublisher;

// Matched by index with the group names below, and that index is the bet type in the log. So 2/17
// is spot 17 of the 37 in "single".
constexpr int SIZES[] = {6, 6, 37, 60, 12, 22, 1, 11, 2};
constexpr const char* GROUPS[] = {"even",   "dozens", "single", "split",  "street",
                                  "square", "basket", "line",   "special"};

struct Spot {
    int group;
    int spot;
    double x, y, width, height;
};

// A <felthitarea> whose rects all lie off the felt but those given (in felt units).
std::string hitArea(const std::vector<Spot>& spots) {
    std::string xml = "<felthitarea>";
    for (int g = 0; g < 9; ++g) {
        xml += std::string("<") + GROUPS[g] + ">";
        for (int k = 0; k < SIZES[g]; ++k) {
            // Ids are written from the highest down: of the 37 singles, the first rect is
            // single_36 and the last single_0. A spot's number therefore can't be taken from its
            // place in the list.
            const int spot = SIZES[g] - 1 - k;
            // Spots not asked for still get a rect, as every group is written in full, but one far
            // off the felt where no press lands.
            Spot at{g, spot, -1000, -1000, 1, 1};
            for (const auto& given : spots) {
                if (given.group == g && given.spot == spot) {
                    at = given;
                }
            }
            xml += "<rect id=\"" + std::string(GROUPS[g]) + "_" + std::to_string(spot) + "\" x=\"" +
                   std::to_string(at.x) + "\" y=\"" + std::to_string(at.y) + "\" width=\"" +
                   std::to_string(at.width) + "\" height=\"" + std::to_string(at.height) + "\"/>";
        }
        xml += std::string("</") + GROUPS[g] + ">";
    }
    return xml + "</felthitarea>";
}

// A single number, a split over its right half and an even-money bet, in felt units.
const std::vector<Spot> SPOTS = {
    {2, 17, 100, 100, 40, 20},  // covers y 102 to 122
    {3, 30, 130, 100, 20, 10},  // over the single's right end, y 102 to 112
    {0, 2, 300, 300, 50, 30},
};

// The felt input on a stage of the given size, its felt layer over the event layer, with stand-ins
// for the round logic and the pages. Its publications are logged as "SERVICE group/spot".
class FeltControllerTest : public ::testing::Test {
protected:
    // Called by the tests and not by SetUp, because the stage size decides which spots answer. It
    // can run more than once in a test, so it begins by clearing away what the last run set up.
    void start(int width = 800, int height = 480, const std::vector<Spot>& spots = SPOTS) {
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        // Frames of 10 ms on the simulated clock.
        Clock::instance().setFrameRate(100);
        host = sim::host::LocalHost::create({});
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
        host->stage()->setStageSize(width, height);
        StageReference::setStage(host->gameStage());
        // Added first, so it lies beneath the felt layer.
        auto events = platform::display::Sprite::create();
        events->setName("EventLayer");
        StageReference::addChild(events);
        felt = GestureSprite::create();
        felt->setName("FeltLayer");
        StageReference::addChild(felt);
        logic = StandInPublisher::registered("PUBLISHER_ROULETTE_LOGIC", {"LAYERS", "CONFIG_FELT_HIT_AREA"});
        logic->addTyped<std::int32_t>("CHANGE_STATE");
        pages = StandInPublisher::registered("PUBLISHER_DEVICE_PAGE", {"SERVICE_TOUCH_UPDATE"});
        pages->addTyped<std::int32_t>("SERVICE_CHANGEPAGE");
        heard.follow(FeltController::PUBLISHER_NAME, {"READY", "PLACE_BET", "CLEAR_BET",
                                                      "SERVICE_ZOOM_IN_START", "SERVICE_ZOOM_OUT_COMPLETE"});
        // Only the two bet services carry spot data, so the payload is read for them alone; other
        // services are logged by name.
        heard.describe = [](const test_support::PublicationRecorder::TransportLayer& record) {
            std::string entry(record.service());
            if (record.service() == "PLACE_BET" || record.service() == "CLEAR_BET") {
                const auto& spot = record.dataAs<FeltControllerData>();
                entry += " " + std::to_string(spot.betTypeId) + "/" + std::to_string(spot.betId);
            }
            return entry;
        };
        controller = std::make_shared<FeltController>();
        Broker::instance().registerPublisher(controller);
        logic->publish("CONFIG_FELT_HIT_AREA", std::vector<platform::xml::Node>{
                                                   platform::xml::Document::parse(hitArea(spots)).root()});
        logic->publish("LAYERS");
        // Made after the stage has its layers. The injector works through the router and the
        // router through the stage, and the teardown releases them in the opposite order.
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        input = std::make_unique<platform::display::InputInjector>(*router);
        felt->centerContent();
        // Drops the entries of the start itself, such as READY, so tests compare against an empty
        // log.
        heard.entries.clear();
    }

    void TearDown() override {
        input.reset();
        router.reset();
        ModuleTeardown::startAfresh();
        host.reset();
        ModuleTeardown::resetTime();
    }

    // A felt point (design units) on the stage.
    Point onStage(double x, double y) const {
        // One design unit is two units of the felt's content, scaled by the viewport. At a
        // viewport scale of 0.5 a design unit would be one stage pixel, and x = 110 would lie 110
        // pixels right of the content's left edge.
        const double scale = 2 * felt->viewPortScale();
        return {felt->content()->x() + x * scale, felt->content()->y() + y * scale};
    }

    // The clock moves while the finger is down, so anything timed from the press can run before
    // the release. Both points are the same place on the felt.
    void hold(double x, double y, double ms) {
        input->press(onStage(x, y));
        Clock::instance().advance(ms);
        input->release(onStage(x, y));
    }

    std::vector<std::string> exits() const { return host->log().entriesStartingWith("status.exit"); }

    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<GestureSprite> felt;
    std::shared_ptr<StandInPublisher> logic;
    std::shared_ptr<StandInPublisher> pages;
    std::shared_ptr<FeltController> controller;
    test_support::PublicationRecorder heard;
    std::unique_ptr<platform::display::InputRouter> router;
    std::unique_ptr<platform::display::InputInjector> input;
};

// Under 300 ms is a tap and places, from 750 ms on is a held press and clears, and between the two
// nothing happens. The cases sit right at both limits, and the 2000 ms one shows that a long hold
// clears only once.
TEST_F(FeltControllerTest, ATapPlacesAndAHeldPressClearsAtTheThresholds) {
    start();
    struct Case {
        double ms;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {299, {"PLACE_BET 2/17"}},  {300, {}}, {749, {}}, {750, {"CLEAR_BET 2/17"}},
        {2000, {"CLEAR_BET 2/17"}},
    };
    for (const auto& c : cases) {
        heard.entries.clear();
        hold(110, 110, c.ms);
        EXPECT_EQ(heard.entries, c.heard) << c.ms << " ms";
    }
}

// The single configured at x 100, y 100, 40 by 20, answers from x 100 up to but not including 140,
// and from y 102 up to but not including 122. So 139.9 / 121.9 hits while x = 140 or y = 122
// misses.
TEST_F(FeltControllerTest, RectsHoldTheirLeftAndTopEdgesAndNotTheirRightAndBottom) {
    start();
    struct Case {
        double x, y;
        bool inside;
    };
    for (const auto& c : {Case{100, 102, true}, Case{100, 101.9, false}, Case{139.9, 121.9, true},
                          Case{140, 118, false}, Case{110, 122, false}, Case{99.9, 110, false}}) {
        heard.entries.clear();
        hold(c.x, c.y, 50);
        EXPECT_EQ(heard.entries.size(), c.inside ? 1u : 0u) << c.x << ", " << c.y;
    }
}

// The point 135 / 110 lies in both the single (x 100 to 140) and the split (x 130 to 150, y 102 to
// 112); group 3 wins over group 2. The larger stage is needed because the split doesn't answer at
// 800 by 480.
TEST_F(FeltControllerTest, APressOverTwoGroupsChoosesTheHigherAndAHeldPressClearsIt) {
    start(1024, 600);
    hold(135, 110, 50);
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"PLACE_BET 3/30"}));
    heard.entries.clear();
    hold(135, 110, 800);
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"CLEAR_BET 3/30"})) << "the spot the press chose";
    heard.entries.clear();
    // A press outside every rect keeps the one before: a quick release inside it is a tap on it.
    input->press(onStage(500, 20));
    input->release(onStage(135, 110));
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"PLACE_BET 3/30"}));
}

// The limit is 20 pixels of felt movement: 19 still counts as a press in place, 20 cancels both
// the tap at 100 ms and the clear at 800 ms.
TEST_F(FeltControllerTest, AMovedFeltCancelsTheTapAndTheHeldPress) {
    start();
    for (const double moved : {19.0, 20.0}) {
        for (const double ms : {100.0, 800.0}) {
            heard.entries.clear();
            // Each round starts from the same position, or the earlier shift would count into the
            // next one.
            felt->content()->setX(0);
            input->press(onStage(120, 110));
            // The felt pans under the finger; the point pressed stays inside the spot.
            felt->content()->setX(moved);
            Clock::instance().advance(ms);
            // Worked out again from the moved content, so the release is on the same felt point
            // and only the movement of the felt can cancel it.
            input->release(onStage(120, 110));
            EXPECT_EQ(heard.entries.size(), moved < 20 ? 1u : 0u) << moved << " px, " << ms << " ms";
        }
    }
}

// The second press, at x = 145, is past the single's end at 140 and inside the split alone. At 800
// by 480 it brings nothing, while at 1024 by 600 it places 3/30.
TEST_F(FeltControllerTest, AtASmallScaleOnlyTheOutsideAndSingleSpotsAnswer) {
    struct Case {
        int width, height;
        std::vector<std::string> heard;
    };
    for (const auto& c : {Case{800, 480, {"PLACE_BET 2/17", "PLACE_BET 0/2"}},
                          Case{1024, 600, {"PLACE_BET 2/17", "PLACE_BET 3/30", "PLACE_BET 0/2"}}}) {
        start(c.width, c.height);
        hold(110, 110, 50);
        hold(145, 105, 50);
        hold(310, 310, 50);
        EXPECT_EQ(heard.entries, c.heard) << "scale " << felt->viewPortScale();
    }
}

// Only the swipe with direction 0, 1 leaves; upward and sideways ones do not.
TEST_F(FeltControllerTest, ADownwardSwipeLeavesTheGameUnlessTheFeltIsZoomedIn) {
    start();
    input->swipe(onStage(200, 200), 0, -1);
    input->swipe(onStage(200, 200), 1, 0);
    EXPECT_TRUE(exits().empty());
    input->swipe(onStage(200, 200), 0, 1);
    EXPECT_EQ(exits().size(), 1u);
    input->zoom(onStage(200, 200), {1.2});
    Clock::instance().advance(800);
    // The log runs from the start, so this also shows that neither the swipes nor the two-finger
    // zoom placed or cleared a bet, though 800 ms would be long enough for a held press.
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_ZOOM_IN_START"}));
    input->swipe(onStage(200, 200), 0, 1);
    EXPECT_EQ(exits().size(), 1u) << "no exit while zoomed in";
}

// The five holds are all the same tap. The first two fall after the drag notice and the change to
// page 1 and do nothing; page 0 turns touch on again for the third. The win state silences the
// fourth, and the end of its animation lets the fifth through, which makes two bets.
TEST_F(FeltControllerTest, TouchIsOffFromAPageDragOrAWinUntilPageZeroOrTheWinsEnd) {
    start();
    pages->publish("SERVICE_TOUCH_UPDATE");
    hold(110, 110, 50);
    pages->publish("SERVICE_CHANGEPAGE", std::int32_t{1});
    hold(110, 110, 50);
    EXPECT_TRUE(heard.entries.empty());
    pages->publish("SERVICE_CHANGEPAGE", std::int32_t{0});
    hold(110, 110, 50);
    logic->publish("CHANGE_STATE", GameState::WIN_STATE);
    hold(110, 110, 50);
    logic->publish("CHANGE_STATE", GameState::WIN_ANIMATION_COMPLETE_STATE);
    hold(110, 110, 50);
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"PLACE_BET 2/17", "PLACE_BET 2/17"}));
}

}  // namespace
}  // namespace roulette_test
