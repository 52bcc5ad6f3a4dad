/*
 * Checks mouse, touch, keyboard and gesture events as plain values, with no stage or router
 * involved. The first test builds an event with chosen fields, clones it and compares both against
 * one full line of expected text, then destroys the related object to see that neither event owned
 * it. The second builds an event from each listed type constant alone and checks the type text and
 * the flags that follow from it, then the phase names. The expected texts are literals, so a
 * changed constant or a reordered field fails here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/display/Keyboard.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TransformGestureEvent.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace {

using platform::display::Keyboard;
using platform::display::KeyboardEvent;
using platform::display::MouseEvent;
using platform::display::TouchEvent;
using platform::display::TransformGestureEvent;
using platform::events::Event;
using platform::events::EventDispatcher;
using Phase = TransformGestureEvent::GesturePhase;

// Reads the weak relatedObject of mouse and touch events. Keyboard and gesture events give null,
// and so does a relatedObject that is unset or expired, so for those the comparison of an event
// with its clone is null against null.
std::shared_ptr<EventDispatcher> relatedObjectOf(const Event& event) {
    if (const auto* mouse = dynamic_cast<const MouseEvent*>(&event)) {
        return mouse->relatedObject.lock();
    }
    if (const auto* touch = dynamic_cast<const TouchEvent*>(&event)) {
        return touch->relatedObject.lock();
    }
    return nullptr;
}

struct EventCase {
    // The factory takes the related object from the test loop, so the table owns none and the loop
    // can count and drop the single owner.
    std::function<std::unique_ptr<Event>(const std::shared_ptr<EventDispatcher>& related)> make;
    std::string text;
};

TEST(InputEventsTest, CloneKeepsEveryFieldAndTheTextShowsThem) {
    const std::vector<EventCase> cases{
        {[](const auto& related) {
             // Built from the type alone, so bubbles=true in the text is the default of this type.
             auto event = std::make_unique<MouseEvent>(MouseEvent::MOUSE_OUT);
             event->localX = 1.5;
             event->localY = 2;
             event->stageX = -3;
             event->stageY = 4.25;
             event->buttonDown = true;
             event->relatedObject = related;
             // shiftKey stays false between two true flags, so a clone or text that mixes up the
             // modifiers would show.
             event->ctrlKey = event->altKey = true;
             return event;
         },
         R"([MouseEvent type="mouseOut" bubbles=true cancelable=false eventPhase=0 localX=1.5 localY=2)"
         R"( stageX=-3 stageY=4.25 buttonDown=true relatedObject=platform::events::EventDispatcher)"
         R"( ctrlKey=true shiftKey=false altKey=true])"},
        {[](const auto&) {
             // Both flags are the reverse of a click's defaults, so a clone that rebuilt them from
             // the type would print bubbles=true cancelable=false and fail.
             auto event = std::make_unique<MouseEvent>(MouseEvent::CLICK, false, true);
             event->shiftKey = true;
             return event;
         },
         R"([MouseEvent type="click" bubbles=false cancelable=true eventPhase=0 localX=0 localY=0 stageX=0)"
         R"( stageY=0 buttonDown=false relatedObject=null ctrlKey=false shiftKey=true altKey=false])"},
        {[](const auto& related) {
             auto event = std::make_unique<TouchEvent>(TouchEvent::TOUCH_ROLL_OVER);
             event->touchPointID = 3;
             event->isPrimaryTouchPoint = true;
             event->localX = 10;
             event->localY = 20;
             event->stageX = 110;
             event->stageY = 220.5;
             event->pressure = 0.25;
             event->relatedObject = related;
             return event;
         },
         R"([TouchEvent type="touchRollOver" bubbles=false cancelable=false eventPhase=0 touchPointID=3)"
         R"( isPrimaryTouchPoint=true localX=10 localY=20 stageX=110 stageY=220.5 pressure=0.25)"
         R"( relatedObject=platform::events::EventDispatcher])"},
        {[](const auto&) {
             auto event = std::make_unique<KeyboardEvent>(KeyboardEvent::KEY_DOWN);
             event->keyCode = Keyboard::BACK;
             // Larger than one byte, so a narrowed code would change the text: 0x20AC is 8192 +
             // 172 = 8364.
             event->charCode = 0x20AC;
             event->keyLocation = KeyboardEvent::KeyLocation::dPad;
             event->shiftKey = true;
             return event;
         },
         R"([KeyboardEvent type="keyDown" bubbles=true cancelable=false eventPhase=0 keyCode=16777238)"
         R"( charCode=8364 keyLocation=4 ctrlKey=false shiftKey=true altKey=false])"},
        {[](const auto&) {
             auto event = std::make_unique<TransformGestureEvent>(TransformGestureEvent::GESTURE_ZOOM);
             // The numbers set below all differ, so two swapped members cannot print the same
             // text.
             event->phase = Phase::update;
             event->localX = 5;
             event->localY = 6;
             event->stageX = 7;
             event->stageY = 8;
             event->scaleX = 1.5;
             event->scaleY = 0.5;
             event->rotation = -90;
             event->offsetX = 12;
             event->offsetY = -4;
             return event;
         },
         R"([TransformGestureEvent type="gestureZoom" bubbles=true cancelable=false eventPhase=0)"
         R"( phase="update" localX=5 localY=6 stageX=7 stageY=8 scaleX=1.5 scaleY=0.5 rotation=-90)"
         R"( offsetX=12 offsetY=-4])"},
        {[](const auto&) {
             auto event = std::make_unique<TransformGestureEvent>(TransformGestureEvent::GESTURE_SWIPE);
             // With one field set, the text shows the defaults of the rest: the phase is all, and
             // the scales are 1, not 0.
             event->offsetX = -1;
             return event;
         },
         R"([TransformGestureEvent type="gestureSwipe" bubbles=true cancelable=false eventPhase=0)"
         R"( phase="all" localX=0 localY=0 stageX=0 stageY=0 scaleX=1 scaleY=1 rotation=0 offsetX=-1)"
         R"( offsetY=0])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case, because the end of the loop body destroys it.
        auto related = std::make_shared<EventDispatcher>();
        const auto event = c.make(related);
        const auto copy = event->clone();
        // typeid gives the dynamic class only for a polymorphic object, so both pointers are
        // dereferenced first. Applied to copy and event themselves it would compare pointer types
        // and miss a clone cut down to a base class.
        const auto& copied = *copy;
        const auto& original = *event;

        // A failure here ends the whole test, later cases included.
        ASSERT_EQ(typeid(copied), typeid(original));
        EXPECT_EQ(event->toString(), c.text);
        EXPECT_EQ(copy->toString(), c.text);
        // The copy names the same related object, and neither event keeps it alive.
        EXPECT_EQ(relatedObjectOf(*copy), relatedObjectOf(*event));
        // The pointers locked by relatedObjectOf are gone once the comparison above ends, which
        // leaves the local owner. A strong reference in either event would raise the count to 2 or
        // more.
        EXPECT_EQ(related.use_count(), 1);
        // Destroys the dispatcher while both events still exist, so their weak references expire.
        related.reset();
        // The text must no longer name the class of the dead object. Cases that never set
        // relatedObject pass this trivially.
        EXPECT_EQ(copy->toString().find("relatedObject=platform"), std::string::npos);
    }
}

// Move-only through its unique_ptr, so the table below is filled with push_back; a braced vector
// initializer would have to copy its elements.
struct TypeCase {
    std::unique_ptr<Event> event;
    std::string_view text;
    bool bubbles;
};

// Hands the constructor nothing but the type, so bubbles() and cancelable() report that type's
// defaults. The expected text is passed separately, since taking it from the constant would
// compare the constant with itself.
template <class E>
TypeCase typeCase(std::string_view type, std::string_view text, bool bubbles) {
    return {std::make_unique<E>(type), text, bubbles};
}

TEST(InputEventsTest, TypesHaveTheirTextsAndAllButRollOversAndRollOutsBubble) {
    std::vector<TypeCase> cases;
    cases.push_back(typeCase<MouseEvent>(MouseEvent::MOUSE_DOWN, "mouseDown", true));
    cases.push_back(typeCase<MouseEvent>(MouseEvent::MOUSE_UP, "mouseUp", true));
    cases.push_back(typeCase<MouseEvent>(MouseEvent::CLICK, "click", true));
    cases.push_back(typeCase<MouseEvent>(MouseEvent::MOUSE_MOVE, "mouseMove", true));
    // Nodes entered or left get roll events of their own, so these do not bubble to ancestors as
    // mouseOver and mouseOut do.
    cases.push_back(typeCase<MouseEvent>(MouseEvent::ROLL_OVER, "rollOver", false));
    cases.push_back(typeCase<MouseEvent>(MouseEvent::ROLL_OUT, "rollOut", false));
    cases.push_back(typeCase<MouseEvent>(MouseEvent::MOUSE_OVER, "mouseOver", true));
    cases.push_back(typeCase<MouseEvent>(MouseEvent::MOUSE_OUT, "mouseOut", true));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_BEGIN, "touchBegin", true));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_MOVE, "touchMove", true));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_END, "touchEnd", true));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_TAP, "touchTap", true));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_ROLL_OUT, "touchRollOut", false));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_ROLL_OVER, "touchRollOver", false));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_OVER, "touchOver", true));
    cases.push_back(typeCase<TouchEvent>(TouchEvent::TOUCH_OUT, "touchOut", true));
    cases.push_back(typeCase<KeyboardEvent>(KeyboardEvent::KEY_DOWN, "keyDown", true));
    cases.push_back(typeCase<KeyboardEvent>(KeyboardEvent::KEY_UP, "keyUp", true));
    cases.push_back(
        typeCase<TransformGestureEvent>(TransformGestureEvent::GESTURE_ZOOM, "gestureZoom", true));
    cases.push_back(typeCase<TransformGestureEvent>(TransformGestureEvent::GESTURE_PAN, "gesturePan", true));
    cases.push_back(
        typeCase<TransformGestureEvent>(TransformGestureEvent::GESTURE_ROTATE, "gestureRotate", true));
    cases.push_back(
        typeCase<TransformGestureEvent>(TransformGestureEvent::GESTURE_SWIPE, "gestureSwipe", true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.event->type(), c.text);
        EXPECT_EQ(c.event->bubbles(), c.bubbles);
        // None of the listed types is cancelable by default; the click in the first test is
        // because its constructor is told so.
        EXPECT_FALSE(c.event->cancelable());
    }

    const std::vector<std::pair<Phase, std::string_view>> phases{
        {Phase::begin, "begin"}, {Phase::update, "update"}, {Phase::end, "end"}, {Phase::all, "all"}};
    for (const auto& [phase, text] : phases) {
        EXPECT_EQ(TransformGestureEvent::phaseText(phase), text);
    }
}

}  // namespace
