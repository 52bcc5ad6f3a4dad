/*
 * Drives the real-play promotion's button with a clock advanced by hand and simulated taps, and
 * checks its place, frame and caption and the switch requests that reach the host. The agent makes
 * its button only after three start-up events, which meet fires one at a time and meetAll
 * together, so a test calls these before it touches the art. From then on the button repeats its
 * cycle of sliding in and out until the agent is disposed.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UiAgentFixture.hpp"
#include "games/logicblocks/publishers/RealPlayerPromoAgent.hpp"
#include "platform/host/PlayerEvent.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::logicblocks::publishers::RealPlayerPromoAgent;

// A cycle takes 7000 ms, as both waits count from the start of the slide before them: in at 0, out
// at 5000, in again at 5000 + 2000. The y of 600.7 is expected to come out as 600.
constexpr const char* SECTION = R"(<practice layer="RealPlayLayer" asset="Promo" x="500" y="600.7"
    transitionDurationMS="500" showDurationMS="5000" pauseBetweenMS="2000"/>)";
// The promotion's art is 100 x 40 and slides up from below its place.
constexpr double HEIGHT = 40;

class RealPlayerPromoAgentTest : public UiAgentTest {
protected:
    explicit RealPlayerPromoAgentTest(sim::host::LocalHostSetup setup = agentSetup())
        : UiAgentTest(std::move(setup)) {
        // Sets up the three events for meet and meetAll. The agent is already registered by then,
        // since member initialisers run before this body.
        startUpEvents("PUBLISHER_REAL_PLAYER_PROMO", "SERVICE_PRACTICE", SECTION);
        host->session().addEventListener(platform::host::PlayerEvent::PRACTICE_TO_REAL,
                                         [this](platform::events::Event&) { ++switches; });
    }

    double homeY() const { return 600 + StageReference::yOffSet(); }
    // Needs a button, so it may be called only once the events are met and not after disposal.
    const std::shared_ptr<platform::display::MovieClip>& art() const { return agent->button()->target(); }
    // Where the button is and what it shows, e.g. "home Active".
    std::string state() const {
        // Exact comparison works because a slide ends precisely on its target; any other y counts
        // as sliding.
        const double y = art()->y();
        const std::string place = y == homeY() ? "home" : y == homeY() + HEIGHT ? "out" : "sliding";
        return place + " " + art()->currentFrameLabel();
    }
    std::string label() const {
        const auto box = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            art()->getChildByName("txt_RealMoney"));
        return std::dynamic_pointer_cast<platform::display::TextField>(box->getChildByName("label"))->text();
    }

    std::shared_ptr<RealPlayerPromoAgent> agent = registered<RealPlayerPromoAgent>();
    int switches = 0;
};

class PromoOrderTest : public RealPlayerPromoAgentTest,
                       public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(PromoOrderTest, TheThreeEventsInAnyOrderConfigureItOnceAndLaterAnnouncementsDoNothing) {
    const auto order = GetParam();
    meet(order[0]);
    meet(order[1]);
    EXPECT_FALSE(agent->isReady());
    EXPECT_EQ(agent->button(), nullptr);
    meet(order[2]);
    EXPECT_TRUE(agent->isReady());
    // Kept to show by its address that the repeated events leave the same button in place.
    const auto* first = agent->button().get();
    ASSERT_NE(first, nullptr);
    meetAll();
    EXPECT_EQ(agent->button().get(), first);
    EXPECT_EQ(layer("RealPlayLayer")->numChildren(), 2) << "one button and its mask";
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, PromoOrderTest, ::testing::ValuesIn(everyOrder()));

TEST_F(RealPlayerPromoAgentTest, ItSlidesInStaysSlidesOutAndComesBackAfterThePause) {
    meetAll();
    EXPECT_EQ(art()->x(), 500 + StageReference::xOffSet());
    EXPECT_EQ(label(), "Win Real Money") << "the host does not know the caption's id";

    // (moment in ms, expected state): slide in at once, out at 5 s, hidden at 5.5 s, in again at 7 s,
    // out again at 12 s.
    const std::vector<std::pair<double, std::string>> timeline{
        {0, "out Active"},      {250, "sliding Active"},   {500, "home Active"},
        {4999, "home Active"},  {5250, "sliding Active"},  {5500, "out Hidden"},
        {6999, "out Hidden"},   {7250, "sliding Active"},  {7500, "home Active"},
        {11999, "home Active"}, {12250, "sliding Active"}, {12500, "out Hidden"},
        {14500, "home Active"},
    };
    for (const auto& [moment, expected] : timeline) {
        // The moments are absolute clock times, so each step advances by the difference, and the
        // list has to stay in ascending order.
        clock().advance(moment - clock().preciseNow());
        EXPECT_EQ(state(), expected) << "at " << moment << " ms";
    }
}

TEST_F(RealPlayerPromoAgentTest, ATapAsksTheHostToSwitchToRealPlayOncePerReleaseAndTheCycleGoesOn) {
    meetAll();
    clock().advance(500);
    const auto middle = art()->localToGlobal({50, 20});
    input().tap(middle);
    input().tap(middle);
    EXPECT_EQ(switches, 2);

    // 500 + 4600 = 5100, a tenth of a second into the slide-out. The tap point is worked out anew
    // because the button has moved.
    clock().advance(4600);
    input().tap(art()->localToGlobal({50, 20}));
    EXPECT_EQ(switches, 3) << "also while it slides out";
    clock().advance(7000 - 5100);
    // At exactly 7000 the slide-in is only starting: the frame is Active again while the button
    // still stands at its outer place.
    EXPECT_EQ(state(), "out Active") << "and it comes back";
}

TEST_F(RealPlayerPromoAgentTest, DisposalStopsTheCycle) {
    meetAll();
    clock().advance(5250);
    const double stoppedAt = art()->y();
    // Held separately because art() goes through the button, which is gone after the disposal.
    const auto keep = art();
    agent->dispose();
    // Ten seconds are longer than a whole cycle, so a slide that went on or started again would
    // have moved the art.
    clock().advance(10000);
    EXPECT_EQ(keep->y(), stoppedAt);
    EXPECT_EQ(agent->button(), nullptr);
}

class PromoWithoutRealPlayTest : public RealPlayerPromoAgentTest {
protected:
    PromoWithoutRealPlayTest() : RealPlayerPromoAgentTest(agentSetup("blackjack", false)) {}
};

TEST_F(PromoWithoutRealPlayTest, NothingIsCreatedWhenTheHostDoesNotOfferRealPlay) {
    meetAll();
    // The agent still becomes ready, so readiness alone does not mean that there is a button.
    EXPECT_TRUE(agent->isReady());
    EXPECT_EQ(agent->button(), nullptr);
    EXPECT_EQ(layer("RealPlayLayer")->numChildren(), 0);
    clock().advance(10000);
}

class PromoCaptionTest : public RealPlayerPromoAgentTest {
protected:
    // Static because its result is passed to the base's constructor, before this object's own part
    // exists.
    static sim::host::LocalHostSetup withCaption() {
        auto setup = agentSetup();
        setup.stringTables.push_back(
            R"(<strings><string id="BUTTON_REAL_MONEY_LABEL">Play for real</string></strings>)");
        return setup;
    }
    PromoCaptionTest() : RealPlayerPromoAgentTest(withCaption()) {}
};

TEST_F(PromoCaptionTest, TheCaptionComesFromTheHostsStringTable) {
    meetAll();
    EXPECT_EQ(label(), "Play for real");
}

}  // namespace
}  // namespace ui_test
