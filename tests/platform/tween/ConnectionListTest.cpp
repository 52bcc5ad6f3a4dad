/*
 * Checks that a ConnectionList ends the connections it holds, whether it is cleared or destroyed
 * with its owner. One table connects the same counting Listener to an event dispatcher, a clock
 * and a tween engine, and a single call to fire sets off whichever of them is connected. The
 * remaining tests cover a list that outlives its sources, one destroyed in the middle of a
 * dispatch, the order of ending, and the dropping of finished calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/lang/Connection.hpp"

namespace tween_test {
namespace {

using platform::events::Event;
using platform::events::EventDispatcher;
using platform::lang::Connection;
using platform::lang::ConnectionList;

constexpr const char* PING = "ping";

// Something that listens on every kind of source and counts what reaches it.
struct Listener {
    // Declared before `connections` and so destroyed after it: the connections end while the
    // counter their callbacks write to still exists.
    int calls = 0;
    void onEvent(Event&) { ++calls; }
    ConnectionList connections;
};

// References to the fixture's own objects, passed in because the table is built by a static
// function that has no fixture to capture.
struct Sources {
    platform::time::Clock& clock;
    platform::tween::TweenEngine& engine;
    EventDispatcher& dispatcher;
};

// One row of the table: the name labels a failure, and `connect` hooks the listener up and stores
// the connection in its list.
struct Source {
    const char* name;
    std::function<void(Sources&, Listener&)> connect;
};

class ConnectionListTest : public TweenFixture {
protected:
    // Dispatches one event, then moves the clock on by 0.1 s. The clock counts in milliseconds and
    // advanceTo takes seconds, hence the division. At 100 fps that is ten frames, enough to pass
    // the delays of 20 and 0.02 used in the table.
    void fire(EventDispatcher& dispatcher) {
        Event event(PING);
        dispatcher.dispatchEvent(event);
        advanceTo(clock.preciseNow() / 1000 + 0.1);
    }

    static std::vector<Source> sources() {
        return {
            {"lambda listener",
             [](Sources& f, Listener& l) {
                 l.connections.add(f.dispatcher.connect(PING, [&l](Event&) { ++l.calls; }));
             }},
            {"member listener",
             [](Sources& f, Listener& l) {
                 l.connections.add(f.dispatcher.connect(PING, &l, &Listener::onEvent));
             }},
            {"frame listener",
             [](Sources& f, Listener& l) { l.connections.add(f.clock.connectFrame([&l] { ++l.calls; })); }},
            {"delayed clock call",
             [](Sources& f, Listener& l) {
                 l.connections.add(f.clock.connectLater(20, [&l] { ++l.calls; }));
             }},
            {"delayed tween call",
             [](Sources& f, Listener& l) {
                 l.connections.add(
                     platform::tween::connectionOf(f.engine.delayedCall(0.02, [&l] { ++l.calls; })));
             }},
        };
    }

    EventDispatcher dispatcher;
};

TEST_F(ConnectionListTest, EverySourceReachesItsListenerUntilTheListEnds) {
    Sources env{clock, engine, dispatcher};
    for (const Source& source : sources()) {
        SCOPED_TRACE(source.name);
        // Goes out of scope with each round, so its connection does not carry over to the next
        // source.
        Listener kept;
        source.connect(env, kept);
        fire(dispatcher);
        // Not an exact count: the frame listener hears several frames in one fire, the others a
        // single call.
        EXPECT_GE(kept.calls, 1);

        auto gone = std::make_unique<Listener>();
        source.connect(env, *gone);
        const int* calls = &gone->calls;
        // The delayed calls are still pending here, so clearing has to cancel them as well as
        // remove the listeners.
        gone->connections.clear();
        fire(dispatcher);
        EXPECT_EQ(*calls, 0);
        // The owner going ends what it still held; ASan sees a callback into the freed owner.
        source.connect(env, *gone);
        gone.reset();
        fire(dispatcher);
    }
}

TEST_F(ConnectionListTest, EndingAfterTheSourceIsGoneDoesNothing) {
    Listener owner;
    {
        platform::time::Clock shortClock;
        auto shortDispatcher = std::make_unique<EventDispatcher>();
        owner.connections.add(shortDispatcher->connect(PING, [&owner](Event&) { ++owner.calls; }));
        owner.connections.add(shortClock.connectFrame([&owner] { ++owner.calls; }));
        owner.connections.add(shortClock.connectLater(5, [&owner] { ++owner.calls; }));
    }
    // The dispatcher and the clock were destroyed at the end of the block, yet the list still
    // holds three connections to them. Ending these must not touch the dead sources.
    owner.connections.clear();
    EXPECT_TRUE(owner.connections.empty());
    EXPECT_EQ(owner.calls, 0);
}

TEST_F(ConnectionListTest, AListenerMayEndItsOwnListDuringTheDispatch) {
    auto owner = std::make_unique<Listener>();
    int later = 0;
    // The lambda refers to the local unique_ptr, which survives, and not to the Listener.
    // Resetting it destroys the list that holds the connection of the very callback that is
    // running.
    owner->connections.add(dispatcher.connect(
        PING, [&owner](Event&) { owner.reset(); }, false, 1));
    owner->connections.add(dispatcher.connect(
        PING, [&later](Event&) { ++later; }, false, 0));
    Event event(PING);
    dispatcher.dispatchEvent(event);
    EXPECT_EQ(owner, nullptr);
    // Removed during the dispatch, so not called, as a removal by token would be.
    EXPECT_EQ(later, 0);
    // Both connections were in the destroyed list, so the dispatcher has no listener left for this
    // event.
    EXPECT_FALSE(dispatcher.hasEventListener(PING));
}

TEST_F(ConnectionListTest, EndsNewestFirstAndOnlyOnce) {
    std::vector<std::string> order;
    ConnectionList list;
    list.add(Connection([&order] { order.push_back("first"); }));
    list.add(Connection([&order] { order.push_back("second"); }));
    list.clear();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));

    Connection moved([&order] { order.push_back("moved"); });
    Connection target = std::move(moved);
    // The move handed the callback to `target`, so ending the emptied connection adds nothing and
    // the order stays at two entries.
    moved.end();
    EXPECT_EQ(order.size(), 2U);
    // Assigning over a live connection ends it first, which is what appends "moved".
    target = Connection();
    EXPECT_EQ(order.back(), "moved");
}

TEST_F(ConnectionListTest, FinishedCallsAreDroppedButListenersStay) {
    ConnectionList list;
    int calls = 0;
    list.add(dispatcher.connect(PING, [&calls](Event&) { ++calls; }));
    for (int i = 0; i < 1000; ++i) {
        list.add(clock.connectLater(0, [&calls] { ++calls; }));
        list.add(platform::tween::connectionOf(engine.delayedCall(0, [&calls] { ++calls; })));
        // 20 ms is two frames, time for both zero-delay calls to finish before the next round adds
        // more.
        advanceTo(clock.preciseNow() / 1000 + 0.02);
    }
    // 2001 connections were added in all. The bound does not ask for an exact size, only that
    // finished calls do not pile up.
    EXPECT_LT(list.size(), 64U);
    const int before = calls;
    Event event(PING);
    dispatcher.dispatchEvent(event);
    // The listener was added before all the delayed calls, so it has been through each removal of
    // finished ones and must still be connected, once.
    EXPECT_EQ(calls, before + 1);
}

}  // namespace
}  // namespace tween_test
