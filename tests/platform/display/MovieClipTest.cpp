/*
 * Checks how a MovieClip moves along its frames as a clock is advanced, when it runs frame
 * scripts, and how keyframes build and change its children. ClipTest sets the tick length and
 * holds the shared log; the fixtures derived from it add a labelled clip or one with keyframed
 * content. A test advances the clock or sends the clip to a frame, then compares the frame, the
 * children or the log, whose order shows what ran when. Frames count from 1, and a new clip
 * already stands on frame 1 while that frame's script is still due.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DisplayTreeFixture.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/ErrorText.hpp"

namespace display_test {
namespace {

using test_support::errorText;
using testing::ElementsAre;
using testing::HasSubstr;
using Timeline = MovieClip::Timeline;

// Bottom first.
std::vector<std::string> childNames(const DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

// Ticks every 100 ms; scripts write to `log`.
class ClipTest : public StageFixture, public testing::Test {
protected:
    // At 10 frames a second one frame lasts 100 ms, the step `tick` advances by; the two numbers
    // have to change together.
    ClipTest() { stage->setFrameRate(10); }

    void tick(int ticks = 1) { clock.advance(100.0 * ticks); }

    // Frames seen after each of `ticks` ticks.
    std::vector<int> framesOver(const MovieClip& clip, int ticks) {
        // Each tick is a separate advance, so the frame can be read in between. `tick(n)` passes
        // all n ticks in one advance and shows just the last frame.
        std::vector<int> frames;
        for (int i = 0; i < ticks; ++i) {
            tick();
            frames.push_back(clip.currentFrame());
        }
        return frames;
    }

    // A script on every frame that logs the frame's number.
    void logEveryFrame(MovieClip& clip) {
        // `frame` is captured by value because the script runs long after the loop has ended. The
        // clip itself is not captured, so the script does not keep it alive.
        for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
            clip.addFrameScript(frame, [this, frame] { log.push_back(std::to_string(frame)); });
        }
    }

    Log log;
};

// 10 frames: "intro" on 3, "loop" on 5, "end" on 9.
class ClipLabelTest : public ClipTest {
protected:
    // The labels are given out of frame order on purpose: `currentLabels` is expected to return
    // them sorted by frame.
    std::shared_ptr<MovieClip> clip =
        MovieClip::create({.totalFrames = 10, .labels = {{"end", 9}, {"intro", 3}, {"loop", 5}}});
};

TEST_F(ClipLabelTest, TheCurrentLabelIsTheNearestBeforeAndTheFrameLabelOnlyItsOwn) {
    struct Case {
        int frame;
        std::string label;
        std::string frameLabel;
    };
    // Frame 4 has no label of its own, so its frame label is empty, while "intro" from frame 3
    // still counts as the current label. Before frame 3 both are empty.
    const Case cases[] = {
        {1, "", ""}, {3, "intro", "intro"}, {4, "intro", ""}, {5, "loop", "loop"}, {10, "end", ""},
    };
    for (const auto& c : cases) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.label) << "frame " << c.frame;
        EXPECT_EQ(clip->currentFrameLabel(), c.frameLabel) << "frame " << c.frame;
    }
    EXPECT_EQ(clip->currentLabels(),
              (std::vector<MovieClip::FrameLabel>{{"intro", 3}, {"loop", 5}, {"end", 9}}));
    EXPECT_TRUE(clip->hasLabel("loop"));
    EXPECT_FALSE(clip->hasLabel("Loop"));
}

TEST_F(ClipLabelTest, GotosByLabelLandOnTheLabelledFrameAndSetPlaying) {
    clip->gotoAndStop("loop");
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
    // The label is passed once as a literal and once as a std::string, and the next goto takes a
    // number, so all three argument forms are covered.
    clip->gotoAndPlay(std::string("end"));
    EXPECT_EQ(clip->currentFrame(), 9);
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipLabelTest, AnUnknownLabelNamesItAndTheClipAndChangesNothing) {
    clip->setName("score");
    // Puts the clip in a stopped state away from frame 1, so that a failed `gotoAndPlay` which had
    // already set the clip playing or moved it would show up below.
    clip->gotoAndStop("intro");
    EXPECT_THROW(clip->gotoAndPlay("Hidden"), std::invalid_argument);
    const std::string text = errorText([&] { clip->gotoAndStop("Hidden"); });
    EXPECT_THAT(text, HasSubstr("\"Hidden\""));
    EXPECT_THAT(text, HasSubstr("\"score\""));
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipLabelTest, FramesOutsideTheTimelineAreClampedToIt) {
    struct Case {
        int from;
        int to;
        int expected;
    };
    // The last case asks for frame 10 exactly, which is valid, while 11 is one past the end and
    // gives 10 as well. Numbers are clamped, whereas an unknown label throws.
    const Case cases[] = {{5, 0, 1}, {5, -7, 1}, {5, 11, 10}, {5, 1'000'000, 10}, {1, 10, 10}};
    for (const auto& c : cases) {
        clip->gotoAndStop(c.from);
        clip->gotoAndPlay(c.to);
        EXPECT_EQ(clip->currentFrame(), c.expected) << "goto " << c.to;
    }
}

TEST_F(ClipLabelTest, StepsStopTheClipAndStayWithinTheTimeline) {
    // Starts one frame before the end, playing, so the first step shows both the move to 10 and
    // the stop. The second step has nowhere to go and stays on 10: unlike playback, a step does
    // not loop.
    clip->gotoAndPlay(9);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 10);
    // Sets the clip playing again, so that the stop checked at the end comes from `prevFrame`. The
    // steps go from 2 to 1 and then stay on 1.
    clip->gotoAndPlay(2);
    clip->prevFrame();
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

using ClipPlaybackTest = ClipTest;

TEST_F(ClipPlaybackTest, APlayingClipMovesOneFrameATickAndLoopsOnTheStageOrOff) {
    // Both clips get the same seven ticks. The first tick uses up frame 1 and six moves follow, so
    // with 4 frames the clip ends on 6 % 4 + 1 = 3, with or without a parent.
    auto onStage = stage->addChild(MovieClip::create({.totalFrames = 4}));
    auto offStage = MovieClip::create({.totalFrames = 4});
    EXPECT_TRUE(offStage->isPlaying());
    // The first tick shows frame 1.
    EXPECT_THAT(framesOver(*onStage, 7), ElementsAre(1, 2, 3, 4, 1, 2, 3));
    EXPECT_EQ(offStage->currentFrame(), 3);
}

TEST_F(ClipPlaybackTest, AStoppedClipStaysUntilItPlaysAgain) {
    auto clip = MovieClip::create({.totalFrames = 5});
    // Two ticks lead to frame 2, not 3, because the first one shows frame 1. After `play` the next
    // tick moves straight on to 3, without repeating frame 2.
    tick(2);
    clip->stop();
    EXPECT_THAT(framesOver(*clip, 3), ElementsAre(2, 2, 2));
    clip->play();
    EXPECT_THAT(framesOver(*clip, 2), ElementsAre(3, 4));
    clip->gotoAndStop(1);
    clip->nextFrame();
    EXPECT_THAT(framesOver(*clip, 2), ElementsAre(2, 2));
}

TEST_F(ClipPlaybackTest, EveryFrameEnteredRunsItsScriptOnceFrameOneAgainOnALoop) {
    auto clip = MovieClip::create({.totalFrames = 3});
    logEveryFrame(*clip);
    // Adding a script to frame 1 does not run it, although the clip is already there; it waits for
    // the first tick.
    EXPECT_TRUE(log.empty());
    tick(5);
    EXPECT_THAT(log, ElementsAre("1", "2", "3", "1", "2"));
}

TEST_F(ClipPlaybackTest, AOneFrameClipRunsItsScriptOnce) {
    // Without a timeline the clip has a single frame. Looping from it would lead back to the same
    // frame, which does not count as entering it again, so four ticks log one entry while the clip
    // still counts as playing.
    auto clip = MovieClip::create();
    logEveryFrame(*clip);
    tick(4);
    EXPECT_THAT(log, ElementsAre("1"));
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(ClipPlaybackTest, TheScriptRunsAfterTheMoveAndBeforeTheClipsOwnFrameListeners) {
    auto clip = MovieClip::create({.totalFrames = 3});
    // Frame 1 has no script, so the first tick logs the listener alone. On the second tick both
    // entries say 2: the frame has changed before either runs, and the script comes first.
    clip->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("listener on " + std::to_string(clip->currentFrame()));
    });
    clip->addFrameScript(2, [&] { log.push_back("script on " + std::to_string(clip->currentFrame())); });
    tick(2);
    EXPECT_THAT(log, ElementsAre("listener on 1", "script on 2", "listener on 2"));
}

using FrameScriptTest = ClipTest;

TEST_F(FrameScriptTest, AGotoRunsTheScriptOfTheFrameItLandsOnAtOnce) {
    auto clip = MovieClip::create({.totalFrames = 5});
    logEveryFrame(*clip);
    clip->gotoAndStop(4);
    EXPECT_THAT(log, ElementsAre("4"));
    // The clip is already on frame 4, so this goto changes playing but enters no frame and runs no
    // script. The goto to 40 is clamped to 5 and runs that frame's script.
    clip->gotoAndPlay(4);
    clip->gotoAndStop(40);
    EXPECT_THAT(log, ElementsAre("4", "5"));
    clip->prevFrame();
    EXPECT_THAT(log, ElementsAre("4", "5", "4"));
}

TEST_F(FrameScriptTest, AGotoBeforeTheFirstTickTakesThePlaceOfFrameOnesScript) {
    auto clip = MovieClip::create({.totalFrames = 3});
    logEveryFrame(*clip);
    // Frame 1 is where the clip already stands, but its script is still due. The goto and the tick
    // together must run it once, not twice.
    clip->gotoAndStop(1);
    tick();
    EXPECT_THAT(log, ElementsAre("1"));

    // Leaving before the first tick drops frame 1's due script: the log gains "2" but no second
    // "1". The log is shared with the first clip, which is stopped and adds nothing during this
    // tick.
    auto moved = MovieClip::create({.totalFrames = 3});
    logEveryFrame(*moved);
    moved->gotoAndStop(2);
    tick();
    EXPECT_THAT(log, ElementsAre("1", "2"));
}

TEST_F(FrameScriptTest, ADueFrameOneScriptCanBeRunAtOnceAndThenNotAgain) {
    auto clip = MovieClip::create({.totalFrames = 3});
    logEveryFrame(*clip);
    // The result tells whether a script was due. The first call uses it up, so the second finds
    // nothing to run.
    EXPECT_TRUE(clip->runDueFrameScript());
    EXPECT_FALSE(clip->runDueFrameScript());
    tick();
    EXPECT_THAT(log, ElementsAre("1", "2"));  // the tick moves on instead of running frame 1 again
}

TEST_F(FrameScriptTest, AScriptCanBeReplacedOrRemoved) {
    auto clip = MovieClip::create({.totalFrames = 3});
    clip->addFrameScript(2, [&] { log.push_back("first"); });
    clip->addFrameScript(2, [&] { log.push_back("second"); });
    clip->addFrameScript(3, [&] { log.push_back("third"); });
    // A null function removes the script, so the goto to frame 3 below logs nothing.
    clip->addFrameScript(3, nullptr);
    clip->gotoAndStop(2);
    clip->gotoAndStop(3);
    EXPECT_THAT(log, ElementsAre("second"));
    // Script frames are checked strictly: 0 and 4 lie just outside 1..3 and throw, where a goto
    // would clamp them.
    EXPECT_THROW(clip->addFrameScript(0, [] {}), std::out_of_range);
    EXPECT_THROW(clip->addFrameScript(4, [] {}), std::out_of_range);
}

TEST_F(FrameScriptTest, AStopOnFrameOneHoldsTheClipThere) {
    auto clip = MovieClip::create({.totalFrames = 3});
    // The script captures `clip` by reference. A captured copy of the shared pointer would make
    // the clip own itself through its script, and it would not be freed.
    clip->addFrameScript(1, [&] { clip->stop(); });
    EXPECT_THAT(framesOver(*clip, 3), ElementsAre(1, 1, 1));
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(FrameScriptTest, TheScriptHasTheLastWordOverTheGotoThatRanIt) {
    auto clip = MovieClip::create({.totalFrames = 5});
    clip->addFrameScript(3, [&] { clip->stop(); });
    clip->addFrameScript(4, [&] { clip->play(); });
    // A goto sets playing or stopped before it runs the script, so the script's own `stop` or
    // `play` is what remains. Both directions are tried.
    clip->gotoAndPlay(3);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop(4);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(FrameScriptTest, AScriptThatGoesElsewhereRunsThatFramesScriptAndPlaybackGoesOnFromThere) {
    auto clip = MovieClip::create({.totalFrames = 6});
    logEveryFrame(*clip);
    // Replaces the logging script on frame 2, hence the explicit "2". The second tick enters 2
    // and, through the nested goto, runs 5 at once; the third tick goes to 6 and the fourth loops
    // to 1.
    clip->addFrameScript(2, [&] {
        log.push_back("2");
        clip->gotoAndPlay(5);
    });
    tick(4);
    EXPECT_THAT(log, ElementsAre("1", "2", "5", "6", "1"));
}

TEST_F(FrameScriptTest, AScriptMayTakeItsClipOffTheStageAndReleaseIt) {
    std::weak_ptr<MovieClip> watch;
    {
        // The block ends the local ownership, leaving the stage as the clip's owner. The script
        // reaches the clip through `watch`, because a strong capture would keep it alive and hide
        // the release being tested.
        auto clip = stage->addChild(MovieClip::create({.totalFrames = 3}));
        clip->addFrameScript(2, [&] { stage->removeChild(watch.lock()); });
        clip->addFrameScript(3, [&] { log.push_back("3"); });
        watch = clip;
    }
    tick(3);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(FrameScriptTest, AScriptMayReleaseTheClipDuringTheGotoThatRanIt) {
    auto holder = MovieClip::create({.totalFrames = 3});
    const std::weak_ptr<MovieClip> watch = holder;
    // The script removes itself from its frame and then gives up the only owner, all while it is
    // running. The goto therefore has to keep both the function and the clip alive until it
    // returns.
    holder->addFrameScript(2, [&] {
        holder->addFrameScript(2, nullptr);
        holder.reset();
    });
    holder->gotoAndStop(2);
    EXPECT_TRUE(watch.expired());
}

// 6 frames: "back" and "ball" from frame 1, "star" joins on 3, only "back" from 5.
class TimelineContentTest : public ClipTest {
protected:
    // Describes a child placed at x with no scaling or rotation. Its factory counts how often each
    // name is made, which lets tests tell a moved node from a new one; it holds its own copy of
    // `name`, as it outlives this call.
    MovieClip::Placement at(const std::string& name, double x) {
        return {.name = name,
                .create =
                    [this, name] {
                        ++made[name];
                        return Sprite::create();
                    },
                .matrix = {1, 0, 0, 1, x, 0}};
    }

    // Builds a fresh timeline on each call, so a test can alter its copy before installing it.
    // "star" is `keyframes[1].placements[2]`, which several tests replace by that position.
    Timeline scene() {
        return {.totalFrames = 6,
                .keyframes = {{.frame = 1, .placements = {at("back", 0), at("ball", 10)}},
                              {.frame = 3, .placements = {at("back", 0), at("ball", 30), at("star", 50)}},
                              {.frame = 5, .placements = {at("back", 0)}}}};
    }

    // Must stay declared before `clip`: creating the clip runs the factories of frame 1 at once,
    // and they write to this map.
    std::map<std::string, int> made;
    std::shared_ptr<MovieClip> clip = MovieClip::create(scene());
};

TEST_F(TimelineContentTest, TheFirstFramesChildrenAreThereAtOnce) {
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "ball"));
    EXPECT_EQ(clip->getChildByName("ball")->x(), 10);
}

TEST_F(TimelineContentTest, AChildOnConsecutiveKeyframesIsOneNodeMovedWithItsStateKept) {
    const auto ball = clip->getChildByName("ball");
    // Marks the node with state that the timeline does not set, so a silently rebuilt "ball" would
    // be noticed even at the right position.
    ball->setCacheAsBitmap(true);
    clip->gotoAndStop(3);
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "ball", "star"));
    EXPECT_EQ(clip->getChildByName("ball"), ball);
    EXPECT_EQ(ball->x(), 30);
    EXPECT_TRUE(ball->cacheAsBitmap());
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->getChildByName("ball"), ball);
    EXPECT_EQ(ball->x(), 10);
    // Going from 1 to 3 and back makes "back" and "ball" once each. They are on both keyframes, so
    // only their matrix is applied again.
    EXPECT_EQ(made, (std::map<std::string, int>{{"back", 1}, {"ball", 1}, {"star", 1}}));
}

TEST_F(TimelineContentTest, AChildTheKeyframeDoesNotPlaceLeavesAndComesBackAsANewNode) {
    const auto ball = clip->getChildByName("ball");
    const auto back = clip->getChildByName("back");
    EXPECT_THAT(framesOver(*clip, 5), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(childNames(*clip), ElementsAre("back"));
    EXPECT_EQ(ball->parent(), nullptr);
    // The loop from 6 to 1 applies keyframe 1 again. "ball" was gone since 5 and is made anew,
    // while "back" is placed by each keyframe and stays the same node.
    EXPECT_THAT(framesOver(*clip, 2), ElementsAre(6, 1));
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "ball"));
    EXPECT_NE(clip->getChildByName("ball"), ball);
    EXPECT_EQ(clip->getChildByName("back"), back);
}

TEST_F(TimelineContentTest, AJumpOverAKeyframeWithoutTheChildMakesItAnew) {
    // Keyframe 2 places nothing. The goto from 1 to 3 skips over it, yet it still ends the first
    // "ball", so a jump gives the same result as playing through.
    clip->setTimeline({.totalFrames = 3,
                       .keyframes = {{.frame = 1, .placements = {at("ball", 0)}},
                                     {.frame = 2},
                                     {.frame = 3, .placements = {at("ball", 5)}}}});
    const auto ball = clip->getChildByName("ball");
    clip->gotoAndStop(3);
    EXPECT_THAT(childNames(*clip), ElementsAre("ball"));
    EXPECT_NE(clip->getChildByName("ball"), ball);
    EXPECT_EQ(ball->parent(), nullptr);
}

TEST_F(TimelineContentTest, MovingWithinAKeyframeLeavesTheChildrenWhereCodePutThem) {
    const auto ball = clip->getChildByName("ball");
    // Frame 2 belongs to keyframe 1. Moving there applies no placement, so the 99 is not set back
    // to 10.
    ball->setX(99);
    clip->gotoAndStop(2);
    EXPECT_EQ(ball->x(), 99);
}

TEST_F(TimelineContentTest, ChildrenAddedByCodeStayAboveTheTimelines) {
    clip->addChild(sprite("code"));
    // "star" joins the timeline's children below "code" instead of being appended on top.
    clip->gotoAndStop(3);
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "ball", "star", "code"));
    clip->gotoAndStop(6);
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "code"));
}

TEST_F(TimelineContentTest, AChildCodeTookAwayIsMadeAgainByTheNextKeyframe) {
    const auto ball = clip->getChildByName("ball");
    clip->removeChild(ball);
    // Still within keyframe 1, so the removed child is not restored. Keyframe 3 then makes a new
    // node, and the old one keeps its x of 10 because the timeline no longer moves it.
    clip->gotoAndStop(2);
    EXPECT_THAT(childNames(*clip), ElementsAre("back"));
    clip->gotoAndStop(3);
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "ball", "star"));
    EXPECT_NE(clip->getChildByName("ball"), ball);
    EXPECT_EQ(ball->x(), 10);
}

TEST_F(TimelineContentTest, AFramesScriptSeesThatFramesChildren) {
    // The children are captured inside the script, which shows that the content of frame 3 is in
    // place before its script runs.
    clip->addFrameScript(3, [&] { log = childNames(*clip); });
    tick(3);
    EXPECT_THAT(log, ElementsAre("back", "ball", "star"));
}

TEST_F(TimelineContentTest, AGotoFromAHandlerOfTheContentWinsOverTheFrameThatRanIt) {
    logEveryFrame(*clip);
    auto timeline = scene();
    timeline.keyframes[1].placements[2].create = [&] {
        auto star = Sprite::create();
        // The nested goto starts while frame 3 is still being filled. It has to win: the outer
        // goto must neither put back the children of frame 3 nor run its script, so the log holds
        // just "5".
        star->addEventListener(Event::ADDED, [&](Event&) { clip->gotoAndStop(5); });
        return star;
    };
    clip->setTimeline(std::move(timeline));
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_THAT(childNames(*clip), ElementsAre("back"));
    EXPECT_THAT(log, ElementsAre("5"));
}

TEST_F(TimelineContentTest, AHandlerMayReleaseTheClipWhileItsContentChanges) {
    const std::weak_ptr<MovieClip> watch = clip;
    // Jumping from 1 to 5 removes "ball", and its handler drops the last owner halfway through the
    // change. The clip has to stay alive until the goto returns.
    clip->getChildByName("ball")->addEventListener(Event::REMOVED, [&](Event&) { clip.reset(); });
    clip->gotoAndStop(5);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TimelineContentTest, AFactoryMayReplaceTheTimelineItBelongsTo) {
    auto timeline = scene();
    timeline.keyframes[1].placements[2].create = [&] {
        // Replaces the timeline whose factory is running. The outer goto must then give up: the
        // sprite returned below is not added, and the clip stays on frame 1 of the new timeline.
        clip->setTimeline({.totalFrames = 2, .keyframes = {{.frame = 1, .placements = {at("new", 0)}}}});
        log.push_back("replaced");
        return Sprite::create();
    };
    clip->setTimeline(std::move(timeline));
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->totalFrames(), 2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_THAT(childNames(*clip), ElementsAre("new"));
    EXPECT_THAT(log, ElementsAre("replaced"));
}

TEST_F(TimelineContentTest, ChildrenFollowTheOrderOfTheirKeyframe) {
    clip->setTimeline({.totalFrames = 2,
                       .keyframes = {{.frame = 1, .placements = {at("a", 0), at("b", 0)}},
                                     {.frame = 2, .placements = {at("b", 0), at("a", 0)}}}});
    // Kept to show that the swapped order is reached by moving the existing nodes, not by making
    // them again.
    const auto a = clip->getChildByName("a");
    clip->gotoAndStop(2);
    EXPECT_THAT(childNames(*clip), ElementsAre("b", "a"));
    EXPECT_EQ(clip->getChildByName("a"), a);
}

TEST_F(TimelineContentTest, ANewTimelineReplacesTheChildrenOfTheOldAndStartsAtFrameOne) {
    clip->addChild(sprite("code"));
    clip->addFrameScript(6, [&] { log.push_back("6"); });
    clip->gotoAndStop(4);
    // The new timeline has no keyframe at frame 1, so the clip starts with no timeline children
    // and "code" alone remains. The stopped state carries over from the goto before.
    clip->setTimeline({.totalFrames = 6, .keyframes = {{.frame = 2, .placements = {at("ball", 0)}}}});
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THAT(childNames(*clip), ElementsAre("code"));
    clip->gotoAndStop(6);
    EXPECT_THAT(childNames(*clip), ElementsAre("ball", "code"));
    // One "ball" comes from the fixture's first timeline and one from the new one; a shared name
    // does not carry a node from one timeline to another. The script on 6 survives, as both
    // timelines reach that frame.
    EXPECT_EQ(made["ball"], 2);
    EXPECT_THAT(log, ElementsAre("6"));

    // Frame 6 goes with the shorter timeline, and its script with it.
    clip->setTimeline({.totalFrames = 2});
    EXPECT_THAT(childNames(*clip), ElementsAre("code"));
    clip->setTimeline({.totalFrames = 6});
    clip->gotoAndStop(6);
    EXPECT_THAT(log, ElementsAre("6"));
}

TEST_F(TimelineContentTest, AFactoryThatGivesNoNodeIsAnError) {
    auto timeline = scene();
    // A factory that returns null can't be told from a good one until it is called, so
    // `setTimeline` accepts it and the error comes when frame 3 needs "star".
    timeline.keyframes[1].placements[2].create = [] { return nullptr; };
    clip->setTimeline(std::move(timeline));
    EXPECT_THAT(errorText([&] { clip->gotoAndStop(3); }), HasSubstr("\"star\""));
}

TEST_F(TimelineContentTest, AnInconsistentTimelineIsRefusedAndTheOldOneKept) {
    struct Case {
        Timeline timeline;
        std::string problem;
    };
    std::vector<Case> cases;
    cases.push_back({{.totalFrames = 0}, "at least 1 frame"});
    cases.push_back({{.totalFrames = 4, .labels = {{"a", 5}}}, "frame 5, outside 1..4"});
    cases.push_back({{.totalFrames = 4, .labels = {{"", 1}}}, "no name"});
    cases.push_back({{.totalFrames = 4, .labels = {{"a", 1}, {"a", 2}}}, "\"a\" is given twice"});
    cases.push_back({{.totalFrames = 4, .labels = {{"a", 2}, {"b", 2}}}, "frame 2 has more than one label"});
    // Keyframes must rise strictly and stay within the timeline. A repeated 2, a 5 of 4 frames and
    // a 0 break this rule and share one message.
    cases.push_back(
        {{.totalFrames = 4, .keyframes = {{.frame = 2}, {.frame = 2}}}, "keyframe 2 does not follow"});
    cases.push_back({{.totalFrames = 4, .keyframes = {{.frame = 5}}}, "keyframe 5 does not follow"});
    cases.push_back({{.totalFrames = 4, .keyframes = {{.frame = 0}}}, "keyframe 0 does not follow"});
    cases.push_back({{.totalFrames = 4, .keyframes = {{.frame = 1, .placements = {{.name = "x"}}}}},
                     "\"x\" on keyframe 1 has no factory"});
    cases.push_back({{.totalFrames = 4, .keyframes = {{.frame = 1, .placements = {at("x", 0), at("x", 1)}}}},
                     "\"x\" is placed twice"});
    clip->setName("table");
    // Moves off frame 1 and onto content with three children, so that a refused timeline which had
    // been applied in part would change the frame or the children checked at the end.
    clip->gotoAndStop(3);
    for (auto& c : cases) {
        const std::string text = errorText([&] { clip->setTimeline(std::move(c.timeline)); });
        EXPECT_THAT(text, HasSubstr(c.problem));
        EXPECT_THAT(text, HasSubstr("\"table\""));
    }
    EXPECT_EQ(clip->totalFrames(), 6);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_THAT(childNames(*clip), ElementsAre("back", "ball", "star"));
}

}  // namespace
}  // namespace display_test
