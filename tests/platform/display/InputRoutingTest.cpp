/*
 * Checks how the router turns pointer, finger and key input into events: which node is hit, where
 * a release and its click go, which nodes are entered and left, and what each input mode sends.
 * Each fixture builds a small tree of known rectangles, feeds points through the injector or
 * straight into the router, and compares the order of the logged lines. The router keeps state
 * between calls, such as the pressed node, the hovered node and the fingers that are down, so the
 * steps of a test depend on those before them. Later tests remove nodes in mid-press and feed
 * input from inside a listener.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InputFixture.hpp"
#include "platform/display/Keyboard.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TransformGestureEvent.hpp"

namespace display_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The array behind a namespace-scope initializer_list lives as long as the list, so these can be
// passed to hear from any test.
const std::initializer_list<std::string_view> crossingTypes{MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT,
                                                            MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT};
const std::initializer_list<std::string_view> touchCrossingTypes{
    TouchEvent::TOUCH_OVER, TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_ROLL_OUT};

// stage > back (0..200 square), panel at (100, 100) scaled 2 across (stage 100..300 x 100..200)
//   > button (stage 120..160 x 110..130), decor (a shape, stage 200..240 x 150..170)
class HitRoutingTest : public InputFixture {
protected:
    // Order matters: panel is added after back and so lies above it where they overlap, at stage
    // 100..200 on both axes.
    void SetUp() override {
        stage->addChild(back);
        stage->addChild(panel)->addChild(button);
        panel->addChild(decor);
        panel->setX(100);
        panel->setY(100);
        // Only x is scaled, so a stage point maps to ((x - 100) / 2, y - 100) in the panel. The
        // button's own x of 10 therefore starts at stage 100 + 2 * 10 = 120.
        panel->setScaleX(2);
        button->setX(10);
        button->setY(10);
        // Listening on the stage with bubbling catches the events of all nodes in one log, with
        // local coordinates taken in the target's space.
        hear(*stage, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}, log,
             localOf<MouseEvent>, true);
    }

    std::shared_ptr<Sprite> back = filled("back", 0, 0, 200, 200);
    std::shared_ptr<Sprite> panel = filled("panel", 0, 0, 100, 100);
    std::shared_ptr<Sprite> button = filled("button", 0, 0, 20, 20);
    // A shape is drawn and can be hit, but it is not a target itself: the event goes to the panel
    // that holds it.
    std::shared_ptr<Shape> decor = box("decor", 50, 50, 20, 20);
};

TEST_F(HitRoutingTest, ATapPressesReleasesAndClicksTheNodeUnderItInThatNodesSpace) {
    struct Case {
        std::string what;
        std::function<void()> arrange;
        Point at;
        std::string expected;
    };
    // At (130, 120) the panel reads (15, 20), and the button, 10 further in on both axes, reads
    // (5, 10). With the button or the panel's children disabled, the same tap therefore reports
    // the panel's numbers.
    const std::vector<Case> cases{
        {"a button", [] {}, {130, 120}, "button (5, 10)"},
        {"a shape gives its container", [] {}, {210, 160}, "panel (55, 60)"},
        {"the topmost of two", [] {}, {150, 150}, "panel (25, 50)"},
        {"the bottom one alone", [] {}, {50, 50}, "back (50, 50)"},
        {"nothing but the stage", [] {}, {500, 400}, "stage (500, 400)"},
        {"a button not enabled", [&] { button->setMouseEnabled(false); }, {130, 120}, "panel (15, 20)"},
        {"children not enabled", [&] { panel->setMouseChildren(false); }, {130, 120}, "panel (15, 20)"},
        {"a container not enabled keeps its children",
         [&] { panel->setMouseEnabled(false); },
         {130, 120},
         "button (5, 10)"},
        {"a container not enabled lets the one beneath",
         [&] { panel->setMouseEnabled(false); },
         {150, 150},
         "back (150, 150)"},
        {"a container not enabled over nothing",
         [&] { panel->setMouseEnabled(false); },
         {250, 190},
         "stage (250, 190)"},
    };
    for (const auto& [what, arrange, at, expected] : cases) {
        SCOPED_TRACE(what);
        // The nodes are shared by the cases, so what an earlier arrange switched off is switched
        // on again first.
        for (const auto& node : {back, panel, button}) {
            node->setMouseEnabled(true);
            node->setMouseChildren(true);
        }
        arrange();
        log.clear();

        input.tap(at);

        // Press, release and click share one target and one local position, since a tap does not
        // move.
        EXPECT_THAT(log, ElementsAre("mouseDown " + expected, "mouseUp " + expected, "click " + expected));
    }
}

// Runs one click through the capture, target and bubble phases, then repeats it with a listener
// that stops it. The stopping listener still appears in the log because it notes itself first;
// nothing after it does.
TEST_F(InputFixture, AClickTravelsDownAndBackUpAndStopsWhereAListenerStopsIt) {
    struct Case {
        std::string stopAt;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"",
         {"capture stage", "capture outer", "capture middle", "target inner", "bubble middle", "bubble outer",
          "bubble stage"}},
        {"capture middle", {"capture stage", "capture outer", "capture middle"}},
        {"bubble middle",
         {"capture stage", "capture outer", "capture middle", "target inner", "bubble middle"}},
    };
    const auto outer = stage->addChild(sprite("outer"));
    const auto middle = outer->addChild(sprite("middle"));
    const auto inner = middle->addChild(filled("inner", 0, 0, 50, 50));
    // Moves the whole chain, so inner covers stage 300..350 x 0..50 and the tap at (310, 10) lands
    // on it.
    outer->setX(300);
    std::string stopAt;
    const auto note = [&](const std::string& what) {
        // what is copied because the string passed in is a temporary that dies before the listener
        // runs. stopAt is held by reference, so the listeners, added once, follow the value each
        // case sets.
        return [&, what](Event& event) {
            log.push_back(what);
            if (what == stopAt) {
                event.stopPropagation();
            }
        };
    };
    // Raw pointers let the stage and the sprites share one list. Each node gets two listeners, and
    // the true argument makes the first one run in the capture phase.
    for (DisplayObject* node : std::vector<DisplayObject*>{stage.get(), outer.get(), middle.get()}) {
        node->addEventListener(MouseEvent::CLICK, note("capture " + node->name()), true);
        node->addEventListener(MouseEvent::CLICK, note("bubble " + node->name()));
    }
    inner->addEventListener(MouseEvent::CLICK, note("target inner"));

    for (const auto& [stop, expected] : cases) {
        SCOPED_TRACE(stop);
        stopAt = stop;
        log.clear();

        input.tap({310, 10});

        EXPECT_THAT(log, ElementsAreArray(expected));
    }
}

// stage > card (300..400 x 0..100) > label (310..330 x 10..30); other (500..600 x 0..100)
class ReleaseTrackingTest : public InputFixture {
protected:
    // The label is a child of the card and so moves with it, which makes a release on the label
    // one inside the card.
    void SetUp() override {
        stage->addChild(card)->addChild(label);
        stage->addChild(other);
        card->setX(300);
        other->setX(500);
        hear(*stage, {MouseEvent::MOUSE_UP, MouseEvent::CLICK}, log, {}, true);
    }

    std::shared_ptr<Sprite> card = filled("card", 0, 0, 100, 100);
    std::shared_ptr<Sprite> label = filled("label", 10, 10, 20, 20);
    std::shared_ptr<Sprite> other = filled("other", 0, 0, 100, 100);
};

// A click needs the release target to be the pressed node or a descendant of it, and it is sent to
// the pressed node, not to the one under the release.
TEST_F(ReleaseTrackingTest, TheReleaseGoesWhereItEndsAndClicksThePressedNodeOnlyWhenItEndsOnOrInIt) {
    struct Case {
        std::string what;
        Point press, release;
        std::vector<std::string> expected;
    };
    // Each point hits exactly the node it is named after: (380, 80) is on the card but clear of
    // the label at 310..330, and (700, 300) is beyond all nodes.
    const Point onLabel{315, 15}, onCard{380, 80}, onOther{550, 50}, onStage{700, 300};
    // The rule is not symmetric. From card to label clicks the card, while from label to card
    // clicks nothing, as the card is not inside the label. A press on the bare stage clicks the
    // stage wherever it ends, because every node here is inside it.
    const std::vector<Case> cases{
        {"on one node", onLabel, onLabel, {"mouseUp label", "click label"}},
        {"inside the pressed node", onCard, onLabel, {"mouseUp label", "click card"}},
        {"off a child onto its container", onLabel, onCard, {"mouseUp card"}},
        {"onto another node", onCard, onOther, {"mouseUp other"}},
        {"onto the bare stage", onCard, onStage, {"mouseUp stage"}},
        {"from the bare stage onto a node", onStage, onCard, {"mouseUp card", "click stage"}},
    };
    for (const auto& [what, press, release, expected] : cases) {
        SCOPED_TRACE(what);
        log.clear();

        input.press(press);
        input.release(release);

        EXPECT_THAT(log, ElementsAreArray(expected));
    }
}

// The release uses up the press, so of three releases only the one directly after the press
// clicks.
TEST_F(ReleaseTrackingTest, AReleaseWithoutAPressClicksNothingAndAPressClicksOnce) {
    input.release({315, 15});
    input.press({315, 15});
    input.release({315, 15});
    input.release({315, 15});

    EXPECT_THAT(log, ElementsAre("mouseUp label", "mouseUp label", "click label", "mouseUp label"));
}

// stage > panel (0..200 x 0..100) > a (10..50 x 10..50), b (110..150 x 10..50)
class CrossingTest : public InputFixture {
protected:
    // a and b are siblings, so going from one to the other never leaves the panel, their common
    // parent.
    void SetUp() override {
        stage->addChild(panel);
        panel->addChild(a);
        panel->addChild(b);
    }

    // (180, 80) is on the panel but outside both children, whose y range ends at 50.
    const Point onA{20, 20}, onB{120, 20}, onPanel{180, 80}, onStage{400, 300};
    std::shared_ptr<Sprite> panel = filled("panel", 0, 0, 200, 100);
    std::shared_ptr<Sprite> a = filled("a", 10, 10, 40, 40);
    std::shared_ptr<Sprite> b = filled("b", 110, 10, 40, 40);
};

TEST_F(CrossingTest, ThePointerEntersAndLeavesEachNodeAndAncestorOnceNamingTheOtherSide) {
    for (DisplayObject* node : std::vector<DisplayObject*>{stage.get(), panel.get(), a.get(), b.get()}) {
        // Without bubbling each node logs only events aimed at it, so a line stands for one
        // delivery and not for an echo from a child.
        hear(*node, crossingTypes, log, relatedOf<MouseEvent>);
    }

    // The node left gets its out and roll-out before the node entered gets its over and roll-over,
    // and entered nodes roll over from the outside in. Nodes on both paths get no roll events:
    // from a to b the panel hears nothing, and from b to the panel it gets mouseOver but no
    // rollOver. Moving to (30, 30) stays on a and sends nothing.
    const std::vector<std::pair<Point, std::vector<std::string>>> steps{
        {onStage, {"mouseOver stage -", "rollOver stage -"}},
        {onA, {"mouseOut stage a", "mouseOver a stage", "rollOver panel stage", "rollOver a stage"}},
        {{30, 30}, {}},
        {onB, {"mouseOut a b", "rollOut a b", "mouseOver b a", "rollOver b a"}},
        {onPanel, {"mouseOut b panel", "rollOut b panel", "mouseOver panel b"}},
    };
    // Each step starts where the last one ended, so the steps cannot be reordered or run alone.
    for (const auto& [to, expected] : steps) {
        SCOPED_TRACE(testing::Message() << "to (" << to.x << ", " << to.y << ")");
        log.clear();
        input.move(to);
        EXPECT_THAT(log, ElementsAreArray(expected));
    }

    log.clear();
    // Leaving the window has no other side, so the related object is null and the roll-outs run
    // from the panel out to the stage.
    router.pointerLeave();
    EXPECT_THAT(log, ElementsAre("mouseOut panel -", "rollOut panel -", "rollOut stage -"));
}

TEST_F(CrossingTest, RollEventsDoNotBubbleWhileOverAndOutDo) {
    // The stage hears its own events and those that bubble. On entering a, the roll-overs of panel
    // and a therefore stay unheard, while the mouseOver of a arrives. On the way back the stage
    // gets no second rollOver, since it was never left.
    hear(*stage, crossingTypes, log, {}, true);

    input.move(onA);
    input.move(onStage);

    EXPECT_THAT(log, ElementsAre("mouseOver a", "rollOver stage", "mouseOut a", "mouseOver stage"));
}

TEST_F(CrossingTest, CrossingsBeforeAPressComeWithTheButtonUpAndADragHoldsItDown) {
    // Returns a string literal, which Describe converts to std::string.
    const auto held = [](const Event& event) { return event.as<MouseEvent>().buttonDown ? "down" : "up"; };
    for (const auto& node : {a, b}) {
        hear(*node,
             {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE,
              MouseEvent::MOUSE_UP},
             log, held);
    }

    // The press first moves the pointer onto a, so the roll-over still reports the button up, and
    // only then is the button down. The later crossing onto b happens with it held.
    input.press(onA);
    EXPECT_TRUE(router.buttonDown());
    input.move(onB);
    input.release(onB);

    // The button state changes before mouseUp is sent, so that event already reads up. There is no
    // mouseMove for the press itself.
    EXPECT_THAT(log, ElementsAre("rollOver a up", "mouseDown a down", "rollOut a down", "rollOver b down",
                                 "mouseMove b down", "mouseUp b up"));
    EXPECT_FALSE(router.buttonDown());
    EXPECT_EQ(router.pointerPosition(), onB);
    EXPECT_EQ(stage->pointerPosition(), onB);
}

TEST_F(CrossingTest, EveryNodeReadsThePointerInItsOwnSpace) {
    auto scaled = sprite("scaled");
    scaled->setX(100);
    scaled->setY(50);
    scaled->setScaleX(2);
    stage->addChild(scaled);
    auto offStage = sprite("offStage");

    // In the scaled node this is (140 - 100) / 2 = 20 across and 90 - 50 = 40 down. A node that is
    // not on the stage reads 0.
    input.move({140, 90});

    EXPECT_DOUBLE_EQ(stage->mouseX(), 140);
    EXPECT_DOUBLE_EQ(scaled->mouseX(), 20);
    EXPECT_DOUBLE_EQ(scaled->mouseY(), 40);
    EXPECT_DOUBLE_EQ(offStage->mouseX(), 0);
}

TEST_F(CrossingTest, AFingerEntersEverythingUnderItWhenItTouchesAndLeavesItAllWhenItLifts) {
    stage->setInputMode(InputMode::touchPoint);
    for (DisplayObject* node : std::vector<DisplayObject*>{stage.get(), panel.get(), a.get()}) {
        // The related node is added only to crossings; touchEnd is registered on its own below, so
        // its line ends with the target.
        hear(*node, touchCrossingTypes, log, relatedOf<TouchEvent>);
        hear(*node, {TouchEvent::TOUCH_END}, log);
    }

    router.touchDown(0, onA);
    router.touchMove(0, onPanel);
    router.touchUp(0, onPanel);

    // Unlike a mouse, a finger has no place before it touches or after it lifts, so both ends name
    // no related node. touchEnd comes before the leaving events, while the panel is still under
    // the finger.
    EXPECT_THAT(log, ElementsAre("touchOver a -", "touchRollOver stage -", "touchRollOver panel -",
                                 "touchRollOver a -", "touchOut a panel", "touchRollOut a panel",
                                 "touchOver panel a", "touchEnd panel", "touchOut panel -",
                                 "touchRollOut panel -", "touchRollOut stage -"));
}

// stage > a (10..50 x 10..50), b (110..150 x 10..50), in touchPoint mode.
class TouchRoutingTest : public InputFixture {
protected:
    void SetUp() override {
        stage->addChild(a);
        stage->addChild(b);
        stage->setInputMode(InputMode::touchPoint);
        // Shows the finger's id and marks the primary one, for example "#0 primary" against "#1".
        const auto touch = [](const Event& event) {
            const auto& touched = event.as<TouchEvent>();
            return "#" + std::to_string(touched.touchPointID) +
                   (touched.isPrimaryTouchPoint ? " primary" : "");
        };
        hear(*stage,
             {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP},
             log, touch, true);
        // A second registration without a description, since mouse events cannot be read as
        // TouchEvent. Both write to one log, which shows how the two kinds interleave.
        hear(*stage,
             {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK}, log,
             {}, true);
    }

    const Point onA{20, 20}, onB{120, 20};
    std::shared_ptr<Sprite> a = filled("a", 10, 10, 40, 40);
    std::shared_ptr<Sprite> b = filled("b", 110, 10, 40, 40);
};

// One run of steps over shared state. A finger is primary only if no other was down when it
// touched: finger 2 is not, although finger 0 has lifted by then, because finger 1 is still down.
// Finger 3 comes after all have lifted and is primary again. Only the primary finger also sends
// mouse events.
TEST_F(TouchRoutingTest, FingersKeepTheirIdsAndTheFirstDownWhileNoneIsDrivesTheMouse) {
    // Input that does not fit the state is dropped: a second down of finger 1, a move of finger 7
    // that never touched, and a second up of finger 2. Finger 1 ends on a after starting on b, so
    // it gets touchEnd but no tap.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> steps{
        {[&] { router.touchDown(0, onA); }, {"touchBegin a #0 primary", "mouseDown a"}},
        {[&] { router.touchDown(1, onB); }, {"touchBegin b #1"}},
        {[&] { router.touchDown(1, onA); }, {}},
        {[&] {
             router.touchMove(1, {130, 30});
         },
         {"touchMove b #1"}},
        {[&] {
             router.touchMove(0, {25, 25});
         },
         {"touchMove a #0 primary", "mouseMove a"}},
        {[&] { router.touchMove(7, onA); }, {}},
        {[&] { router.touchUp(0, onA); },
         {"touchEnd a #0 primary", "touchTap a #0 primary", "mouseUp a", "click a"}},
        {[&] { router.touchDown(2, onA); }, {"touchBegin a #2"}},
        {[&] { router.touchUp(1, onA); }, {"touchEnd a #1"}},
        {[&] { router.touchUp(2, onA); }, {"touchEnd a #2", "touchTap a #2"}},
        {[&] { router.touchUp(2, onA); }, {}},
        {[&] { router.touchDown(3, onB); }, {"touchBegin b #3 primary", "mouseDown b"}},
    };
    // Counts by index so that a failure can name the step.
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        log.clear();
        steps[step].first();
        EXPECT_THAT(log, ElementsAreArray(steps[step].second));
    }
}

TEST_F(TouchRoutingTest, ThePointerIsTouchPointZeroWhilePressedAndAPlainMouseWhileUp) {
    // With the button up, moving sends only mouse events. The press then begins touch point 0,
    // which goes on until the release.
    input.move(onB);
    input.drag(onA, onB, 1);

    // The drag starts on a and ends on b, so there is neither a touchTap nor a click.
    EXPECT_THAT(log,
                ElementsAre("mouseMove b", "touchBegin a #0 primary", "mouseDown a", "touchMove b #0 primary",
                            "mouseMove b", "touchEnd b #0 primary", "mouseUp b"));
}

TEST_F(TouchRoutingTest, FingersDownWhenTheModeLeavesTouchPointsAreForgotten) {
    router.touchDown(5, onA);
    stage->setInputMode(InputMode::gesture);
    // Sent while touch points are off, so it must not bring finger 5 back.
    router.touchMove(5, onB);
    stage->setInputMode(InputMode::touchPoint);
    // Drops what the first touch and the mode changes sent, so only the calls below are checked.
    log.clear();

    router.touchUp(5, onA);
    router.touchDown(6, onB);

    // Lifting finger 5 sends nothing. Finger 6 becoming primary shows that no finger counts as
    // down any more.
    EXPECT_THAT(log, ElementsAre("touchBegin b #6 primary", "mouseDown b"));
}

TEST_F(InputFixture, EachInputModeSendsItsOwnKindsOfEvents) {
    hear(*stage,
         {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, TouchEvent::TOUCH_BEGIN,
          TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP, TransformGestureEvent::GESTURE_ZOOM,
          TransformGestureEvent::GESTURE_SWIPE},
         log);
    // Runs one action and keeps the first word of each log line, so "touchBegin stage" becomes
    // "touchBegin".
    const auto typesOf = [&](const std::function<void()>& act) {
        log.clear();
        act();
        std::vector<std::string> types;
        for (const auto& line : log) {
            types.push_back(line.substr(0, line.find(' ')));
        }
        return types;
    };
    // Nothing lies on the stage, so the stage is the target and listening without bubbling is
    // enough.
    const Point at{100, 100};
    const std::vector<std::string> mouse{"mouseDown", "mouseUp", "click"};
    const std::vector<std::string> touchAndMouse{"touchBegin", "mouseDown", "touchEnd",
                                                 "touchTap",   "mouseUp",   "click"};
    const std::vector<std::string> none;
    struct Case {
        InputMode mode;
        std::vector<std::string> tap, touch, zoom, swipe;
    };
    // Mouse events come in every mode. Touch point mode adds touch events to a tap and lets a lone
    // finger act as the mouse; gesture mode alone passes zooms and swipes. A zoom with one factor
    // gives three events: begin, update and end.
    const std::vector<Case> cases{
        {InputMode::none, mouse, none, none, none},
        {InputMode::touchPoint, touchAndMouse, touchAndMouse, none, none},
        {InputMode::gesture, mouse, none, {"gestureZoom", "gestureZoom", "gestureZoom"}, {"gestureSwipe"}},
    };
    for (const auto& [mode, tap, touch, zoom, swipe] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode));
        stage->setInputMode(mode);

        EXPECT_THAT(typesOf([&] { input.tap(at); }), ElementsAreArray(tap));
        EXPECT_THAT(typesOf([&] {
                        input.touchDown(1, at);
                        input.touchUp(1, at);
                    }),
                    ElementsAreArray(touch));
        EXPECT_THAT(typesOf([&] { input.zoom(at, {1.5}); }), ElementsAreArray(zoom));
        EXPECT_THAT(typesOf([&] { input.swipe(at, 0, 1); }), ElementsAreArray(swipe));
    }
}

// The focused node is the target only while it is on the stage. The log line names the target,
// which tells a key bubbling up from field apart from one sent to the stage.
TEST_F(InputFixture, KeysGoToTheFocusAndBubbleOrElseToTheStage) {
    const auto field = sprite("field");
    const auto keyOf = [](const Event& event) {
        const auto& key = event.as<KeyboardEvent>();
        return std::to_string(key.keyCode) + " " + std::to_string(key.charCode) +
               (key.ctrlKey ? " ctrl" : "") + (key.shiftKey ? " shift" : "") + (key.altKey ? " alt" : "");
    };
    hear(*stage, {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}, log, keyOf, true);
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::string target;
    };
    const std::vector<Case> cases{
        {"no focus", [] {}, "stage"},
        {"a focused node", [&] { stage->setFocus(field); }, "field"},
        {"a focused node taken off the stage",
         [&] {
             stage->setFocus(field);
             stage->removeChild(field);
         },
         "stage"},
    };
    for (const auto& [what, arrange, target] : cases) {
        SCOPED_TRACE(what);
        // Puts field back after a case that removed it and clears the focus, so each arrange
        // starts from the same state.
        stage->addChild(field);
        stage->setFocus(nullptr);
        arrange();
        log.clear();

        // Down and up go straight to the router. Both the key code and the character are 65.
        router.key(InputRouter::KeyAction::down, Keyboard::A, 'A', {.shift = true});
        router.key(InputRouter::KeyAction::up, Keyboard::A, 'A', {.shift = true});

        EXPECT_THAT(log,
                    ElementsAre("keyDown " + target + " 65 65 shift", "keyUp " + target + " 65 65 shift"));
    }
}

TEST_F(CrossingTest, NodesRemovedWhilePressedOrHoveredGetNothingMoreAndBreakNothing) {
    // The pointer presses a, which is then released for good; a finger presses b, which is only taken
    // off the stage.
    stage->setInputMode(InputMode::touchPoint);
    hear(*stage, {MouseEvent::MOUSE_UP, MouseEvent::CLICK, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP}, log,
         {}, true);
    hear(*panel, crossingTypes, log, relatedOf<MouseEvent>);
    // A log of its own, because b stays alive in the fixture and could still be reached by mistake
    // after its removal.
    Log heardByB;
    hear(*b, crossingTypes, heardByB);
    hear(*b, touchCrossingTypes, heardByB);
    hear(*b, {TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP}, heardByB);

    input.press(onA);
    input.touchDown(1, onB);
    // Watches a without owning it, so it can tell whether the router keeps a pressed or hovered
    // node alive.
    const std::weak_ptr<Sprite> released = a;
    panel->removeChild(a);
    panel->removeChild(b);
    // The tree has already let go of a, which leaves the fixture's pointer as the owner the test
    // knows of.
    a.reset();
    // Both logs hold the press and its crossings by now; from here on they show only what follows
    // the removal.
    heardByB.clear();
    log.clear();

    input.move(onPanel);
    input.touchMove(1, onPanel);
    input.release(onPanel);
    input.touchUp(1, onPanel);

    EXPECT_TRUE(released.expired());
    EXPECT_THAT(heardByB, IsEmpty());
    // The mouseOver names no related node because the one left is gone, and the panel gets no
    // rollOver since it was entered before. Pointer and finger each send a touchEnd to the panel,
    // but the removed nodes get no tap or click.
    EXPECT_THAT(log, ElementsAre("mouseOver panel -", "touchEnd panel", "mouseUp panel", "touchEnd panel"));
}

// Taps from inside a click listener. The inner tap runs through completely before the outer one
// returns, so the router must be done with its own press state before it sends the click.
TEST_F(CrossingTest, ListenersMayFeedInputBackIn) {
    hear(*stage, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}, log, {}, true);
    // Limits this to one inner tap; without it the second tap on a would feed in another.
    bool fed = false;
    stage->addEventListener(MouseEvent::CLICK, [&](Event& event) {
        if (!fed && event.target() == a.get()) {
            fed = true;
            input.tap(onB);
        }
    });

    input.tap(onA);
    input.tap(onA);

    // The sequence for b follows the first "click a" because the logging listener was added before
    // the feeding one. The last three lines show that a plain tap still works afterwards.
    EXPECT_THAT(log, ElementsAre("mouseDown a", "mouseUp a", "click a", "mouseDown b", "mouseUp b", "click b",
                                 "mouseDown a", "mouseUp a", "click a"));
}

}  // namespace
}  // namespace display_test
