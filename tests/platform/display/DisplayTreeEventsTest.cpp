/*
 * Checks the events a display tree sends when nodes join, leave or move, and the route an event
 * takes through the tree. The first fixture records the order of the news and also keeps its own
 * idea of which nodes are on the stage, so contradictory news fails at the moment it is sent. Many
 * cases change the tree from inside a handler, while the news is still being passed down. The
 * second fixture logs the phase in which each node sees one bubbling event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DisplayTreeFixture.hpp"

namespace display_test {
namespace {

using testing::ElementsAre;

// stage; branch > (left > deep), right — branch not yet on the stage
class TreeEventsTest : public StageFixture, public testing::Test {
protected:
    void SetUp() override {
        branch->addChild(left);
        left->addChild(deep);
        branch->addChild(right);
    }

    // Lists parents before children and siblings in order, which is the order the tests expect the
    // news to arrive in.
    std::vector<std::shared_ptr<Sprite>> nodes() const { return {branch, left, deep, right}; }

    void recordStageEvents() {
        for (const auto& node : nodes()) {
            record(*node, Event::ADDED_TO_STAGE, log);
            record(*node, Event::REMOVED_FROM_STAGE, log);
        }
    }

    // Fails on a node told twice in a row that it is on the stage, or off it, or told something that
    // is not so when it is told.
    void checkStageNews() {
        for (const auto& node : nodes()) {
            // Starts from the real state, so this can be called before or after the branch joins
            // the stage.
            onStage[node.get()] = node->stage() == stage;
            // The listener holds a plain pointer because it is stored in the node itself. A shared
            // pointer would make the node own itself and never be released.
            node->addEventListener(Event::ADDED_TO_STAGE, [this, raw = node.get()](Event&) {
                EXPECT_FALSE(onStage[raw]) << raw->name() << " told twice that it is on the stage";
                EXPECT_EQ(raw->stage(), stage) << raw->name();
                onStage[raw] = true;
            });
            node->addEventListener(Event::REMOVED_FROM_STAGE, [this, raw = node.get()](Event&) {
                EXPECT_TRUE(onStage[raw]) << raw->name() << " told it left a stage it was not on";
                EXPECT_EQ(raw->stage(), stage) << raw->name() << " is told while still on the stage";
                onStage[raw] = false;
            });
        }
    }

    // Catches news that was never sent, which the listeners cannot see. A node that joined or left
    // silently differs here from what it was last told.
    void expectNewsMatchTheTree() {
        for (const auto& node : nodes()) {
            EXPECT_EQ(onStage[node.get()], node->stage() == stage) << node->name();
        }
    }

    Log log;
    std::map<const DisplayObject*, bool> onStage;
    std::shared_ptr<Sprite> branch = sprite("branch");
    std::shared_ptr<Sprite> left = sprite("left");
    std::shared_ptr<Sprite> deep = sprite("deep");
    std::shared_ptr<Sprite> right = sprite("right");
};

TEST_F(TreeEventsTest, JoiningAStageTellsTheMovedNodeThenEachDescendantParentsFirst) {
    record(*stage, Event::ADDED, log);
    record(*branch, Event::ADDED, log);
    recordStageEvents();

    // The added event bubbles from the branch to the stage before any node hears of the stage.
    // Then the whole branch is told, with deep ahead of right because it lies under left.
    stage->addChild(branch);

    EXPECT_THAT(log,
                ElementsAre("added branch@branch", "added branch@stage", "addedToStage branch@branch",
                            "addedToStage left@left", "addedToStage deep@deep", "addedToStage right@right"));
    EXPECT_EQ(deep->stage(), stage);
}

TEST_F(TreeEventsTest, LeavingAStageIsToldWhileTheNodesAreStillOnIt) {
    // Joins before any listener is recorded, so the log holds the departure alone.
    stage->addChild(branch);
    record(*stage, Event::REMOVED, log);
    record(*branch, Event::REMOVED, log);
    recordStageEvents();
    checkStageNews();

    stage->removeChild(branch);

    EXPECT_THAT(log, ElementsAre("removed branch@branch", "removed branch@stage",
                                 "removedFromStage branch@branch", "removedFromStage left@left",
                                 "removedFromStage deep@deep", "removedFromStage right@right"));
    EXPECT_EQ(deep->stage(), nullptr);
}

TEST_F(TreeEventsTest, ChangesOffTheStageSendOnlyAddedAndRemoved) {
    recordStageEvents();
    record(*right, Event::ADDED, log);
    record(*right, Event::REMOVED, log);

    // Adding a node that already has a parent takes it from the old one first, so a single call
    // gives both events, removal first.
    left->addChild(right);

    EXPECT_THAT(log, ElementsAre("removed right@right", "added right@right"));
}

TEST_F(TreeEventsTest, MovingAcrossTheStageTellsTheNodeItLeftAndCameBack) {
    const auto other = stage->addChild(sprite("other"));
    stage->addChild(branch);
    record(*deep, Event::ADDED, log);
    record(*deep, Event::REMOVED, log);
    recordStageEvents();

    // The stage is the same before and after, but the move still counts as a full departure and
    // return.
    other->addChild(deep);

    EXPECT_THAT(log, ElementsAre("removed deep@deep", "removedFromStage deep@deep", "added deep@deep",
                                 "addedToStage deep@deep"));
}

TEST_F(TreeEventsTest, ANodeTakenAwayBeforeItsTurnIsNeverToldItWasOnTheStage) {
    checkStageNews();
    // The handler runs when left has its turn, before deep has had one. The walk must look at the
    // tree again and skip deep, which is no longer on the stage.
    left->addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { left->removeChild(deep); });

    stage->addChild(branch);

    EXPECT_FALSE(onStage[deep.get()]);
    expectNewsMatchTheTree();
}

TEST_F(TreeEventsTest, ANodeMovedByAHandlerWhileItsTreeLeavesIsToldOnceEachWay) {
    stage->addChild(branch);
    checkStageNews();
    recordStageEvents();
    // When `left` hears that it leaves, it sends `deep`, still waiting for its turn, up to the stage.
    left->addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { stage->addChild(deep); });

    stage->removeChild(branch);

    EXPECT_THAT(log, ElementsAre("removedFromStage branch@branch", "removedFromStage left@left",
                                 "removedFromStage deep@deep", "addedToStage deep@deep",
                                 "removedFromStage right@right"));
    EXPECT_EQ(deep->parent(), stage);
    expectNewsMatchTheTree();
}

TEST_F(TreeEventsTest, ATreeMovedBackOntoTheStageWhileItLeavesStaysOnIt) {
    const auto other = stage->addChild(sprite("other"));
    stage->addChild(branch);
    checkStageNews();
    // The flag lets the handler move the branch just once, so another departure told during that
    // move cannot start it again. It is shared because the handler has to change it through its
    // copy.
    auto once = std::make_shared<bool>(true);
    branch->addEventListener(Event::REMOVED_FROM_STAGE, [this, other, once](Event&) {
        if (std::exchange(*once, false)) {
            other->addChild(branch);
        }
    });

    stage->removeChild(branch);

    EXPECT_EQ(branch->parent(), other);
    EXPECT_EQ(deep->stage(), stage);
    expectNewsMatchTheTree();
}

TEST_F(TreeEventsTest, ANodeTakenAwayByItsAddedHandlerNeverHearsOfTheStage) {
    checkStageNews();
    // This handler runs before the news of the stage goes out. The branch is gone by then, so
    // neither joining nor leaving may be told, and a lone departure would fail in the listener.
    branch->addEventListener(Event::ADDED, [this](Event&) { stage->removeChild(branch); });

    stage->addChild(branch);

    EXPECT_EQ(branch->parent(), nullptr);
    expectNewsMatchTheTree();
}

TEST_F(TreeEventsTest, NodesAddedWhileTheirTreeLeavesAreToldThatTheyLeftToo) {
    stage->addChild(branch);
    const auto late = sprite("late");
    // Here right is the last node of the walk and is still on the stage, so late joins a stage
    // that is being left. It has to be told of the arrival and then of the departure, although it
    // was not there when the walk began.
    right->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { right->addChild(late); });
    record(*late, Event::ADDED_TO_STAGE, log);
    record(*late, Event::REMOVED_FROM_STAGE, log);

    stage->removeChild(branch);

    EXPECT_THAT(log, ElementsAre("addedToStage late@late", "removedFromStage late@late"));
    EXPECT_EQ(late->stage(), nullptr);
}

// stage > table > chip
class PropagationTest : public StageFixture, public testing::Test {
protected:
    static constexpr std::string_view press = "press";

    void SetUp() override {
        stage->addChild(table)->addChild(chip);
        // Every node gets a capturing and a plain listener, so a node on the route can log the way
        // down and the way up.
        for (DisplayObject* node : std::vector<DisplayObject*>{stage.get(), table.get(), chip.get()}) {
            node->addEventListener(press, phaseRecorder(), true);
            node->addEventListener(press, phaseRecorder());
        }
    }

    platform::events::EventDispatcher::Listener phaseRecorder() {
        return [this](Event& event) {
            log.push_back(nameOf(event.currentTarget()) + " " +
                          std::to_string(static_cast<int>(event.eventPhase())));
        };
    }

    // Sends one bubbling event at chip and returns a copy of the log, which is cleared first so
    // that calls do not mix.
    Log fire() {
        log.clear();
        Event event(press, true);
        chip->dispatchEvent(event);
        return log;
    }

    Log log;
    std::shared_ptr<Sprite> table = sprite("table");
    std::shared_ptr<Sprite> chip = sprite("chip");
};

TEST_F(PropagationTest, EventsTravelDownToTheTargetAndBubbleBackUpTheTree) {
    // Phase 1 is the way down, 2 the target and 3 the way up. The target appears once although it
    // has two listeners, because its capturing one is not called there.
    EXPECT_THAT(fire(), ElementsAre("stage 1", "table 1", "chip 2", "table 3", "stage 3"));
}

TEST_F(PropagationTest, StoppingPropagationOnTheWayDownKeepsTheEventFromTheRest) {
    // This listener comes after the recorder on the same node, so the table still logs its visit
    // before the event stops.
    table->addEventListener(
        press, [](Event& event) { event.stopPropagation(); }, true);

    EXPECT_THAT(fire(), ElementsAre("stage 1", "table 1"));
}

TEST_F(PropagationTest, ATargetReleasedByAHandlerStillBubblesToTheEnd) {
    std::weak_ptr<Sprite> watched = chip;
    // The handler drops both the tree's reference and the fixture's, so the dispatch itself must
    // keep the target alive. The route also has to be fixed beforehand, or the event would not
    // reach the former parents.
    chip->addEventListener(press, [this](Event&) {
        table->removeChild(chip);
        chip.reset();
    });

    EXPECT_THAT(fire(), ElementsAre("stage 1", "table 1", "chip 2", "table 3", "stage 3"));
    // Once the dispatch is over nothing may hold the target any longer.
    EXPECT_TRUE(watched.expired());
}

TEST_F(PropagationTest, OffTheTreeAnEventReachesOnlyItsTarget) {
    table->removeChild(chip);

    EXPECT_THAT(fire(), ElementsAre("chip 2"));
}

}  // namespace
}  // namespace display_test
