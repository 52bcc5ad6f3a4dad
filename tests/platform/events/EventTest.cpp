/*
 * Follows events through construction, dispatch, downcast and cloning. Listeners receive the event
 * by reference, so what they do to it is read afterwards from the same object or from
 * dispatchEvent()'s result. The clone test runs two dispatchers, because only a second dispatch
 * shows which state a copy leaves behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "EventsFixture.hpp"
#include "support/ErrorText.hpp"

namespace events_test {
namespace {

using test_support::errorText;

TEST(EventTest, TextFormShowsTheFieldsAndThePhaseOfTheMoment) {
    EventDispatcher dispatcher;
    Event change(Event::CHANGE);
    PointerEvent press(7);
    std::string duringDispatch;
    // The text has to be taken inside the listener: the phase reads 2 there and is back to 0 once
    // dispatchEvent() returns.
    dispatcher.addEventListener(Event::CHANGE, [&](Event& event) { duringDispatch = event.toString(); });

    dispatcher.dispatchEvent(change);

    EXPECT_EQ(duringDispatch, R"([Event type="change" bubbles=false cancelable=false eventPhase=2])");
    EXPECT_EQ(change.toString(), R"([Event type="change" bubbles=false cancelable=false eventPhase=0])");
    EXPECT_EQ(press.toString(),
              R"([PointerEvent type="press" bubbles=true cancelable=true eventPhase=0 x=7])");
}

TEST(EventTest, PreventDefaultTakesEffectOnlyOnCancelableEvents) {
    for (const bool cancelable : {true, false}) {
        SCOPED_TRACE(cancelable ? "cancelable" : "not cancelable");
        EventDispatcher dispatcher;
        dispatcher.addEventListener(Event::CLOSE, [](Event& event) { event.preventDefault(); });
        Event close(Event::CLOSE, false, cancelable);

        // The result is false when the default was prevented, so the cancelable event gives false
        // and the other true.
        EXPECT_EQ(dispatcher.dispatchEvent(close), !cancelable);
        EXPECT_EQ(close.isDefaultPrevented(), cancelable);
    }
}

TEST(EventTest, AsGivesTheSubclassOrAnErrorNamingBothTypes) {
    PointerEvent press(3);
    Event& asBase = press;
    const Event change(Event::CHANGE);

    EXPECT_EQ(&asBase.as<PointerEvent>(), &press);
    EXPECT_EQ(asBase.as<Event>().type(), PointerEvent::PRESS);
    EXPECT_EQ(errorText([&] { (void)change.as<PointerEvent>(); }),
              "event \"change\" is a platform::events::Event, not a events_test::PointerEvent");
    EXPECT_THROW((void)change.as<PointerEvent>(), std::runtime_error);
}

TEST(EventTest, CloneKeepsTheTypeAndFieldsButNotTheDispatchState) {
    EventDispatcher first;
    first.addEventListener(PointerEvent::PRESS, [](Event& event) {
        event.preventDefault();
        event.stopPropagation();
    });
    // Bubbling is switched off against the constructor's default of true, so a clone rebuilt from
    // x alone would fail below.
    PointerEvent press(11, false);
    first.dispatchEvent(press);

    const auto copy = press.clone();
    const Event& copied = *copy;

    // typeid of a reference to a polymorphic object gives its dynamic type. A sliced copy stops
    // here, before as<PointerEvent>() would throw.
    ASSERT_EQ(typeid(copied), typeid(PointerEvent));
    EXPECT_EQ(copy->as<PointerEvent>().x, 11);
    EXPECT_EQ(copy->type(), PointerEvent::PRESS);
    EXPECT_FALSE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->target(), nullptr);
    EXPECT_FALSE(copy->isDefaultPrevented());
    // Nor is the stopped propagation: the copy reaches the listeners of its own dispatch.
    EventDispatcher second;
    int calls = 0;
    second.addEventListener(PointerEvent::PRESS, [&](Event&) { ++calls; });
    EXPECT_TRUE(second.dispatchEvent(*copy));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy->target(), &second);
    EXPECT_EQ(press.target(), &first);
}

}  // namespace
}  // namespace events_test
