/*
 * Checks how a SimpleButton turns pointer events into its up, over and down states, and which of
 * its nodes then serve for display, bounds and hit testing. Steps describe events, and `send`
 * dispatches them directly to the button, so the state tests do not depend on where a pointer is.
 * The hit tests go through the stage instead and use the button's position and its separate hit
 * state. The fixture's four boxes differ in size, so a bounds check reveals which state is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "DisplayTreeFixture.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/TouchEvent.hpp"

namespace display_test {
namespace {

// One pointer event as the input layer sends it; touch types make a TouchEvent.
struct Step {
    // A view that does not own its text, so it must refer to something that outlives the step,
    // such as the event type constants.
    std::string_view type;
    // Tells a pointer that moves with the button held from one that moves freely, which decides
    // whether an earlier press still counts.
    bool buttonDown = false;
};

void send(SimpleButton& button, const Step& step) {
    // Touch types are recognised by their prefix. `buttonDown` is not passed on for them, as a
    // touch needs no button to count as a press.
    if (step.type.starts_with("touch")) {
        TouchEvent event(step.type);
        button.dispatchEvent(event);
        return;
    }
    MouseEvent event(step.type);
    event.buttonDown = step.buttonDown;
    button.dispatchEvent(event);
}

void sendAll(SimpleButton& button, const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        send(button, step);
    }
}

// The "held" variants differ from the plain ones in the button flag alone.
const Step rollOver{MouseEvent::ROLL_OVER};
const Step rollOverHeld{MouseEvent::ROLL_OVER, true};
const Step rollOut{MouseEvent::ROLL_OUT};
const Step rollOutHeld{MouseEvent::ROLL_OUT, true};
const Step press{MouseEvent::MOUSE_DOWN, true};
const Step release{MouseEvent::MOUSE_UP};
const Step touchOver{TouchEvent::TOUCH_ROLL_OVER};
const Step touchOut{TouchEvent::TOUCH_ROLL_OUT};
const Step touchBegin{TouchEvent::TOUCH_BEGIN};
const Step touchEnd{TouchEvent::TOUCH_END};

struct Sequence {
    std::string what;
    std::vector<Step> steps;
    ButtonState expected;
};

// A button on the stage at (100, 50) whose hit area (10, 10, 50 x 20) lies inside its up state.
class SimpleButtonTest : public StageFixture, public testing::Test {
protected:
    SimpleButtonTest() {
        button->setName("button");
        button->setX(100);
        button->setY(50);
        stage->addChild(button);
    }

    // The four states must be declared before `button`, whose initializer passes them to `create`.
    std::shared_ptr<Shape> up = box("up", 0, 0, 100, 40);
    std::shared_ptr<Shape> over = box("over", 0, 0, 110, 44);
    std::shared_ptr<Shape> down = box("down", 2, 2, 96, 36);
    std::shared_ptr<Shape> hit = box("hit", 10, 10, 50, 20);
    std::shared_ptr<SimpleButton> button = SimpleButton::create(up, over, down, hit);
};

TEST_F(SimpleButtonTest, ShowsTheStateThePointerEventsLeaveItIn) {
    // A press survives being dragged off as long as the button stays held. A roll over or roll out
    // without the button means it was let go elsewhere and ends the press, so a later held roll
    // over gives over, not down. A tap ends in over because no touch roll out follows it.
    const std::vector<Sequence> cases{
        {"nothing yet", {}, ButtonState::up},
        {"hovered", {rollOver}, ButtonState::over},
        {"hovered and left", {rollOver, rollOut}, ButtonState::up},
        {"pressed", {rollOver, press}, ButtonState::down},
        {"pressed without a roll over first", {press}, ButtonState::down},
        {"clicked", {rollOver, press, release}, ButtonState::over},
        {"pressed and dragged off", {rollOver, press, rollOutHeld}, ButtonState::up},
        {"dragged off and back while held", {press, rollOutHeld, rollOverHeld}, ButtonState::down},
        {"let go elsewhere, then hovered", {press, rollOutHeld, rollOver}, ButtonState::over},
        {"let go elsewhere, then left", {press, rollOut, rollOverHeld}, ButtonState::over},
        {"held down from elsewhere", {rollOverHeld}, ButtonState::over},
        {"touched", {touchOver, touchBegin}, ButtonState::down},
        {"tapped", {touchBegin, touchEnd}, ButtonState::over},
        {"finger slid off", {touchBegin, touchOut}, ButtonState::up},
        {"finger slid off and back", {touchBegin, touchOut, touchOver}, ButtonState::down},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new button for each case, so no hover or press carries over from the one before.
        const auto fresh = SimpleButton::create(up, over, down, hit);
        sendAll(*fresh, c.steps);
        EXPECT_EQ(fresh->currentState(), c.expected);
    }
}

TEST_F(SimpleButtonTest, ShownStateIsTheNodeOfTheCurrentState) {
    EXPECT_EQ(button->shownState(), up);
    send(*button, rollOver);
    EXPECT_EQ(button->shownState(), over);
    send(*button, press);
    EXPECT_EQ(button->shownState(), down);

    // Removing the node of the current state leaves the state itself unchanged; the button is
    // still down but has nothing to show.
    button->setDownState(nullptr);
    EXPECT_EQ(button->currentState(), ButtonState::down);
    EXPECT_EQ(button->shownState(), nullptr);
}

TEST_F(SimpleButtonTest, AsAMenuItTakesAPressThatBeganElsewhere) {
    button->setTrackAsMenu(true);
    // The same single event leaves an ordinary button in the over state.
    send(*button, rollOverHeld);
    EXPECT_EQ(button->currentState(), ButtonState::down);
    send(*button, release);
    EXPECT_EQ(button->currentState(), ButtonState::over);
}

TEST_F(SimpleButtonTest, ADisabledButtonStaysUpAndTakesNoPress) {
    button->setEnabled(false);
    // The roll over is still tracked while disabled, which is why enabling the button below gives
    // over at once.
    sendAll(*button, {rollOver, press});
    EXPECT_EQ(button->currentState(), ButtonState::up);
    EXPECT_EQ(button->shownState(), up);

    // Enabled under the pointer it shows over: the press it was given does not count.
    button->setEnabled(true);
    EXPECT_EQ(button->currentState(), ButtonState::over);

    send(*button, press);
    // Disabling drops a press in progress, so the button comes back as over although no release
    // was sent.
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->currentState(), ButtonState::over);
}

TEST_F(SimpleButtonTest, ThePointerHitsTheHitStateAlone) {
    button->setScaleX(2);  // the hit area spans 120..220 across and 60..80 down on the stage
    EXPECT_EQ(stage->topmostTargetAt({125, 65}), button);
    EXPECT_EQ(stage->topmostTargetAt({215, 79}), button);
    EXPECT_EQ(stage->topmostTargetAt({105, 55}), stage);  // on the up state only
    // Still on the up state, which reaches to x = 300 at this scale, but just past the right edge
    // of the hit area at 220.
    EXPECT_EQ(stage->topmostTargetAt({225, 65}), stage);
    EXPECT_TRUE(button->hitTestPoint(125, 65, true));
    EXPECT_FALSE(button->hitTestPoint(105, 55, true));

    // Never shown, the hit state need not be visible; moving it moves the area.
    hit->setVisible(false);
    // The area now starts at 50 + 20 + 10 = 80 and ends at 100, so y = 85 hits and y = 65 no
    // longer does.
    hit->setY(20);
    EXPECT_EQ(stage->topmostTargetAt({125, 85}), button);
    EXPECT_EQ(stage->topmostTargetAt({125, 65}), stage);

    // Without a hit state the button can't be hit at all; the shown state does not stand in for
    // it.
    button->setHitTestState(nullptr);
    EXPECT_EQ(stage->topmostTargetAt({125, 85}), stage);
}

TEST_F(SimpleButtonTest, BoundsAreThoseOfTheShownState) {
    EXPECT_EQ(button->getBounds(stage.get()), (Rectangle{100, 50, 100, 40}));
    send(*button, rollOver);
    EXPECT_EQ(button->getBounds(stage.get()), (Rectangle{100, 50, 110, 44}));
    EXPECT_EQ(button->width(), 110);

    // A state's own transform places it in the button.
    down->setX(3);
    down->setScaleY(2);
    send(*button, press);
    EXPECT_EQ(button->getBounds(stage.get()), (Rectangle{105, 54, 96, 72}));
    EXPECT_EQ(button->getBounds(button.get()), (Rectangle{5, 4, 96, 72}));
}

TEST_F(SimpleButtonTest, AStateWithNothingToShowAddsNothingToItsContainer) {
    const auto holder = sprite("holder");
    holder->addChild(box("beside", 300, 0, 10, 10));
    // The button sits at (100, 50) in the holder. If its missing state counted as an empty
    // rectangle there, the bounds would stretch left from 300 to 100.
    holder->addChild(button);
    button->setOverState(nullptr);
    send(*button, rollOver);
    EXPECT_EQ(holder->getBounds(holder.get()), (Rectangle{300, 0, 10, 10}));

    button->setOverState(sprite("empty"));
    EXPECT_EQ(holder->getBounds(holder.get()), (Rectangle{300, 0, 10, 10}));
}

TEST_F(SimpleButtonTest, AStateLeavesItsContainerAndCannotHoldTheButton) {
    const auto art = sprite("art");
    const auto label = art->addChild(sprite("label"));
    // The node is taken out of `art` but gets no new parent: a state belongs to the button without
    // being its child in the tree.
    button->setUpState(label);
    EXPECT_EQ(label->parent(), nullptr);
    EXPECT_EQ(art->numChildren(), 0);
    EXPECT_EQ(button->upState(), label);

    // The button itself and the stage that contains it would both make the tree contain itself.
    // The refusal leaves the earlier states in place.
    EXPECT_THROW(button->setOverState(button), std::invalid_argument);
    EXPECT_THROW(button->setDownState(stage), std::invalid_argument);
    EXPECT_EQ(button->overState(), over);
    EXPECT_EQ(button->downState(), down);
}

}  // namespace
}  // namespace display_test
