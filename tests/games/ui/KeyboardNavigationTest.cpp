/*
 * Sends simulated key presses to the agent that turns the device pages and checks which page
 * changes get published and where the pages come to rest. A recorder follows the page publisher
 * and keeps each published change as its page number in text, so a test compares plain lists of
 * strings. A press takes effect only when the pages are set up and no slide is running, hence the
 * settling between presses. The last test runs the tutorial alongside, which holds back keys and
 * swipes alike until it is closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PagesFixture.hpp"
#include "games/logicblocks/agents/KeyboardNavigationAgent.hpp"
#include "games/logicblocks/agents/TutorialAgent.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::logicblocks::agents::KeyboardNavigationAgent;
using brx::corvid::games::logicblocks::agents::TutorialAgent;

// Gives the range -1 to 1 around the starting page 0, with slides of half a second.
constexpr const char* PAGES = R"(<devicePages duration="0.5">
  <page name="PageLeft" page="-1"/><page name="PageRight" page="1"/>
</devicePages>)";

constexpr std::uint32_t LEFT = 37;
constexpr std::uint32_t RIGHT = 39;

class KeyboardNavigationTest : public PagesTest {
protected:
    KeyboardNavigationTest() {
        // The members exist before this body runs, so the key agent is already registered when the
        // recorder starts to follow.
        changes.follow("PUBLISHER_DEVICE_PAGE", "SERVICE_CHANGEPAGE");
        changes.describe = [](const auto& record) {
            return std::to_string(record.template dataAs<std::int32_t>());
        };
    }

    void press(std::uint32_t code) {
        keyDown(code);
        keyUp(code);
    }
    // Outlasts the 0.5 second slide of PAGES, so the next press is not dropped.
    void settle() { advance(600); }

    std::shared_ptr<KeyboardNavigationAgent> keys = registered<KeyboardNavigationAgent>();
    test_support::PublicationRecorder changes;
};

TEST_F(KeyboardNavigationTest, TheArrowsTurnThePagesWithinTheirRange) {
    auto pages = startPages(PAGES);
    // From page 0 the arrows ask for 1, 1, 0, -1 and -1; the last two codes are no page keys and
    // add no entry.
    for (const std::uint32_t code : {RIGHT, RIGHT, LEFT, LEFT, LEFT, 32U, 38U}) {
        press(code);
        settle();
    }
    // The second right on the highest page slides back to it; the third left on the lowest too.
    EXPECT_EQ(changes.entries, (std::vector<std::string>{"1", "1", "0", "-1", "-1"}));
    EXPECT_EQ(pages->pageNumber(), -1);
    EXPECT_DOUBLE_EQ(layer("Table")->x(), WIDTH);
}

TEST_F(KeyboardNavigationTest, AKeyWhileAPageChangeRunsIsDropped) {
    auto pages = startPages(PAGES);
    press(RIGHT);
    // Leaves the slide unfinished, so the left arrow is dropped rather than kept for later: the
    // page stays 1 after settling.
    advance(100);
    press(LEFT);
    settle();
    EXPECT_EQ(changes.entries, std::vector<std::string>{"1"});
    EXPECT_EQ(pages->pageNumber(), 1);
}

TEST_F(KeyboardNavigationTest, ArrowsBeforeThePagesAreSetUpAreIgnored) {
    conductorReady();
    ASSERT_TRUE(keys->listening());
    // No page publisher yet, then one that waits for its section.
    press(RIGHT);
    auto pages = registered<PageServerCore>();
    viewReady({"PUBLISHER_DEVICE_PAGE"});
    press(RIGHT);
    press(LEFT);
    settle();
    EXPECT_TRUE(changes.entries.empty());
    EXPECT_EQ(pages->pageNumber(), 0);
    section("PAGES", PAGES);
    conductorReady();
    ASSERT_TRUE(pages->isReady());
    press(RIGHT);
    EXPECT_EQ(changes.entries, std::vector<std::string>{"1"});
}

TEST_F(KeyboardNavigationTest, KeysAreFollowedFromTheConductorsReadinessUntilDisposal) {
    EXPECT_FALSE(keys->listening());
    EXPECT_FALSE(keys->canConfig());
    conductorReady();
    EXPECT_TRUE(keys->listening());
    EXPECT_FALSE(keys->canConfig());
    auto pages = startPages(PAGES);
    // Disposes of the agent; the fixture's own pointer keeps the object alive to be asked
    // afterwards.
    brx::corvid::games::framework::Broker::instance().unRegisterPublisher("KEYBOARD_NAVIGATION_AGENT");
    EXPECT_FALSE(keys->listening());
    press(RIGHT);
    EXPECT_TRUE(changes.entries.empty());
}

// The tutorial, while it shows, keeps the pages still: no swipe and no key turns them.
TEST_F(KeyboardNavigationTest, WhileTheTutorialShowsNeitherSwipesNorKeysTurnThePages) {
    auto tutorial = registered<TutorialAgent>();
    auto pages = startPages(PAGES);
    viewReady({"TUTORIAL_AGENT"});
    section(
        "SERVICE_TUTORIAL",
        R"(<tutorial layer="TutorialLayer" asset="Tutorial" x="100" y="50" close="TutorialClose" closex="1200" closey="60"/>)");
    ASSERT_TRUE(tutorial->overlay());
    EXPECT_FALSE(pages->canShow());

    press(RIGHT);
    swipe(-600);
    settle();
    EXPECT_TRUE(changes.entries.empty());
    EXPECT_DOUBLE_EQ(layer("Table")->x(), 0);

    input().tap(tutorial->closeButton()->localToGlobal({20, 20}));
    ASSERT_FALSE(tutorial->overlay()->parent());
    EXPECT_TRUE(pages->canShow());
    press(RIGHT);
    settle();
    // Page 1 is the highest, so the swipe publishes 1 once more.
    swipe(-600);
    EXPECT_EQ(changes.entries, (std::vector<std::string>{"1", "1"}));
}

}  // namespace
}  // namespace ui_test
