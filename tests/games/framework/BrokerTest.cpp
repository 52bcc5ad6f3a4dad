/*
 * Exercises the path of a publication: a publisher registers its services with the one Broker,
 * subscribers attach to a pair of publisher and service names, and syndicate() hands them a
 * TransportLayer record in order of priority. Recorders append their own name to the shared log
 * before they run their `then` hook, so the log shows who was called and in what order. The tests
 * also cover changes made while a delivery runs, disposal from inside one, and the texts of
 * refusals. Broker state is process-wide, which is why the fixture disposes it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "BrokerFixture.hpp"
#include "support/ErrorText.hpp"

namespace broker_test {
namespace {

using test_support::errorText;

TEST_F(BrokerTest, RegistrationDefinesServicesOnceAndMakesTheirBridges) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"READY", "DONE"});

    // Registration itself calls defineServices(), so the test must not call it again.
    EXPECT_EQ(publisher->defined, 1);
    EXPECT_TRUE(Diplomat::isPublisher("AGENT_TEST"));
    EXPECT_EQ(Diplomat::publisherByName("AGENT_TEST"), publisher);
    EXPECT_EQ(Broker::instance().publisherID("AGENT_TEST"), publisher->internalID());
    EXPECT_EQ(publisher->registeredServices(), 2);
    // Services without subscribers have bridges, hence count as problems.
    EXPECT_FALSE(Diplomat::integrityCheck());
}

// The broker has to list a publisher before it calls defineServices(); otherwise both the lookup
// and the publication made from inside would be refused as coming from an unregistered publisher.
TEST_F(BrokerTest, APublisherMayPublishAndBeLookedUpFromInsideDefineServices) {
    PublicationRecorder early("early", log);
    early.follow("AGENT_TEST", "READY");
    auto publisher = std::make_shared<StandInPublisher>("AGENT_TEST", std::vector<std::string>{"READY"});
    // Set before registration because registerPublisher() is what triggers it;
    // StandInPublisher::registered() would return too late for that. READY must already be defined
    // when the hook runs, as publishing an unknown service throws.
    publisher->onDefine = [&](StandInPublisher& self) {
        EXPECT_TRUE(Diplomat::isPublisher("AGENT_TEST"));
        Diplomat::syndicate(self, "READY");
    };

    Broker::instance().registerPublisher(publisher);

    EXPECT_EQ(log, std::vector<std::string>{"early"});
}

// A subscription is kept under the two names alone, so it needs no publisher yet. One whose
// publisher does not turn up stays silent and raises no error.
TEST_F(BrokerTest, SubscriptionBeforeThePublisherExistsWorksOnceItIsRegistered) {
    PublicationRecorder waiting("waiting", log);
    waiting.follow("AGENT_LATE", "READY");
    PublicationRecorder never("never", log);
    never.follow("AGENT_NEVER", "READY");

    auto publisher = StandInPublisher::registered("AGENT_LATE", {"READY"});
    Diplomat::syndicate(*publisher, "READY");

    EXPECT_EQ(log, std::vector<std::string>{"waiting"});
}

TEST_F(BrokerTest, SubscribersAreCalledLargestPriorityFirstWhateverTheOrderOfSubscription) {
    const std::array<std::array<int, 3>, 3> orders{{{0, 500, 10000}, {10000, 0, 500}, {500, 10000, 0}}};
    for (const auto& order : orders) {
        // Each round needs an empty broker: a second AGENT_TEST would be refused as a duplicate,
        // and the subscriptions of the round before would still be there.
        Broker::instance().dispose();
        log.clear();
        auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
        // Held by pointer so that a recorder keeps its address while the vector grows.
        std::vector<std::unique_ptr<PublicationRecorder>> listeners;
        for (int priority : order) {
            listeners.push_back(std::make_unique<PublicationRecorder>(std::to_string(priority), log));
            listeners.back()->follow("AGENT_TEST", "GO", priority);
        }
        Diplomat::syndicate(*publisher, "GO");
        EXPECT_EQ(log, (std::vector<std::string>{"10000", "500", "0"}));
    }
}

// b comes first with 50000; a and c tie at 900 and keep the order in which they subscribed, giving
// b, a, c.
TEST_F(BrokerTest, EqualPrioritiesKeepTheOrderOfSubscription) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log), b("b", log), c("c", log);
    a.follow("AGENT_TEST", "GO", 900);
    b.follow("AGENT_TEST", "GO", 50000);
    c.follow("AGENT_TEST", "GO", 900);

    Diplomat::syndicate(*publisher, "GO");

    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(BrokerTest, EverySubscriberGetsTheSameStampedRecord) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log), b("b", log);
    a.follow("AGENT_TEST", "GO");
    b.follow("AGENT_TEST", "GO");

    Diplomat::syndicate(*publisher, "GO");
    ASSERT_NE(a.last, nullptr);
    // Only the addresses are compared: both subscribers saw one record, made for this publication
    // because the caller passed none.
    EXPECT_EQ(a.last, b.last);

    TransportLayer record(std::string("payload"));
    Diplomat::syndicate(*publisher, "GO", &record);
    // A record passed by the caller is delivered itself, not as a copy, so the stamp of publisher
    // and service can be read from it afterwards.
    EXPECT_EQ(a.last, &record);
    EXPECT_EQ(b.last, &record);
    EXPECT_EQ(record.publisher(), "AGENT_TEST");
    EXPECT_EQ(record.service(), "GO");
    EXPECT_EQ(record.dataAs<std::string>(), "payload");
}

TEST_F(BrokerTest, PublishingWithoutARecordDeliversOneWithNoData) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log);
    // Shows that the callback ran; without it the expectations inside would pass unnoticed when
    // nothing is delivered.
    bool checked = false;
    a.then = [&](TransportLayer& record) {
        EXPECT_FALSE(record.data().hasValue());
        EXPECT_EQ(record.publisher(), "AGENT_TEST");
        EXPECT_EQ(record.service(), "GO");
        checked = true;
    };
    a.follow("AGENT_TEST", "GO");

    // Publishes through the publisher's own syndicate() instead of Diplomat's.
    publisher->syndicate(*publisher, "GO");

    EXPECT_TRUE(checked);
}

TEST_F(BrokerTest, AThrowingSubscriberEndsTheDeliveryAndTheErrorReachesThePublisher) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder first("first", log), thrower("thrower", log), last("last", log);
    first.follow("AGENT_TEST", "GO", 1000);
    thrower.follow("AGENT_TEST", "GO", 500);
    thrower.then = [](TransportLayer&) { throw std::runtime_error("boom"); };
    last.follow("AGENT_TEST", "GO", 0);

    EXPECT_EQ(errorText([&] { Diplomat::syndicate(*publisher, "GO"); }), "boom");
    // The thrower logs its name before it throws, so it appears here, while the subscriber with
    // priority 0 is not reached.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "thrower"}));

    // The broker stays usable after an error went through it.
    log.clear();
    // Without a hook the recorder only logs, so the next publication can run through all three.
    thrower.then = nullptr;
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "thrower", "last"}));
}

// Publications are not queued: the nested syndicate() returns only after both INNER subscribers
// were called, and only then does OUTER go on to afterRelay.
TEST_F(BrokerTest, APublicationFromACallbackIsDeliveredCompletelyFirst) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"OUTER", "INNER"});
    PublicationRecorder relay("relay", log), afterRelay("afterRelay", log), inner1("inner1", log),
        inner2("inner2", log);
    relay.follow("AGENT_TEST", "OUTER", 10);
    relay.then = [&](TransportLayer&) { Diplomat::syndicate(*publisher, "INNER"); };
    afterRelay.follow("AGENT_TEST", "OUTER", 0);
    inner1.follow("AGENT_TEST", "INNER", 5);
    inner2.follow("AGENT_TEST", "INNER", 1);

    Diplomat::syndicate(*publisher, "OUTER");

    EXPECT_EQ(log, (std::vector<std::string>{"relay", "inner1", "inner2", "afterRelay"}));
}

TEST_F(BrokerTest, ThePublicationObserverHearsEachAcceptedPublicationBeforeItsDelivery) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"OUTER", "INNER", "QUIET"});
    PublicationRecorder relay("relay", log), inner("inner", log);
    relay.follow("AGENT_TEST", "OUTER");
    relay.then = [&](TransportLayer&) { Diplomat::syndicate(*publisher, "INNER"); };
    inner.follow("AGENT_TEST", "INNER");
    // Writes into the same log as the recorders, so its place relative to the deliveries can be
    // checked.
    Broker::publicationObserver = [&](std::string_view from, std::string_view service) {
        log.push_back("seen " + std::string(from) + "/" + std::string(service));
    };
    // The observer is static and refers to this test's local objects. The destructor clears it on
    // every way out of the test, which the fixture's TearDown() does not do.
    struct Unset {
        ~Unset() { Broker::publicationObserver = nullptr; }
    } unset;

    Diplomat::syndicate(*publisher, "OUTER");
    Diplomat::syndicate(*publisher, "QUIET");  // heard even with nobody subscribed
    EXPECT_THROW(Diplomat::syndicate(*publisher, "NOPE"), std::runtime_error);

    // NOPE is absent: a refused publication does not reach the observer. The nested INNER is
    // announced after relay was called and before its own delivery.
    EXPECT_EQ(log, (std::vector<std::string>{"seen AGENT_TEST/OUTER", "relay", "seen AGENT_TEST/INNER",
                                             "inner", "seen AGENT_TEST/QUIET"}));
}

// A subscription is identified by subscriber, publisher and service. The callback is not part of
// that, so a second one for the same pair is refused even with another method.
TEST_F(BrokerTest, OneSubscriptionPerObjectAndPairWhateverItsCallback) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO", "OTHER"});
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", "GO");

    EXPECT_EQ(errorText([&] { Diplomat::subscribe(&a, &PublicationRecorder::onOther, "AGENT_TEST", "GO"); }),
              "ERROR: Duplicate subscriptions for service [GO] in Publisher [AGENT_TEST]. From - "
              "[brx.corvid.test.a]");
    // Another pair is fine; the refused one changed nothing.
    Diplomat::subscribe(&a, &PublicationRecorder::onOther, "AGENT_TEST", "OTHER");
    Diplomat::syndicate(*publisher, "GO");
    // One entry, so GO still has only the first subscription.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(BrokerTest, UnsubscribingMatchesTheSubscriberAndItsCallback) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log), b("b", log);
    a.follow("AGENT_TEST", "GO");
    Diplomat::subscribe(
        b, [&](TransportLayer&) { log.push_back("b.lambda"); }, "AGENT_TEST", "GO");

    // No match is not an error: the call returns quietly and both subscriptions remain.
    Diplomat::unSubscribe(&a, &PublicationRecorder::onOther, "AGENT_TEST",
                          "GO");  // not the callback a subscribed
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b.lambda"}));

    log.clear();
    Diplomat::unSubscribe(&a, &PublicationRecorder::onMessage, "AGENT_TEST", "GO");
    // A function object cannot be recognised again; its subscriber identifies it.
    Diplomat::unSubscribe(
        b, [](TransportLayer&) {}, "AGENT_TEST", "GO");
    Diplomat::syndicate(*publisher, "GO");
    // Both are gone, b's as well, although the lambda passed for it was a different one from the
    // lambda it subscribed with.
    EXPECT_TRUE(log.empty());
}

TEST_F(BrokerTest, ChangesDuringADeliveryTakeEffectForTheNextOne) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder first("first", log), removed("removed", log), added("added", log);
    first.follow("AGENT_TEST", "GO", 100);
    removed.follow("AGENT_TEST", "GO", 0);
    bool once = true;
    first.then = [&](TransportLayer&) {
        Diplomat::unSubscribe(&removed, &PublicationRecorder::onMessage, "AGENT_TEST", "GO");
        // exchange() returns the old value, so `added` subscribes only during the first delivery;
        // a second attempt would be refused as a duplicate. The removal above runs each time and
        // finds nothing to remove from the second delivery on.
        if (std::exchange(once, false)) {
            added.follow("AGENT_TEST", "GO", 1000);
        }
    };

    Diplomat::syndicate(*publisher, "GO");
    // The removal already counts in the running delivery: `removed` is due after `first` and is
    // not called any more. The addition waits for the next publication.
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    log.clear();
    Diplomat::syndicate(*publisher, "GO");
    // Now `added` is in the list and goes ahead of `first`, 1000 before 100.
    EXPECT_EQ(log, (std::vector<std::string>{"added", "first"}));
}

// Only the pair being delivered holds its changes back, also from a publication of it nested inside
// its delivery; a pair that is not being delivered takes a change made meanwhile at once.
TEST_F(BrokerTest, ChangesDuringADeliveryWaitOnlyWhileTheirOwnPairIsDelivered) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO", "OTHER"});
    PublicationRecorder first("first", log), late("late", log), gone("gone", log), other("other", log);
    first.follow("AGENT_TEST", "GO", 100);
    gone.follow("AGENT_TEST", "OTHER");
    bool once = true;
    first.then = [&](TransportLayer&) {
        // The nested GO below calls this hook again; the guard keeps it from subscribing twice and
        // from publishing without end.
        if (!std::exchange(once, false)) {
            return;
        }
        late.follow("AGENT_TEST", "GO", 1000);
        other.follow("AGENT_TEST", "OTHER");
        Diplomat::unSubscribe(&gone, &PublicationRecorder::onMessage, "AGENT_TEST", "OTHER");
        Diplomat::syndicate(*publisher, "OTHER");
        Diplomat::syndicate(*publisher, "GO");
    };

    Diplomat::syndicate(*publisher, "GO");
    // The outer GO logs the first entry. OTHER is not being delivered, so it has already swapped
    // `gone` for `other`. The nested GO still runs without `late`, because the outer delivery of
    // that pair has not ended, and reaches only `first`.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "other", "first"}));

    log.clear();
    Diplomat::syndicate(*publisher, "GO");
    // With the outer delivery over, `late` has joined and its priority of 1000 puts it in front.
    EXPECT_EQ(log, (std::vector<std::string>{"late", "first"}));
}

TEST_F(BrokerTest, UnregisteringRemovesThePublishersOwnSubscriptionsOnly) {
    auto watcher = StandInPublisher::registered("AGENT_WATCHER", {"SEEN"});
    auto other = StandInPublisher::registered("AGENT_OTHER", {"GO"});
    // Here a publisher is the subscriber, which ties this subscription to AGENT_WATCHER's
    // registration.
    Diplomat::subscribe(
        *watcher, [&](TransportLayer&) { log.push_back("watcher"); }, "AGENT_OTHER", "GO");
    PublicationRecorder fan("fan", log);
    fan.follow("AGENT_WATCHER", "SEEN");

    // Disposes the publisher, frees its name and drops the subscription it made to AGENT_OTHER, so
    // the GO below reaches nobody.
    Broker::instance().unRegisterPublisher("AGENT_WATCHER");
    EXPECT_EQ(watcher->disposed, 1);
    EXPECT_FALSE(Diplomat::isPublisher("AGENT_WATCHER"));
    Diplomat::syndicate(*other, "GO");
    EXPECT_TRUE(log.empty());

    // Others' subscriptions to its services wait for the next publisher of that name.
    auto again = StandInPublisher::registered("AGENT_WATCHER", {"SEEN"});
    Diplomat::syndicate(*again, "SEEN");
    EXPECT_EQ(log, std::vector<std::string>{"fan"});
}

TEST_F(BrokerTest, UnregisteringSwallowsDisposalErrorsAndIgnoresUnknownNames) {
    auto failing = StandInPublisher::registered("AGENT_FAILING", {"GO"});
    // Makes the publisher's disposal fail, which must neither escape from unRegisterPublisher()
    // nor keep the name taken.
    failing->failOnDispose = true;

    EXPECT_NO_THROW(Broker::instance().unRegisterPublisher("AGENT_FAILING"));
    EXPECT_FALSE(Diplomat::isPublisher("AGENT_FAILING"));
    EXPECT_NO_THROW(Broker::instance().unRegisterPublisher("AGENT_UNKNOWN"));
}

// The test's own pointer keeps the publisher alive after the broker let go of it. The object can
// still be asked to publish, but the broker no longer knows its name and refuses.
TEST_F(BrokerTest, DisposalLeavesAFreshBrokerAndOldPublishersUnregistered) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", "GO");
    Broker::instance().dispose();

    EXPECT_EQ(publisher->disposed, 1);
    EXPECT_TRUE(Broker::instance().publisherMap().empty());
    EXPECT_FALSE(Diplomat::isPublisher("AGENT_TEST"));
    EXPECT_EQ(errorText([&] { Diplomat::syndicate(*publisher, "GO"); }),
              "ERROR: Publisher [AGENT_TEST] not registered.");
    EXPECT_TRUE(log.empty());
}

TEST_F(BrokerTest, RemovedBridgesAreNotReusedByLaterPublications) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log), b("b", log);
    a.follow("AGENT_TEST", "GO");
    Diplomat::syndicate(*publisher, "GO");

    // The pair has already carried a publication. Once its subscribers are removed, a later
    // publication must find the subscription that b makes next and not the one a had before.
    Broker::instance().unSubscribeAllFromService("AGENT_TEST", "GO");
    b.follow("AGENT_TEST", "GO");
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    log.clear();
    // The same with a wider reach: this drops the subscriptions to every service of the publisher,
    // and unSubscribeAll() further down those to all publishers.
    Broker::instance().unSubscribeAllFromPublisher("AGENT_TEST");
    a.follow("AGENT_TEST", "GO");
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, std::vector<std::string>{"a"});

    log.clear();
    Broker::instance().unSubscribeAll();
    // The publisher itself is still registered, so publishing to nobody is accepted.
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_TRUE(log.empty());
}

// At exit, the only subscriber of the exit request publishes the exit service, whose subscriber
// disposes the whole broker: both deliveries must unwind without touching what was let go of.
TEST_F(BrokerTest, DisposingTheBrokerFromInsideTwoNestedDeliveriesEndsCleanly) {
    auto system = StandInPublisher::registered("AGENT_SYSTEM", {"EXIT_REQUEST", "EXIT"});
    auto kickstart = StandInPublisher::registered("KICKSTART", {"UNUSED"});
    Diplomat::subscribe(
        *system,
        [&](TransportLayer&) {
            log.push_back("system");
            Diplomat::syndicate(*system, "EXIT");
            // Reached only if the nested syndicate() returns normally after the broker was
            // disposed underneath it.
            log.push_back("system after exit");
        },
        "AGENT_SYSTEM", "EXIT_REQUEST");
    Diplomat::subscribe(
        *kickstart,
        [&](TransportLayer&) {
            log.push_back("kickstart");
            // Runs while two deliveries are still on the stack, so the subscriptions and callbacks
            // in use must stay valid until both have returned.
            Broker::instance().dispose();
        },
        "AGENT_SYSTEM", "EXIT", 10000);
    // Both would be next in line after the callbacks above, with priorities 0 and -1. Neither may
    // appear in the log, as a delivery stops once the broker is disposed.
    PublicationRecorder lateExit("lateExit", log), lateRequest("lateRequest", log);
    lateExit.follow("AGENT_SYSTEM", "EXIT", 0);
    lateRequest.follow("AGENT_SYSTEM", "EXIT_REQUEST", -1);

    TransportLayer record;
    Diplomat::syndicate(*system, "EXIT_REQUEST", &record);

    EXPECT_EQ(log, (std::vector<std::string>{"system", "kickstart", "system after exit"}));
    EXPECT_EQ(system->disposed, 1);
    EXPECT_EQ(kickstart->disposed, 1);
    EXPECT_EQ(record.publisher(), "AGENT_SYSTEM");
    EXPECT_TRUE(Broker::instance().publisherMap().empty());
    // A broker without publishers and subscriptions has no loose ends, so the check passes.
    EXPECT_TRUE(Diplomat::integrityCheck());
}

// Before any list has named the publisher the answer is false; after the first match it stays true
// for every list, even an empty one.
TEST_F(BrokerTest, TestViewLatchesOnTheFirstListThatNamesThePublisher) {
    auto publisher = StandInPublisher::registered("AGENT_VIEWED", {"GO"});
    const std::vector<std::string> without{"AGENT_CONDUCTOR"}, with{"AGENT_CONDUCTOR", "AGENT_VIEWED"};

    EXPECT_FALSE(publisher->testView(without));
    EXPECT_TRUE(publisher->testView(with));
    EXPECT_TRUE(publisher->testView(without));
    EXPECT_TRUE(publisher->testView({}));
}

TEST_F(BrokerTest, IntegrityCheckCountsEveryKindOfLooseEnd) {
    EXPECT_TRUE(Diplomat::integrityCheck());

    auto empty = StandInPublisher::registered("AGENT_EMPTY", {});
    EXPECT_FALSE(Diplomat::integrityCheck());  // a publisher without services
    // Clears the loose end just tested, so the next failure has a single cause. The test repeats
    // this pattern further down.
    Broker::instance().unRegisterPublisher("AGENT_EMPTY");

    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    EXPECT_FALSE(Diplomat::integrityCheck());  // a service nobody follows
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", "GO");
    EXPECT_TRUE(Diplomat::integrityCheck());

    PublicationRecorder b("b", log);
    b.follow("AGENT_TEST", "MISSING");
    EXPECT_FALSE(Diplomat::integrityCheck());  // a pair whose publisher lacks the service
    // Takes the pair out again, leaving the one for AGENT_ABSENT as the only problem in the last
    // check.
    Diplomat::unSubscribe(&b, &PublicationRecorder::onMessage, "AGENT_TEST", "MISSING");
    b.follow("AGENT_ABSENT", "GO");
    EXPECT_FALSE(Diplomat::integrityCheck());  // a pair whose publisher is not registered
}

TEST_F(BrokerTest, PayloadsAreReadBackOnlyAsTheirOwnType) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"ANY"});
    // Adds a service bound to one payload type. ANY has no such type and accepts whatever it is
    // given; a mismatch there shows only when the payload is read.
    publisher->addTyped<int>("COUNT");
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", "ANY");

    TransportLayer text(std::string("seven"));
    Diplomat::syndicate(*publisher, "ANY", &text);
    // The expected text spells out std::string in full, as the GNU C++ library names it.
    EXPECT_EQ(errorText([&] { (void)text.dataAs<int>(); }),
              "ERROR: Payload of service [ANY] of publisher [AGENT_TEST] is std::__cxx11::basic_string<char, "
              "std::char_traits<char>, std::allocator<char> >, not int");

    // Here the publication itself is refused, before anyone reads the payload. The first 63
    // characters end right after "carries int, n", which leaves the name of the actual type out of
    // the comparison.
    EXPECT_EQ(errorText([&] { Diplomat::syndicate(*publisher, "COUNT", &text); }).substr(0, 63),
              "ERROR: Service [COUNT] of Publisher [AGENT_TEST] carries int, n");
    TransportLayer count(7);
    EXPECT_NO_THROW(Diplomat::syndicate(*publisher, "COUNT", &count));
    EXPECT_NO_THROW(Diplomat::syndicate(*publisher, "COUNT"));  // no payload at all is allowed
}

// A pair's bridge, remembered once a publication went through, lets no later publication skip what
// the checked way refuses: a payload of the wrong type, a publisher no longer registered, or a
// publisher that was never registered itself but shares a registered one's name.
TEST_F(BrokerTest, APublicationThatWentThroughLetsNoLaterOneSkipTheChecks) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    publisher->addTyped<int>("COUNT");
    // Has the name of the registered publisher but is itself never registered.
    auto twin = std::make_shared<StandInPublisher>("AGENT_TEST", std::vector<std::string>{"GO"});
    // Called by hand, since registration would normally do it; without it the twin would not know
    // GO and would be refused for that reason.
    twin->defineServices();
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", {"GO", "COUNT"});
    TransportLayer count(7);
    TransportLayer text(std::string("seven"));

    // Goes through and so leaves the pair's bridge remembered; the wrong payload in the next call
    // must still be refused.
    Diplomat::syndicate(*publisher, "COUNT", &count);
    EXPECT_EQ(errorText([&] { Diplomat::syndicate(*publisher, "COUNT", &text); }).substr(0, 63),
              "ERROR: Service [COUNT] of Publisher [AGENT_TEST] carries int, n");
    // The name is registered, so its twin may publish under it for as long as it is.
    Diplomat::syndicate(*twin, "GO", &count);
    Diplomat::syndicate(*publisher, "GO", &count);
    // One entry for COUNT, one for the twin's GO and one for the publisher's own.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "a"}));

    Broker::instance().unRegisterPublisher("AGENT_TEST");
    // Both objects still exist, and both have published successfully under this name, yet neither
    // may do so once the name is no longer registered.
    for (const auto& each : {publisher, twin}) {
        EXPECT_EQ(errorText([&] { Diplomat::syndicate(*each, "GO", &count); }),
                  "ERROR: Publisher [AGENT_TEST] not registered.");
    }
    EXPECT_EQ(log.size(), 3U);
}

TEST_F(BrokerTest, WithDebugOnADeliveryChecksItsPublisherAgain) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", "GO");
    // Static and therefore shared by all tests; the fixture's TearDown() switches it off again,
    // even when a check here fails.
    Broker::debug = true;

    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, std::vector<std::string>{"a"});

    // Built directly, so no publisher stands behind its name and the repeated check has something
    // to refuse.
    brx::corvid::games::framework::Bridge orphan("AGENT_NOBODY", "GO");
    EXPECT_EQ(errorText([&] { orphan.debugForwardMessage(); }), "ERROR: null Publisher exception");
}

TEST_F(BrokerTest, FailuresCarryTheirExactTexts) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    // Knows its name and services but is not registered, so its refusal concerns the publisher and
    // not the service.
    auto stranger = std::make_shared<StandInPublisher>("AGENT_STRANGER", std::vector<std::string>{"GO"});
    const std::string clientList = "[brx.corvid.games.framework.server.ClientList]";
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", "GO");

    // Pairs an action with the full text it must raise. Where a text has a bracketed name at its
    // end, this tells which class raised the error, so the same unknown name reads differently
    // depending on the call that refused it. The rows share one broker and run in order, so none
    // of them may change it.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { StandInPublisher::registered("AGENT_TEST", {}); },
         "ERROR: Duplicate Publishers Names exist - [brx.corvid.test.StandInPublisher]"},
        {[&] { Diplomat::publisherByName("AGENT_NONE"); }, "ERROR: No Publisher named [AGENT_NONE]"},
        {[&] { Diplomat::unSubscribe(&a, &PublicationRecorder::onMessage, "AGENT_NONE", "GO"); },
         "ERROR: No Publisher named [AGENT_NONE]"},
        {[&] { Diplomat::printServices("AGENT_NONE"); }, "ERROR: No Publisher named [AGENT_NONE]"},
        {[&] { Diplomat::syndicate(*stranger, "GO"); }, "ERROR: Publisher [AGENT_STRANGER] not registered."},
        {[&] { Diplomat::syndicate(*publisher, "NOPE"); },
         "ERROR: Service [NOPE] not found - [brx.corvid.test.StandInPublisher]"},
        {[&] { publisher->getService("NOPE"); },
         "ERROR: Service [NOPE] not found - [brx.corvid.test.StandInPublisher]"},
        {[&] { publisher->addTyped<int>("GO"); },
         "ERROR: Service [GO] could not be registered. Name already taken. - "
         "[brx.corvid.games.framework.server.ServiceLayer]"},
        {[&] { publisher->unRegisterService("NOPE"); },
         "ERROR: Service don't exist. Unable to remove NOPE - [brx.corvid.test.StandInPublisher]"},
        {[&] { Broker::instance().unSubscribeAllFromService("AGENT_NONE", "GO"); },
         "ERROR: Unknown Publisher [AGENT_NONE] - " + clientList},
        {[&] { Broker::instance().unSubscribeAllFromPublisher("AGENT_NONE"); },
         "ERROR: Unknown Publisher [AGENT_NONE] - " + clientList},
        {[&] { Broker::instance().unSubscribeAllFromService("AGENT_TEST", "NOPE"); },
         "ERROR: Unknown Service [NOPE] - " + clientList},
        {[] { Broker broker; }, "Can't Instantiate Broker"},
        {[] { Diplomat diplomat; }, "Can\u2019t instantiate Diplomat!"},
    };
    for (const auto& [action, text] : cases) {
        EXPECT_EQ(errorText(action), text);
    }

    // The refusals left the tables as they were.
    EXPECT_EQ(Broker::instance().publisherMap().size(), 1U);
    // Still one: the rejected second GO was not added, and the failed removal of NOPE took nothing
    // away.
    EXPECT_EQ(publisher->registeredServices(), 1);
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(BrokerTest, ARefusedPublicationStillLeavesItsStamp) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    TransportLayer record;
    {
        // Lives only inside this block, so the record's stamp must not depend on the caller's
        // string once the call has returned.
        const std::string missing = "NOT_THERE";
        EXPECT_THROW(Diplomat::syndicate(*publisher, missing, &record), std::runtime_error);
    }
    // The stamp is written before the service is looked up, which is why it names a service that
    // does not exist.
    EXPECT_EQ(record.publisher(), "AGENT_TEST");
    EXPECT_EQ(record.service(), "NOT_THERE");
}

TEST_F(BrokerTest, PublishersServicesAndSubscriptionsEachDrawOneId) {
    int last = Broker::internalID();
    // Reading the counter uses up a number itself, hence the extra 1. If last is 10 and a
    // publisher takes 11, this call gets 12, and 12 - 10 - 1 = 1 number was drawn in between.
    const auto drawn = [&] {
        const int now = Broker::internalID();
        const int count = now - last - 1;
        last = now;
        return count;
    };

    StandInPublisher publisher("AGENT_IDS", {});
    EXPECT_EQ(drawn(), 1);
    // Made directly and not through the publisher, so that only the service's own number is
    // counted.
    brx::corvid::games::framework::server::ServiceLayer service("GO", publisher);
    EXPECT_EQ(drawn(), 1);
    PublicationRecorder a("a", log);
    // The publisher is not registered, but a subscription needs only the names and draws its
    // number all the same.
    a.follow("AGENT_IDS", "GO");
    EXPECT_EQ(drawn(), 1);
    Broker::instance().dispose();
    EXPECT_EQ(drawn(), 0);  // the counter goes on across brokers
}

TEST_F(BrokerTest, DiagnosticListingsNameWhatIsRegistered) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder a("a", log);
    a.follow("AGENT_TEST", "GO", 900);

    const std::string all = Diplomat::printAll();
    // The listings are searched for the names they must contain, which leaves their layout free to
    // change.
    EXPECT_NE(all.find("AGENT_TEST"), std::string::npos);
    EXPECT_NE(all.find("[brx.corvid.test.a] priority 900"), std::string::npos);
    EXPECT_NE(Diplomat::printServices("AGENT_TEST").find("GO"), std::string::npos);
    EXPECT_NE(Diplomat::printPublishers().find("AGENT_TEST"), std::string::npos);
    EXPECT_EQ(Diplomat::publisherByName<StandInPublisher>("AGENT_TEST"), publisher);
    // The name exists but belongs to another type. The lookup raises an error that names the
    // actual type and does not return a null pointer.
    EXPECT_NE(errorText([] {
                  Diplomat::publisherByName<PublicationRecorder>("AGENT_TEST");
              }).find("is [brx.corvid.test"),
              std::string::npos);
}

}  // namespace
}  // namespace broker_test
