/*
 * Tests timelines, which place tweens, calls and other timelines on a shared time axis and play
 * them as one. Children are built with Tween::to, Tween::call or Timeline::make and get their time
 * from the timeline, while the timeline itself comes from the engine and is driven by the
 * fixture's clock. The tests cover placing, repeating, pausing, restarting and killing, and the
 * children a timeline refuses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.hpp"

namespace tween_test {
namespace {

using platform::display::Sprite;
using platform::tween::Timeline;
using platform::tween::Tween;
using platform::tween::ValueProperty;
using testing::ElementsAre;

class TimelineTest : public TweenFixture {
protected:
    // Builds a tween without giving it to the engine, so it moves only once a timeline holds it.
    // The raw pointer is the target that isTweening and killTweensOf look for. The default 0.1 s
    // is ten frames, so a linear move to 100 gains 10 per frame.
    std::shared_ptr<Tween> moveX(double to, double seconds = 0.1) {
        return Tween::to(node.get(), seconds, {ValueProperty::x(node, to)}, linear());
    }
    std::shared_ptr<Tween> moveY(double to, double seconds = 0.1) {
        return Tween::to(node.get(), seconds, {ValueProperty::y(node, to)}, linear());
    }
};

TEST_F(TimelineTest, LeftoverTimeRunsIntoTheNextTweenOfASequence) {
    const auto timeline = engine.timeline();
    timeline->append(moveX(100)).append(moveY(100));
    EXPECT_DOUBLE_EQ(timeline->duration(), 0.2);
    clock.setFrameRate(1000.0 / 150);  // one 0.15 s frame
    // The single frame finishes the first tween at 0.1 s and must carry the other 0.05 s into the
    // second, half of its length, hence y = 50.
    clock.advance(150);
    EXPECT_EQ(node->x(), 100);
    EXPECT_NEAR(node->y(), 50, 1e-9);
}

TEST_F(TimelineTest, InsertedTweensRunTogether) {
    const auto timeline = engine.timeline();
    timeline->insert(moveX(100, 1), 0).insert(moveY(100, 0.5), 0.25);
    // The duration is the latest end among the children, max(1, 0.25 + 0.5), not their sum.
    EXPECT_DOUBLE_EQ(timeline->duration(), 1);
    const struct {
        double time, x, y;
    } cases[] = {{0.25, 25, 0}, {0.5, 50, 50}, {0.75, 75, 100}, {1.5, 100, 100}};
    for (const auto& c : cases) {
        advanceTo(c.time);
        EXPECT_NEAR(node->x(), c.x, 1e-9) << c.time;
        EXPECT_NEAR(node->y(), c.y, 1e-9) << c.time;
    }
    EXPECT_TRUE(timeline->complete());
}

TEST_F(TimelineTest, LabelsPlaceChildrenAndUnknownLabelsThrow) {
    const auto timeline = engine.timeline();
    timeline->addLabel("deal", 0.5).insert(moveX(100), "deal");
    // The label stands at 0.5, so this is 0.05 s into a 0.1 s move.
    advanceTo(0.55);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    EXPECT_THROW(timeline->insert(moveY(1), "missing"), std::out_of_range);
}

TEST_F(TimelineTest, HoldsDelayedCallsAndNestedTimelinesAndCompletesOnce) {
    std::vector<std::string> calls;
    const auto inner = Timeline::make();
    inner->append(moveY(100, 0.2));
    const auto timeline = engine.timeline({.onComplete = [&] { calls.push_back("done"); }});
    // The move fills 0 to 0.2, the call takes no time at 0.2, and a gap of 0.1 puts the inner
    // timeline at 0.3 to 0.5. At 0.4 the inner move is therefore halfway.
    timeline->append(moveX(100, 0.2))
        .append(Tween::call(0, [&] { calls.push_back("call at " + std::to_string(node->x())); }))
        .append(inner, 0.1);
    EXPECT_DOUBLE_EQ(timeline->duration(), 0.5);
    advanceTo(0.4);
    EXPECT_NEAR(node->y(), 50, 1e-9);
    advanceTo(2);
    // The call must see x already at its end value, so a child finishes before the one after it
    // runs. "done" appears once although the clock runs far past the end.
    EXPECT_THAT(calls, ElementsAre("call at 100.000000", "done"));
    EXPECT_EQ(node->y(), 100);
}

TEST_F(TimelineTest, CreatedPausedWaitsForPlay) {
    const auto timeline = engine.timeline({.paused = true});
    timeline->append(moveX(100));
    advanceTo(1);
    EXPECT_EQ(node->x(), 0);
    // The second spent paused does not count: playing starts from time 0, and 0.05 s later the
    // move is halfway.
    timeline->play();
    advanceTo(1.05);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    timeline->pause();
    advanceTo(2);
    EXPECT_NEAR(node->x(), 50, 1e-9);
}

TEST_F(TimelineTest, RepeatsReplayChildrenFromTheirStarts) {
    int repeats = 0;
    const auto timeline = engine.timeline({.repeat = 2, .onRepeat = [&] { ++repeats; }});
    timeline->append(moveX(100)).append(moveY(100));
    EXPECT_DOUBLE_EQ(timeline->totalDuration(), 0.6);
    // One run lasts 0.2 s, so this is 0.05 s into the second of three runs.
    advanceTo(0.25);
    EXPECT_EQ(repeats, 1);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    EXPECT_EQ(node->y(), 100);  // the second tween only restarts when its place comes round
    advanceTo(1);
    EXPECT_EQ(repeats, 2);
    EXPECT_TRUE(timeline->complete());
}

TEST_F(TimelineTest, RestartAndKill) {
    const auto timeline = engine.timeline();
    timeline->append(moveX(100));
    advanceTo(0.2);
    // The timeline has run to its end, so it is rewound and then given to the engine again; its
    // time goes on from 0.2, which makes 0.25 the halfway point.
    timeline->restart();
    engine.add(timeline);
    advanceTo(0.25);
    EXPECT_NEAR(node->x(), 50, 1e-9);
    timeline->kill();
    advanceTo(1);
    EXPECT_NEAR(node->x(), 50, 1e-9);
}

TEST_F(TimelineTest, KillTweensOfReachesIntoTimelines) {
    const auto other = Sprite::create();
    const auto timeline = engine.timeline();
    timeline->insert(moveX(100), 0)
        .insert(Tween::to(other.get(), 0.1, {ValueProperty::x(other, 100)}, linear()), 0);
    EXPECT_TRUE(engine.isTweening(node.get()));
    // Only the child aimed at this node dies; its sibling in the same timeline plays on.
    engine.killTweensOf(node.get());
    EXPECT_FALSE(engine.isTweening(node.get()));
    EXPECT_TRUE(engine.isTweening(other.get()));
    advanceTo(0.05);
    EXPECT_EQ(node->x(), 0);
    EXPECT_NEAR(other->x(), 50, 1e-9);
}

TEST_F(TimelineTest, AChildKillingItsTimelineStopsTheRest) {
    const auto timeline = engine.timeline();
    // The call comes first in the timeline, so in the tick it kills at the tween must not move any more.
    timeline->insert(Tween::call(0.1, [&] { engine.killAll(); }), 0).insert(moveX(100), 0.05);
    advanceTo(1);
    // The move starts at 0.05 and has had four frames by 0.09, 10 each. The tick at 0.1 would have
    // made it 50.
    EXPECT_NEAR(node->x(), 40, 1e-9);
    EXPECT_FALSE(timeline->complete());
}

TEST_F(TimelineTest, RefusesChildrenThatNeverEndAndYoyo) {
    const auto timeline = engine.timeline();
    // An endless child has no end time, so nothing could be placed after it and the timeline would
    // have no duration.
    EXPECT_THROW(timeline->append(Tween::to(node.get(), 1, {}, {.repeat = -1})), std::invalid_argument);
    EXPECT_THROW(timeline->append(nullptr), std::invalid_argument);
    EXPECT_THROW(Timeline::make({.yoyo = true}), std::invalid_argument);
}

}  // namespace
}  // namespace tween_test
