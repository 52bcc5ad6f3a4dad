/*
 * Checks that the conductor collects five start-up notifications in whatever order they come and
 * then announces READY once. start() builds the surroundings and ends with the publisher that
 * makes the conductor look up its partners; meet() then publishes one condition at a time. The
 * recorder on READY and isReady() show the outcome. The tests vary the order, the components of
 * the view, a direct call and the publishers left out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "AgentsFixture.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "games/logicblocks/agents/GameEngineRegistered.hpp"
#include "support/ErrorText.hpp"

namespace agents_test {
namespace {

using brx::corvid::games::logicblocks::agents::ConductorAgentCore;
using brx::corvid::games::logicblocks::agents::GameEngineRegistered;

// One start-up condition: the publication that meets it.
struct Condition {
    const char* publisher;
    const char* service;
};

// The view condition has to stay last: the view test meets the four before it and takes back() as
// the one still open.
constexpr std::array<Condition, 5> CONDITIONS{{{"AGENT_LAYERS", "LAYERSDONE"},
                                               {"AGENT_CONFIG", "CONFIG_COMPLETE"},
                                               {"DATA_RESPONSE", "ON_RESPONSE"},
                                               {"DATA_OPTIONS", "UPDATE"},
                                               {"PUBLISHER_NEOLOADER", "ON_VIEW_READY"}}};

// The publishers the conductor hears or looks up, then the conductor, then the announcement that
// every publisher is in; `missing` are left out.
class ConductorTest : public AgentsTest {
protected:
    void start(const std::set<std::string>& missing = {}) {
        const auto add = [&](const char* name, std::initializer_list<std::string> services) {
            if (!missing.contains(name)) {
                stubs.push_back(stub(name, services));
            }
        };
        stubs.clear();
        add("AGENT_LAYERS", {"LAYERSDONE"});
        add("AGENT_CONFIG", {"CONFIG_COMPLETE"});
        add("DATA_RESPONSE", {"ON_RESPONSE"});
        add("DATA_OPTIONS", {"UPDATE"});
        add("PUBLISHER_NEOLOADER", {"ON_VIEW_READY"});
        add("PUBLISHER_VIEW_CHANGE", {"UPDATE"});
        add("DATA_SETTINGS", {"UPDATE"});
        conductor = registered<ConductorAgentCore>();
        // A new recorder for each start, so readyCount() begins at 0 again and doesn't carry over
        // an announcement from an earlier round.
        ready = std::make_unique<PublicationRecorder>();
        ready->follow("AGENT_CONDUCTOR", "READY");
        // Has to come last, because the conductor looks up its partners on this registration. If
        // one is missing, the error leaves start() from here, with the recorder already in place.
        registered<GameEngineRegistered>();
    }

    // The cast is unchecked, so the name must belong to a publisher made by stub();
    // "AGENT_CONDUCTOR", for one, would be the wrong type.
    StandInPublisher& publisher(const char* name) {
        return static_cast<StandInPublisher&>(*Diplomat::publisherByName(name));
    }

    void meet(const Condition& condition, std::vector<std::string> components = {"AGENT_CONDUCTOR"}) {
        if (std::string(condition.service) == "ON_VIEW_READY") {
            publisher(condition.publisher)
                .publish(condition.service, TransViewReady{"PRELOAD", "mustHave", std::move(components)});
        } else {
            publisher(condition.publisher).publish(condition.service);
        }
    }

    std::size_t readyCount() const { return ready->entries.size(); }

    std::vector<std::shared_ptr<StandInPublisher>> stubs;
    std::shared_ptr<ConductorAgentCore> conductor;
    std::unique_ptr<PublicationRecorder> ready;
};

TEST_F(ConductorTest, EveryOrderOfTheFiveConditionsAnnouncesOnceOnTheNotificationThatCompletesThem) {
    // Filled in ascending order, which next_permutation needs to reach all 5! = 120 orders before
    // it returns false.
    std::array<std::size_t, 5> order{};
    std::iota(order.begin(), order.end(), 0);
    do {
        // The conductor of the round before has already announced and would stay silent, so each
        // order needs a new one in an empty broker.
        resetAll();
        start();
        std::string trace;
        for (std::size_t step = 0; step < order.size(); ++step) {
            const Condition& condition = CONDITIONS[order[step]];
            trace += std::string(condition.service) + " ";
            // Steps 0 to 3 expect no announcement and step 4 expects one, so READY must come with
            // the last missing condition, neither earlier nor later.
            const std::size_t expected = step + 1 == order.size() ? 1 : 0;
            // Each notification twice: a repeat neither completes the set nor announces again.
            for (int repeat = 0; repeat < 2; ++repeat) {
                meet(condition);
                ASSERT_EQ(readyCount(), expected) << trace << "repeat " << repeat;
                ASSERT_EQ(conductor->isReady(), expected == 1) << trace;
            }
        }
        for (const Condition& condition : CONDITIONS) {
            meet(condition);
        }
        ASSERT_EQ(readyCount(), 1u) << trace << "then all again";
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ConductorTest, OnlyAReadyViewListingTheConductorMeetsTheViewCondition) {
    start();
    // Stops one short of the end: indexes 0 to 3 are met and only the view stays open.
    for (std::size_t i = 0; i + 1 < CONDITIONS.size(); ++i) {
        meet(CONDITIONS[i]);
    }
    const Condition& view = CONDITIONS.back();
    // Near misses on purpose: other case, a trailing blank and a longer name show that the
    // component name is compared exactly.
    for (const std::vector<std::string>& components : std::vector<std::vector<std::string>>{
             {}, {"AGENT_CORVID_SYSTEM"}, {"agent_conductor"}, {"AGENT_CONDUCTOR "}, {"AGENT_CONDUCTOR_X"}}) {
        meet(view, components);
        EXPECT_EQ(readyCount(), 0u) << (components.empty() ? "(none)" : components.front());
    }
    // Anywhere in the list, whatever the view and level.
    publisher(view.publisher)
        .publish(view.service, TransViewReady{"BASEGAME", "other", {"AGENT_LAYERS", "AGENT_CONDUCTOR"}});
    // The four conditions met at the start still count after five rejected views, so this single
    // view completes the set.
    EXPECT_EQ(readyCount(), 1u);
}

TEST_F(ConductorTest, ReadyCarriesTheConductorWithThePublishersItLookedUp) {
    start();
    for (const Condition& condition : CONDITIONS) {
        meet(condition);
    }
    ASSERT_EQ(readyCount(), 1u);
    ASSERT_TRUE(ready->lastPayload().is<ConductorAgentCore::Payload>());
    // The payload is itself a pointer to the conductor, hence the extra dereference. The type is
    // asserted first because tryAs() would have nothing to point to for another type.
    ConductorAgentCore* carried = *ready->lastPayload().tryAs<ConductorAgentCore::Payload>();
    EXPECT_EQ(carried, conductor.get());
    EXPECT_EQ(carried->options(), Diplomat::publisherByName("DATA_OPTIONS"));
    EXPECT_EQ(carried->response(), Diplomat::publisherByName("DATA_RESPONSE"));
    EXPECT_EQ(carried->view(), Diplomat::publisherByName("PUBLISHER_VIEW_CHANGE"));
    EXPECT_EQ(carried->settings(), Diplomat::publisherByName("DATA_SETTINGS"));
    EXPECT_EQ(carried->phase(), "");
    EXPECT_TRUE(carried->canShow() && carried->canDo() && carried->canConfig());
}

TEST_F(ConductorTest, ADirectCallAnnouncesOnlyOnceAndStopsTheConditionsFromAnnouncingAgain) {
    start();
    // None of the five conditions is met yet: a direct call announces without waiting for them,
    // and the second call adds nothing.
    conductor->systemReady();
    conductor->systemReady();
    EXPECT_EQ(readyCount(), 1u);
    for (const Condition& condition : CONDITIONS) {
        meet(condition);
    }
    EXPECT_EQ(readyCount(), 1u);
}

TEST_F(ConductorTest, APublisherMissingAtEngineRegisteredFailsNamingTheFirstLookedUp) {
    struct Case {
        std::set<std::string> missing;
        const char* error;
    };
    const std::vector<Case> cases{
        {{"DATA_OPTIONS"}, "ERROR: No Publisher named [DATA_OPTIONS]"},
        {{"DATA_RESPONSE"}, "ERROR: No Publisher named [DATA_RESPONSE]"},
        {{"PUBLISHER_VIEW_CHANGE"}, "ERROR: No Publisher named [PUBLISHER_VIEW_CHANGE]"},
        {{"DATA_SETTINGS"}, "ERROR: No Publisher named [DATA_SETTINGS]"},
        // Looked up options, response, view, settings: the first missing one is named.
        {{"DATA_SETTINGS", "DATA_RESPONSE"}, "ERROR: No Publisher named [DATA_RESPONSE]"},
        {{"DATA_SETTINGS", "PUBLISHER_VIEW_CHANGE", "DATA_OPTIONS"},
         "ERROR: No Publisher named [DATA_OPTIONS]"},
    };
    for (const Case& c : cases) {
        resetAll();
        EXPECT_EQ(test_support::errorText([&] { start(c.missing); }), c.error);
    }
}

}  // namespace
}  // namespace agents_test
