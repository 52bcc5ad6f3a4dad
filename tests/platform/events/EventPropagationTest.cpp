/*
 * Checks how an event travels through a tree of three nodes: down from the root, to the target,
 * and back up if it bubbles. Listeners log the node they run on and the number of the phase, so
 * one log shows both the path and the order. The tests then disturb this path by stopping the
 * event, detaching or releasing nodes, and changing listeners on nodes still to be visited.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EventsFixture.hpp"

namespace events_test {
namespace {

// root > parent > child
class PropagationTest : public ::testing::Test {
protected:
    // "<current target> <phase>"
    static std::string entryFor(const Event& event) {
        // The phase is logged as a number: 1 on the way down, 2 at the target, 3 on the way up. A
        // child of the root thus logs "parent 1" and later "parent 3".
        return Node::nameOf(event.currentTarget()) + " " +
               std::to_string(static_cast<int>(event.eventPhase()));
    }

    // The suffix tells apart several listeners on the same node. It is captured by value because
    // the listener outlives this call.
    Listener record(std::string suffix = "") {
        return [this, suffix](Event& event) { log.push_back(entryFor(event) + suffix); };
    }

    // Logs like record("a"), then stops the propagation.
    Listener stopping(bool immediate) {
        // The entry is written before the event is stopped, so the stopping listener itself still
        // shows in the log.
        return [this, immediate](Event& event) {
            log.push_back(entryFor(event) + "a");
            immediate ? event.stopImmediatePropagation() : event.stopPropagation();
        };
    }

    // Calling this again replaces all three nodes, and the listeners added to the old ones go with
    // them.
    void plantTree() {
        root = Node::make("root");
        parent = root->addChild("parent");
        child = parent->addChild("child");
    }

    // The raw pointers are valid only while the tree they came from is held.
    std::vector<Node*> nodes() const { return {root.get(), parent.get(), child.get()}; }

    Log fire(Node& target, bool bubbles = true) {
        log.clear();
        Event added(Event::ADDED, bubbles);
        target.dispatchEvent(added);
        return log;
    }

    void SetUp() override { plantTree(); }

    Log log;
    std::shared_ptr<Node> root;
    std::shared_ptr<Node> parent;
    std::shared_ptr<Node> child;
};

TEST_F(PropagationTest, CaptureRunsFromTheRootDownThenTheTargetThenBubblingUp) {
    struct Case {
        Node* target;
        bool bubbles;
        Log expected;
    };
    const std::vector<Case> cases{
        {child.get(), true, {"root 1", "parent 1", "child 2", "parent 3", "root 3"}},
        {child.get(), false, {"root 1", "parent 1", "child 2"}},
        {parent.get(), true, {"root 1", "parent 2", "root 3"}},
        {root.get(), true, {"root 2"}},
    };
    // Every node has a listener for each capture flag, yet the target appears once in the expected
    // logs: its capturing listener is not called.
    for (Node* node : nodes()) {
        node->addEventListener(Event::ADDED, record(), true);
        node->addEventListener(Event::ADDED, record(), false);
    }
    for (const auto& [target, bubbles, expected] : cases) {
        SCOPED_TRACE(target->name + (bubbles ? " bubbling" : " not bubbling"));
        // This checks that the target stays the same while the event is still at an ancestor. It
        // is removed after the case because the next one expects another target. When the root is
        // the target, it is not called.
        const auto token = root->addEventListener(
            Event::ADDED, [target](Event& event) { EXPECT_EQ(event.target(), target); }, true);

        EXPECT_EQ(fire(*target, bubbles), expected);
        root->removeEventListener(token);
    }
}

TEST_F(PropagationTest, StopPropagationFinishesTheCurrentNodeAndStopImmediatePropagationDoesNot) {
    struct Case {
        std::string stopper;
        bool capture;
        bool immediate;
        Log expected;
    };
    const std::vector<Case> cases{
        {"parent", true, false, {"root 1a", "root 1b", "parent 1a", "parent 1b"}},
        {"parent", true, true, {"root 1a", "root 1b", "parent 1a"}},
        {"child", false, false, {"root 1a", "root 1b", "parent 1a", "parent 1b", "child 2a", "child 2b"}},
        {"parent",
         false,
         true,
         {"root 1a", "root 1b", "parent 1a", "parent 1b", "child 2a", "child 2b", "parent 3a"}},
    };
    for (const auto& [stopper, capture, immediate, expected] : cases) {
        SCOPED_TRACE(stopper + (capture ? " capturing" : " not capturing") +
                     (immediate ? " immediately" : ""));
        plantTree();
        for (Node* node : nodes()) {
            for (const bool useCapture : {true, false}) {
                // Exactly one node and capture flag match, and there the first of two listeners
                // stops the event. If the parent stops it on the way down, "parent 1b" still runs
                // and the child is not reached; stopped immediately, "parent 1b" is skipped as
                // well.
                const bool stops = node->name == stopper && useCapture == capture;
                node->addEventListener(Event::ADDED, stops ? stopping(immediate) : record("a"), useCapture);
                node->addEventListener(Event::ADDED, record("b"), useCapture);
            }
        }

        EXPECT_EQ(fire(*child), expected);
    }
}

TEST_F(PropagationTest, WillTriggerLooksAtTheAncestorsAndHasEventListenerDoesNot) {
    root->addEventListener(Event::ADDED, record(), true);

    EXPECT_TRUE(child->willTrigger(Event::ADDED));
    EXPECT_FALSE(child->hasEventListener(Event::ADDED));
    EXPECT_FALSE(child->willTrigger(Event::REMOVED));

    // Once detached, the child has no ancestor with a listener, though the root's own listener is
    // still there.
    parent->removeChildren();
    EXPECT_FALSE(child->willTrigger(Event::ADDED));
    EXPECT_TRUE(root->willTrigger(Event::ADDED));
}

TEST_F(PropagationTest, ListenersMayDetachAndReleaseTheNodesOnThePath) {
    const std::weak_ptr<Node> rootAlive = root;
    const std::weak_ptr<Node> childAlive = child;
    // The reference stays good while the tree owns the child. After the dispatch the node is gone,
    // so it must not be used again.
    Node& target = *child;
    // From now on the tree owns its nodes, and the test owns the root.
    parent.reset();
    child.reset();
    // Added to the root first, this runs before anything is logged there. It cuts the child off
    // and drops the last outside pointer to the root, yet all five steps must follow, so the
    // dispatch has to fix its path and keep those nodes alive beforehand.
    root->addEventListener(
        Event::ADDED,
        [this](Event&) {
            root->children.front()->removeChildren();
            root.reset();
        },
        true);
    const auto recordTarget = [this](Event& event) {
        log.push_back(entryFor(event) + " " + Node::nameOf(event.target()));
    };
    target.addEventListener(Event::ADDED, recordTarget);
    // The locked pointers are temporary, but the tree still owns both nodes while the listeners
    // are added.
    for (Node* ancestor : {rootAlive.lock().get(), target.parent.lock().get()}) {
        ancestor->addEventListener(Event::ADDED, recordTarget, true);
        ancestor->addEventListener(Event::ADDED, recordTarget);
    }

    EXPECT_EQ(fire(target),
              (Log{"root 1 child", "parent 1 child", "child 2 child", "parent 3 child", "root 3 child"}));

    // The dispatch must give up its hold on the path when it ends, or the nodes would leak.
    EXPECT_TRUE(rootAlive.expired());
    EXPECT_TRUE(childAlive.expired());
}

TEST_F(PropagationTest, ListenersChangedOnLaterNodesDuringADispatchWaitForTheNextOne) {
    const auto doomed = root->addEventListener(Event::ADDED, record(" doomed"));
    bool changed = false;
    // This runs at the target, before the event bubbles to the parent and the root. The removed
    // root listener must lose its turn, and the one added there must not gain one yet. The flag
    // stops the second dispatch from adding more.
    child->addEventListener(Event::ADDED, [&](Event&) {
        if (!std::exchange(changed, true)) {
            root->removeEventListener(doomed);
            root->addEventListener(Event::ADDED, record(" late"));
            parent->addEventListener(Event::ADDED, record(" late"), true);
        }
    });
    parent->addEventListener(Event::ADDED, record());

    EXPECT_EQ(fire(*child), Log{"parent 3"});
    // Now the added listeners take part: the parent's on the way down and the root's on the way
    // up.
    EXPECT_EQ(fire(*child), (Log{"parent 1 late", "parent 3", "root 3 late"}));
}

}  // namespace
}  // namespace events_test
