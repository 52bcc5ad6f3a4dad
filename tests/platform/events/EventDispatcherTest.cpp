/*
 * Tests a dispatcher on its own, without a tree of nodes: the order of its listeners, how they are
 * identified and removed, and what happens when they change things during a dispatch. Listeners
 * append a word to a log, and a test compares that log with the calls it expects. Many tests
 * dispatch twice, since a change made by a running listener may show its full effect only in the
 * next dispatch. The last tests cover events that are dispatched more than once and so have to be
 * cloned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EventsFixture.hpp"
#include "support/ErrorText.hpp"

namespace events_test {
namespace {

using test_support::errorText;
using Token = EventDispatcher::ListenerToken;

class DispatcherTest : public ::testing::Test {
protected:
    // The returned token is the way to remove such a listener later, as there is no object and
    // method to name it by.
    Token add(std::string entry, int priority = 0) {
        return dispatcher.addEventListener(Event::CHANGE, note(log, std::move(entry)), false, priority);
    }

    // The log of one dispatch of a fresh "change".
    Log fire() {
        // Clearing first keeps entries from earlier dispatches out of the result. The event is new
        // each time because one that was already dispatched would be cloned.
        log.clear();
        Event change(Event::CHANGE);
        dispatcher.dispatchEvent(change);
        return log;
    }

    EventDispatcher dispatcher;
    Log log;
};

TEST_F(DispatcherTest, LargerPrioritiesRunFirstAndEqualOnesInTheOrderOfAdding) {
    struct Case {
        std::vector<std::pair<std::string, int>> added;
        Log expected;
    };
    const std::vector<Case> cases{
        {{{"a", 0}, {"b", 5}, {"c", -1}}, {"b", "a", "c"}},
        {{{"a", 1}, {"b", 1}, {"c", 1}}, {"a", "b", "c"}},
        {{{"a", 0}, {"b", 2}, {"c", 0}, {"d", 2}, {"e", 1}}, {"b", "d", "e", "a", "c"}},
    };
    for (const auto& [added, expected] : cases) {
        // A new dispatcher for each case keeps listeners of the previous case out. In the third
        // case b and d share priority 2 and run in the order added, then e with 1, then a and c
        // with 0.
        EventDispatcher fresh;
        for (const auto& [name, priority] : added) {
            fresh.addEventListener(Event::CHANGE, note(log, name), false, priority);
        }
        log.clear();
        Event change(Event::CHANGE);
        fresh.dispatchEvent(change);
        EXPECT_EQ(log, expected);
    }
}

TEST_F(DispatcherTest, TheSamePairIsAddedOncePerCaptureFlagAndKeepsItsFirstPriority) {
    Handler first("first", log);
    Handler second("second", log);
    const Token token = dispatcher.addEventListener(Event::CHANGE, &first, &Handler::onEvent, false, 1);
    add("middle", 5);

    // Adding the same pair again returns the existing token and ignores the new priority. With 10
    // it would overtake "middle" at 5; the log expected below still has it after.
    EXPECT_EQ(dispatcher.addEventListener(Event::CHANGE, &first, &Handler::onEvent, false, 10), token);
    // The capture flag is part of the identity, so this is a separate listener with its own token.
    // It is not called at the target, which is why "first" appears once in the log.
    EXPECT_NE(dispatcher.addEventListener(Event::CHANGE, &first, &Handler::onEvent, true), token);
    dispatcher.addEventListener(Event::CHANGE, &second, &Handler::onEvent);
    // Two callables cannot be recognised as the same listener, so both are kept and both run.
    add("lambda");
    add("lambda");

    EXPECT_EQ(fire(), (Log{"middle", "first", "second", "lambda", "lambda"}));
}

TEST_F(DispatcherTest, ListenersAreRemovedByTokenOrByPairAndCaptureFlag) {
    Handler handler("handler", log);
    const Token lambda = add("lambda");
    dispatcher.addEventListener(Event::CHANGE, &handler, &Handler::onEvent);

    EXPECT_TRUE(dispatcher.removeEventListener(lambda));
    EXPECT_FALSE(dispatcher.removeEventListener(lambda));
    // Type, object, method and capture flag all have to match. A near miss returns false and
    // leaves the listener in place, as the dispatch below shows.
    EXPECT_FALSE(dispatcher.removeEventListener(Event::CHANGE, &handler, &Handler::onEvent, true));
    EXPECT_FALSE(dispatcher.removeEventListener(Event::CLOSE, &handler, &Handler::onEvent));
    EXPECT_EQ(fire(), Log{"handler"});
    EXPECT_TRUE(dispatcher.hasEventListener(Event::CHANGE));

    EXPECT_TRUE(dispatcher.removeEventListener(Event::CHANGE, &handler, &Handler::onEvent));
    EXPECT_FALSE(dispatcher.hasEventListener(Event::CHANGE));
    EXPECT_EQ(fire(), Log{});
}

TEST_F(DispatcherTest, APairIsFoundAgainThroughAnyPointerToItsObject) {
    // The handler's class is not the first base, so the two pointers differ in value.
    struct Named {
        virtual ~Named() = default;
        std::string label = "panel";
    };
    // Named comes first, so the Handler part lies at a different address from the Panel itself.
    struct Panel : Named, Handler {
        explicit Panel(Log& log) : Handler("panel", log) {}
    };
    Panel panel(log);
    Handler* asHandler = &panel;
    // If both addresses were equal the checks below would prove nothing, so the test stops here in
    // that case.
    ASSERT_NE(static_cast<void*>(asHandler), static_cast<void*>(&panel));
    const Token token = dispatcher.addEventListener(Event::CHANGE, asHandler, &Handler::onEvent);

    // Comparing the pointers as given would miss the match and add the handler twice.
    EXPECT_EQ(dispatcher.addEventListener(Event::CHANGE, &panel, &Handler::onEvent), token);
    EXPECT_TRUE(dispatcher.removeEventListener(Event::CHANGE, &panel, &Handler::onEvent));
    EXPECT_FALSE(dispatcher.hasEventListener(Event::CHANGE));
}

// An owner takes back all it added, of every type and phase, in one call, also during a dispatch
// and whichever of its bases it added them through; others' listeners stay.
TEST_F(DispatcherTest, AnOwnerRemovesEverythingItAddedInOneCall) {
    struct Named {
        virtual ~Named() = default;
    };
    struct Panel : Named, Handler {
        explicit Panel(Log& log) : Handler("panel", log) {}
        void onOther(Event&) { log.push_back("panel other"); }
    };
    Panel panel(log);
    Handler other("other", log);
    Handler* asHandler = &panel;
    // The panel is registered through two pointer types, for two event types, and with and without
    // capture. One call has to find all three.
    dispatcher.addEventListener(Event::CHANGE, asHandler, &Handler::onEvent);
    dispatcher.addEventListener(Event::CHANGE, &panel, &Panel::onOther, true);
    dispatcher.addEventListener(Event::COMPLETE, &panel, &Panel::onOther);
    dispatcher.addEventListener(Event::CHANGE, &other, &Handler::onEvent);
    // Priority 10 makes this run before the panel's listener for the same event, so the removal
    // happens while that one is still waiting for its turn.
    const auto takeBack = [&](Event&) {
        log.push_back("lambda");
        dispatcher.removeEventListeners(&panel);
    };
    dispatcher.addEventListener(Event::CHANGE, takeBack, false, 10);
    EXPECT_TRUE(dispatcher.hasEventListenersOf(asHandler));

    EXPECT_EQ(fire(), (Log{"lambda", "other"})) << "removed during the dispatch: not called by it";
    EXPECT_FALSE(dispatcher.hasEventListenersOf(&panel));
    EXPECT_FALSE(dispatcher.hasEventListener(Event::COMPLETE));
    EXPECT_FALSE(dispatcher.removeEventListeners(asHandler)) << "nothing is left to remove";
    EXPECT_TRUE(dispatcher.hasEventListenersOf(&other));
    EXPECT_TRUE(dispatcher.removeEventListeners(&other));
    EXPECT_EQ(fire(), Log{"lambda"}) << "a lambda belongs to no one";
}

TEST_F(DispatcherTest, ListenersThatCannotBeCalledAreRefused) {
    EXPECT_EQ(errorText([&] { dispatcher.addEventListener(Event::CHANGE, Listener()); }),
              "addEventListener(\"change\"): the listener is empty");
    // The cast gives the null pointer a type from which the object's class can be deduced; a bare
    // nullptr has none.
    EXPECT_EQ(errorText([&] {
                  dispatcher.addEventListener(Event::CHANGE, static_cast<Handler*>(nullptr),
                                              &Handler::onEvent);
              }),
              "addEventListener(\"change\"): the listener's object is null");
    EXPECT_THROW(dispatcher.addEventListener(Event::CHANGE, Listener()), std::invalid_argument);
    // A refused call must leave nothing registered behind.
    EXPECT_FALSE(dispatcher.hasEventListener(Event::CHANGE));
}

TEST_F(DispatcherTest, AListenerRemovedDuringADispatchIsNotCalledByIt) {
    // The tokens are known only after the listeners are added, so the lambda captures these
    // variables by reference and reads them when it runs.
    Token self = 0;
    Token later = 0;
    self = dispatcher.addEventListener(Event::CHANGE, [&](Event&) {
        log.push_back("self");
        dispatcher.removeEventListener(self);
        dispatcher.removeEventListener(later);
    });
    add("kept");
    later = add("later");

    EXPECT_EQ(fire(), (Log{"self", "kept"}));
    EXPECT_EQ(fire(), Log{"kept"});
}

TEST_F(DispatcherTest, AListenerAddedDuringADispatchWaitsForTheNextOne) {
    bool added = false;
    dispatcher.addEventListener(Event::CHANGE, [&](Event&) {
        log.push_back("adder");
        // The flag keeps the second dispatch from adding both listeners again, which would alter
        // the log of any later one.
        if (!std::exchange(added, true)) {
            add("before", 1);
            add("after", -1);
        }
    });
    add("existing");

    EXPECT_EQ(fire(), (Log{"adder", "existing"}));
    // The new listeners take their places by priority: 1 ahead of the two with 0, and -1 behind
    // them.
    EXPECT_EQ(fire(), (Log{"before", "adder", "existing", "after"}));
}

TEST_F(DispatcherTest, AListenerMayRemoveEveryListener) {
    std::vector<Token> tokens;
    // By the time this runs, the list holds all three tokens, its own first. The loop goes on
    // using its captures after that removal, so the dispatcher has to keep a running listener
    // alive until it returns.
    tokens.push_back(dispatcher.addEventListener(Event::CHANGE, [&](Event&) {
        log.push_back("clearer");
        for (const Token token : tokens) {
            dispatcher.removeEventListener(token);
        }
    }));
    tokens.push_back(add("second"));
    tokens.push_back(add("third"));

    EXPECT_EQ(fire(), Log{"clearer"});
    EXPECT_FALSE(dispatcher.hasEventListener(Event::CHANGE));
}

TEST_F(DispatcherTest, AListenerMayReleaseTheDispatcherItRunsOn) {
    auto owned = std::make_unique<EventDispatcher>();
    Handler handler("handler", log);
    // The dispatcher is destroyed inside its own dispatchEvent call, so the rest of that call must
    // not depend on its members.
    owned->addEventListener(Event::CHANGE, [&](Event&) {
        log.push_back("releaser");
        owned.reset();
    });
    owned->addEventListener(Event::CHANGE, &handler, &Handler::onEvent);
    owned->addEventListener(Event::CHANGE, note(log, "lambda"));
    Event change(Event::CHANGE);

    // The result is still true, as no listener prevented the default action.
    EXPECT_TRUE(owned->dispatchEvent(change));

    EXPECT_EQ(owned, nullptr);
    // Its other listeners went with it.
    EXPECT_EQ(log, Log{"releaser"});
    // The event outlives the dispatcher here, so a current target left in place would point to
    // freed memory.
    EXPECT_EQ(change.currentTarget(), nullptr);
}

TEST_F(DispatcherTest, AnExceptionFromAListenerReachesTheCallerAndLeavesTheDispatcherUsable) {
    const Token thrower =
        dispatcher.addEventListener(Event::CHANGE, [](Event&) { throw std::runtime_error("no change"); });
    add("after");
    Event change(Event::CHANGE);

    // The exception ends the dispatch before "after" has its turn, so the log stays empty. The
    // event's phase and current target must be reset on this way out too.
    EXPECT_EQ(errorText([&] { dispatcher.dispatchEvent(change); }), "no change");

    EXPECT_EQ(log, Log{});
    EXPECT_EQ(change.eventPhase(), Event::Phase::none);
    EXPECT_EQ(change.currentTarget(), nullptr);
    EXPECT_TRUE(dispatcher.removeEventListener(thrower));
    add("added");
    EXPECT_EQ(fire(), (Log{"after", "added"}));
}

TEST_F(DispatcherTest, AnEventAlreadyDispatchedIsClonedForTheNextDispatch) {
    EventDispatcher other;
    PointerEvent press(4);
    int calls = 0;
    other.addEventListener(PointerEvent::PRESS, [&](Event& event) {
        ++calls;
        EXPECT_NE(&event, &press);
        EXPECT_EQ(event.target(), &other);
        EXPECT_EQ(event.as<PointerEvent>().x, 4);
        event.preventDefault();
    });
    // This first dispatch gives the event its target, so the next dispatcher has to work on a
    // clone.
    dispatcher.dispatchEvent(press);

    // The false result comes from the clone, whose default the listener prevented. The original
    // keeps its first target and is not marked as prevented.
    EXPECT_FALSE(other.dispatchEvent(press));

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(press.target(), &dispatcher);
    EXPECT_FALSE(press.isDefaultPrevented());
}

TEST_F(DispatcherTest, DispatchingTheSameEventFromItsListenerLeavesTheOuterDispatchAlone) {
    EventDispatcher other;
    other.addEventListener(Event::CHANGE, [&](Event& event) {
        EXPECT_EQ(event.currentTarget(), &other);
        log.push_back("inner");
    });
    // The event is passed on while its own dispatch is still running. Without a clone, the inner
    // dispatch would overwrite the target and phase that the next listener checks.
    dispatcher.addEventListener(Event::CHANGE, [&](Event& event) { other.dispatchEvent(event); });
    dispatcher.addEventListener(Event::CHANGE, [&](Event& event) {
        EXPECT_EQ(event.target(), &dispatcher);
        EXPECT_EQ(event.currentTarget(), &dispatcher);
        EXPECT_EQ(event.eventPhase(), Event::Phase::atTarget);
        log.push_back("outer");
    });

    EXPECT_EQ(fire(), (Log{"inner", "outer"}));
}

TEST_F(DispatcherTest, AnEventWhoseCloneLosesItsTypeIsNotDispatchedAgain) {
    ForgetfulEvent event;
    add("listener");
    // The first dispatch needs no clone and succeeds. The second does need one, and a copy of
    // another class would break listeners that cast the event, so it is refused before any
    // listener runs.
    dispatcher.dispatchEvent(event);
    log.clear();

    EXPECT_EQ(errorText([&] { dispatcher.dispatchEvent(event); }),
              "events_test::ForgetfulEvent cannot be dispatched again: its clone() makes a "
              "platform::events::Event");
    EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace events_test
