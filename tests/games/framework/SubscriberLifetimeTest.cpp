#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrokerFixture.hpp"
#include "support/ErrorText.hpp"

namespace broker_test {
namespace {

using test_support::errorText;

// A subscriber's subscriptions end with it, wherever it dies.
class SubscriberLifetimeTest : public BrokerTest {};

TEST_F(SubscriberLifetimeTest, ADestroyedSubscriberLeavesEveryPairItHeld) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO", "STOP"});
    auto gone = std::make_unique<PublicationRecorder>("gone", log);
    gone->follow("AGENT_TEST", "GO");
    gone->follow("AGENT_TEST", "STOP", 500);
    PublicationRecorder stays("stays", log);
    stays.follow("AGENT_TEST", "GO");

    gone.reset();
    Diplomat::syndicate(*publisher, "GO");
    Diplomat::syndicate(*publisher, "STOP");
    EXPECT_EQ(log, std::vector<std::string>{"stays"});

    // A newcomer, quite possibly at the dead one's address, holds no subscription of its own yet.
    log.clear();
    auto next = std::make_unique<PublicationRecorder>("next", log);
    EXPECT_EQ(errorText([&] { next->follow("AGENT_TEST", "GO"); }), "");
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, (std::vector<std::string>{"stays", "next"}));
}

// Destroyed during the delivery of a pair it is on, it is not called by the rest of that delivery
// nor by later ones, and the delivery goes on with the others.
TEST_F(SubscriberLifetimeTest, ASubscriberDestroyedDuringItsOwnPairsDeliveryIsNotCalledAgain) {
    struct Case {
        const char* what;
        int killer;  // index of the subscriber whose call destroys the victim
        int victim;
        std::vector<std::string> first;
    };
    // Priorities 300, 200, 100: called in index order.
    for (const Case& c : {Case{"an earlier one destroys a later one", 0, 2, {"s0", "s1"}},
                          Case{"a later one destroys an earlier one", 2, 0, {"s0", "s1", "s2"}},
                          Case{"one destroys itself from its own call", 1, 1, {"s0", "s1", "s2"}}}) {
        Broker::instance().dispose();
        log.clear();
        auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
        std::vector<std::unique_ptr<PublicationRecorder>> subscribers;
        for (int i = 0; i < 3; ++i) {
            subscribers.push_back(std::make_unique<PublicationRecorder>("s" + std::to_string(i), log));
            subscribers.back()->follow("AGENT_TEST", "GO", 300 - 100 * i);
        }
        subscribers[c.killer]->then = [&, victim = c.victim](TransportLayer&) {
            subscribers[victim].reset();
        };

        Diplomat::syndicate(*publisher, "GO");
        EXPECT_EQ(log, c.first) << c.what;

        log.clear();
        Diplomat::syndicate(*publisher, "GO");
        std::vector<std::string> next;
        for (int i = 0; i < 3; ++i) {
            if (i != c.victim) {
                next.push_back("s" + std::to_string(i));
            }
        }
        EXPECT_EQ(log, next) << c.what;
    }
}

TEST_F(SubscriberLifetimeTest, ASubscriberOutlivingItsBrokerDiesQuietlyAndLeavesTheNextBrokerAlone) {
    auto old = std::make_unique<PublicationRecorder>("old", log);
    old->follow("AGENT_TEST", "GO");
    Broker::instance().dispose();

    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder fresh("fresh", log);
    fresh.follow("AGENT_TEST", "GO");
    old.reset();
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, std::vector<std::string>{"fresh"});
}

// The exit's case: the broker disposed from inside a delivery, its subscribers dying before that
// delivery has unwound.
TEST_F(SubscriberLifetimeTest, SubscribersDyingAfterTheBrokerWasDisposedInTheirDeliveryAreNotCalled) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    auto exit = std::make_unique<PublicationRecorder>("exit", log);
    auto later = std::make_unique<PublicationRecorder>("later", log);
    exit->follow("AGENT_TEST", "GO", 10000);
    later->follow("AGENT_TEST", "GO");
    exit->then = [&](TransportLayer&) {
        Broker::instance().dispose();
        later.reset();
        exit.reset();
    };

    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, std::vector<std::string>{"exit"});
    EXPECT_TRUE(Broker::instance().publisherMap().empty());
}

// A callback may own another subscriber: letting go of the callback then lets go of a subscriber
// of the same pair, while the bridge is removing the first.
TEST_F(SubscriberLifetimeTest, ACallbackThatOwnsASubscriberMayTakeItAlongWhenRemoved) {
    auto publisher = StandInPublisher::registered("AGENT_TEST", {"GO"});
    PublicationRecorder owner("owner", log);
    auto owned = std::make_shared<PublicationRecorder>("owned", log);
    owned->follow("AGENT_TEST", "GO");
    Diplomat::subscribe(
        owner, [held = owned, this](TransportLayer&) { log.push_back("owner"); }, "AGENT_TEST", "GO", 100);
    owned.reset();

    Diplomat::syndicate(*publisher, "GO");
    EXPECT_EQ(log, (std::vector<std::string>{"owner", "owned"}));

    log.clear();
    Diplomat::unSubscribe(
        owner, [](TransportLayer&) {}, "AGENT_TEST", "GO");
    Diplomat::syndicate(*publisher, "GO");
    EXPECT_TRUE(log.empty()) << "the owned subscriber went with the owner's callback";
}

}  // namespace
}  // namespace broker_test
