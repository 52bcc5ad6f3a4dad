/*
 * Exercises the stage with a clock that the tests advance by hand. The first group sets a property
 * through the stage or the clock and reads it back, counts the events it caused, or expects an
 * exception. The frame group gives nodes a listener that appends the node's name to a shared log,
 * advances the clock, and compares the log with the expected names. Because the log keeps call
 * order, it shows both which nodes were reached and in what sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DisplayTreeFixture.hpp"

namespace display_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageTest : public StageFixture, public testing::Test {};

TEST_F(StageTest, TheHostSetsTheScreenAndAChangeOfSizeIsAnnounced) {
    int resizes = 0;
    stage->addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    EXPECT_EQ(stage->stageWidth(), 800);
    EXPECT_EQ(stage->stageHeight(), 480);
    EXPECT_EQ(stage->os(), "Linux");
    EXPECT_EQ(stage->inputMode(), InputMode::gesture);

    // The repeated size, the full-screen size and the OS name must raise nothing: the count
    // checked below is 1, for the single step from 800x480 to 1280x800.
    stage->setStageSize(1280, 800);
    stage->setStageSize(1280, 800);
    stage->setFullScreenSize(1280, 752);
    stage->setOs("Android");

    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage->stageWidth(), 1280);
    EXPECT_EQ(stage->fullScreenHeight(), 752);
    EXPECT_EQ(stage->os(), "Android");
    EXPECT_THROW(stage->setStageSize(-1, 10), std::invalid_argument);
}

TEST_F(StageTest, TheFrameRateIsTheClocks) {
    stage->setFrameRate(30);
    EXPECT_EQ(clock.frameRate(), 30);

    // Setting the rate on the clock and reading it from the stage would fail if the stage kept a
    // copy of its own.
    clock.setFrameRate(60);
    EXPECT_EQ(stage->frameRate(), 60);
    EXPECT_THROW(stage->setFrameRate(0), std::invalid_argument);
}

TEST_F(StageTest, FocusGoesOnlyToNodesOnThisStageAndLeavesWithThem) {
    const auto field = stage->addChild(sprite("field"));
    const auto otherStage = Stage::create(clock);
    const auto elsewhere = otherStage->addChild(sprite("elsewhere"));

    stage->setFocus(field);
    EXPECT_EQ(stage->focus(), field);
    // A sprite on no stage and one on another stage are both refused, and a refused call must
    // leave the earlier focus in place.
    EXPECT_THROW(stage->setFocus(sprite("loose")), std::invalid_argument);
    EXPECT_THROW(stage->setFocus(elsewhere), std::invalid_argument);
    EXPECT_EQ(stage->focus(), field);

    stage->removeChild(field);
    EXPECT_EQ(stage->focus(), nullptr);
    stage->addChild(field);
    // Null is a valid argument meaning no focus, unlike a node that is not on this stage.
    stage->setFocus(nullptr);
    EXPECT_EQ(stage->focus(), nullptr);
}

class FrameEventTest : public StageFixture, public testing::Test {
protected:
    // Logs the node's name on each of its frame events.
    std::shared_ptr<Sprite> listening(std::string name) {
        auto node = sprite(std::move(name));
        listen(*node);
        return node;
    }

    // The listener captures a raw pointer on purpose. It is stored in the node itself, so a shared
    // pointer would make the node own itself and it could not be released. The token lets a test
    // remove this one listener later.
    platform::events::EventDispatcher::ListenerToken listen(DisplayObject& node) {
        return node.addEventListener(Event::ENTER_FRAME, [this, raw = &node](Event& event) {
            EXPECT_EQ(event.target(), raw);
            EXPECT_EQ(event.eventPhase(), Event::Phase::atTarget);
            log.push_back(raw->name());
        });
    }

    // One frame of the clock.
    void frame() { clock.advance(1000 / clock.frameRate()); }

    Log log;
};

TEST_F(FrameEventTest, EveryListeningNodeHearsEachFrameOnceOnTheStageOrOff) {
    const auto onStage = stage->addChild(listening("on"));
    const auto offStage = listening("off");
    const auto deaf = stage->addChild(sprite("deaf"));

    clock.advance(1000);

    // One second holds 24 frames at the rate in force here, so two listening nodes make 48 entries
    // and the sprite without a listener adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "on"), 24);
    EXPECT_EQ(std::count(log.begin(), log.end(), "off"), 24);
    EXPECT_EQ(log.size(), 48U);
}

TEST_F(FrameEventTest, NodesHearTheFrameInTheOrderTheyWereMadeAndAloneNotThroughTheirAncestors) {
    const auto first = listening("first");
    const auto second = listening("second");
    const auto third = listening("third");
    // The nesting is the reverse of the order of creation: third holds second, which holds first.
    // A walk down the tree would therefore log them the wrong way round.
    stage->addChild(third)->addChild(second)->addChild(first);
    // This capturing listener would log an entry if a node's frame event travelled down through
    // its ancestors, so its absence from the log is part of the check.
    stage->addEventListener(
        Event::ENTER_FRAME, [this](Event&) { log.push_back("stage capture"); }, true);

    frame();
    frame();

    EXPECT_THAT(log, ElementsAre("first", "second", "third", "first", "second", "third"));
}

TEST_F(FrameEventTest, HandlersMayChangeListenersAndTheTreeDuringAFrame) {
    const auto remover = listening("remover");
    auto released = stage->addChild(listening("released"));
    const auto muted = stage->addChild(sprite("muted"));
    const auto mutedToken = listen(*muted);
    const auto moved = stage->addChild(listening("moved"));
    const auto late = sprite("late");
    std::weak_ptr<Sprite> watched = released;
    bool changed = false;
    // The remover was made first, so it runs before the nodes it changes. The flag limits the
    // changes to the first frame; otherwise every frame would add another listener to "late".
    // Dropping both the tree's and the test's pointer destroys "released" while the frame is still
    // being sent.
    remover->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (!std::exchange(changed, true)) {
            stage->removeChild(released);
            released.reset();
            muted->removeEventListener(mutedToken);
            stage->removeChild(moved);
            listen(*late);
        }
    });

    frame();
    // "released" and "muted" lose their turn, "moved" still hears the frame off the stage, and
    // "late" has to wait for the next one.
    EXPECT_THAT(log, ElementsAre("remover", "moved"));
    EXPECT_TRUE(watched.expired());

    log.clear();
    frame();
    EXPECT_THAT(log, ElementsAre("remover", "moved", "late"));
}

TEST_F(FrameEventTest, EachStageDrivesItsOwnNodesAndTheOldestOneTheNodesOnNone) {
    Clock otherClock;
    const auto other = Stage::create(otherClock);
    other->addChild(listening("onOther"));
    stage->addChild(listening("onFirst"));
    const auto loose = listening("loose");

    // This advances the fixture's clock alone, so the node on the other stage is silent. The loose
    // node follows the fixture's stage, which was created before the other.
    frame();
    EXPECT_THAT(log, ElementsAre("onFirst", "loose"));

    log.clear();
    otherClock.advance(1000 / otherClock.frameRate());
    EXPECT_THAT(log, ElementsAre("onOther"));
}

TEST_F(FrameEventTest, AStageReleasedDuringItsFrameFinishesItAndThenStops) {
    const auto first = stage->addChild(listening("first"));
    const auto second = stage->addChild(listening("second"));
    // The fixture's pointer to the stage is dropped in the middle of its frame. The test still
    // holds both nodes, so "second" can be called afterwards, and the next tick of the clock must
    // find nothing left to drive.
    first->addEventListener(Event::ENTER_FRAME, [this](Event&) { stage.reset(); });

    frame();
    EXPECT_THAT(log, ElementsAre("first", "second"));
    EXPECT_EQ(first->stage(), nullptr);

    log.clear();
    frame();
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace display_test
