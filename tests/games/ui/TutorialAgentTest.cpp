/*
 * Drives the tutorial agent through its start-up events and checks when it configures itself, what
 * it puts on its layer and what it stores. The fixture registers the agent, follows its SHOW and
 * HIDE events and notes how many children the layer has at each one. Tests then publish the
 * conductor, view and section events one by one or through meetAll(), and close the tutorial with
 * a simulated tap. The stored text decides whether a later start shows the tutorial again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "UiAgentFixture.hpp"
#include "games/logicblocks/agents/TutorialAgent.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::logicblocks::agents::TutorialAgent;

// The y of 50.9 is there to show that fractions are cut: the overlay is expected at 50 plus the
// stage offset.
constexpr const char* SECTION =
    R"(<tutorial layer="TutorialLayer" asset="Tutorial" x="100" y="50.9" close="TutorialClose" closex="460" closey="60"/>)";

class TutorialAgentTest : public UiAgentTest {
protected:
    // The members are initialised before this body runs, so the agent is already registered when
    // its events are followed. startUpEvents() only remembers the names and section for meet();
    // nothing is published yet.
    explicit TutorialAgentTest(sim::host::LocalHostSetup setup = agentSetup())
        : UiAgentTest(std::move(setup)) {
        startUpEvents("TUTORIAL_AGENT", "SERVICE_TUTORIAL", SECTION);
        heard.follow("TUTORIAL_AGENT", "SHOW");
        heard.follow("TUTORIAL_AGENT", "HIDE");
        heard.then = [this](auto&) {
            layerChildrenWhenHeard.push_back(layer("TutorialLayer")->numChildren());
        };
    }

    // A tap in the middle of the close button.
    void tapClose() {
        // Needs a tutorial on show, as the button is dereferenced. The point is in the button's
        // own coordinates and converted, so it holds wherever the button is placed.
        const auto& close = agent->closeButton();
        input().tap(close->localToGlobal({20, 20}));
    }
    // The bucket is the game type, such as "blackjack"; the result is empty as long as nothing was
    // saved.
    std::string stored(const std::string& bucket) const {
        return host->storage().loadData(bucket, "tutorialdisplayed");
    }

    std::shared_ptr<TutorialAgent> agent = registered<TutorialAgent>();
    test_support::PublicationRecorder heard;
    std::vector<int> layerChildrenWhenHeard;
};

// One test per order of the three events.
class TutorialOrderTest : public TutorialAgentTest,
                          public ::testing::WithParamInterface<std::array<int, 3>> {};

// With the order {2, 0, 1}, section and conductor leave the agent waiting and the view completes
// it. Publishing all three again afterwards must not bring a second SHOW.
TEST_P(TutorialOrderTest, TheThreeEventsInAnyOrderConfigureItOnceAtTheLastOfThem) {
    const auto order = GetParam();
    meet(order[0]);
    meet(order[1]);
    EXPECT_FALSE(agent->isReady());
    EXPECT_TRUE(heard.entries.empty());
    meet(order[2]);
    EXPECT_TRUE(agent->isReady());
    EXPECT_FALSE(agent->canConfig());
    meetAll();
    EXPECT_EQ(heard.entries, std::vector<std::string>{"TUTORIAL_AGENT/SHOW"});
    agent->dispose();
    EXPECT_EQ(layer("TutorialLayer")->numChildren(), 0) << "disposal takes the overlay away";
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, TutorialOrderTest, ::testing::ValuesIn(everyOrder()));

TEST_F(TutorialAgentTest, AViewThatDoesNotListItLeavesItWaiting) {
    conductorReady();
    section("SERVICE_TUTORIAL", SECTION);
    // The other two events are already in, so only the missing name holds the agent back. A later
    // view that lists it still counts.
    viewReady({"AGENT_CORVID_SYSTEM"});
    EXPECT_FALSE(agent->isReady());
    EXPECT_FALSE(agent->canConfig());
    viewReady({"TUTORIAL_AGENT"});
    EXPECT_TRUE(agent->isReady());
}

TEST_F(TutorialAgentTest, ShownOnceItLiesOverTheTableUntilClosedThenTheStorageRemembersIt) {
    meetAll();
    const auto overlay = agent->overlay();
    const auto close = agent->closeButton();
    ASSERT_TRUE(overlay && close);
    EXPECT_EQ(layerChildrenWhenHeard, std::vector<int>{2}) << "SHOW comes after both are on the layer";
    const auto tutorialLayer = layer("TutorialLayer");
    EXPECT_EQ(tutorialLayer->getChildAt(0), overlay);
    EXPECT_EQ(tutorialLayer->getChildAt(1), close) << "the close button lies above";
    EXPECT_EQ(overlay->x(), 100 + StageReference::xOffSet());
    EXPECT_EQ(overlay->y(), 50 + StageReference::yOffSet()) << "whole numbers, the fraction cut";
    EXPECT_EQ(close->x(), 460 + StageReference::xOffSet());
    EXPECT_EQ(stored("blackjack"), "");

    tapClose();
    EXPECT_EQ(stored("blackjack"), "true");
    EXPECT_EQ(tutorialLayer->numChildren(), 0);
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"TUTORIAL_AGENT/SHOW", "TUTORIAL_AGENT/HIDE"}));
    // The second count is 0 because HIDE is published only after both children have left the
    // layer.
    EXPECT_EQ(layerChildrenWhenHeard, (std::vector<int>{2, 0}));

    // Closing took the button off the layer; it is put back so that a second tap can reach it.
    tutorialLayer->addChild(close);
    tapClose();
    EXPECT_EQ(heard.entries.size(), 2U) << "further clicks do nothing";
}

// shows tells whether the tutorial is expected despite the stored text.
struct StoredCase {
    const char* bucket;
    const char* text;
    bool shows;
};

// Any stored text counts, and only in the bucket of this kind of game.
class StoredTutorialTest : public TutorialAgentTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTutorialTest, AnyStoredTextUnderThisGameTypeMeansShownBefore) {
    const auto& c = GetParam();
    // The agent already exists at this point, so the storage has to be read during the start-up
    // events, not at construction. The game type is "blackjack", which is why the "roulette" entry
    // does not count.
    host->storage().saveData(c.bucket, "tutorialdisplayed", c.text);
    meetAll();
    EXPECT_TRUE(agent->isReady());
    EXPECT_EQ(agent->shownBefore(), !c.shows);
    EXPECT_EQ(!heard.entries.empty(), c.shows);
    EXPECT_EQ(layer("TutorialLayer")->numChildren(), c.shows ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredTutorialTest,
                         ::testing::Values(StoredCase{"blackjack", "true", false},
                                           StoredCase{"blackjack", "false", false},
                                           StoredCase{"blackjack", "x", false},
                                           StoredCase{"roulette", "true", true}));

TEST_F(TutorialAgentTest, AnUnknownAssetFailsAtConfiguration) {
    conductorReady();
    viewReady({"TUTORIAL_AGENT"});
    // The section is the last of the three events, so the agent configures itself inside this call
    // and its exception comes out through publish().
    EXPECT_ANY_THROW(section("SERVICE_TUTORIAL",
                             R"(<tutorial layer="TutorialLayer" asset="Nowhere" close="TutorialClose"/>)"));
    EXPECT_TRUE(heard.entries.empty());
}

TEST_F(TutorialAgentTest, AConfigurationWithoutATutorialShowsNothing) {
    conductorReady();
    viewReady({"TUTORIAL_AGENT"});
    // The empty text gives a section without elements. It still counts as the third event, so the
    // agent becomes ready with no overlay.
    section("SERVICE_TUTORIAL", "");
    EXPECT_TRUE(agent->isReady());
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_EQ(agent->overlay(), nullptr);
}

}  // namespace
}  // namespace ui_test
