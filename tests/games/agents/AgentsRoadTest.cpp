/*
 * Runs the whole start-up of the minimal game and checks when the two agents speak. Recorders take
 * samples of the host log while records are being delivered, because the order of READY and
 * initialisation can't be told from the final state. After the host is idle, the agents are looked
 * up by name to check what they hold, and repeated views must leave the counts as they are.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "AgentsFixture.hpp"
#include "games/logicblocks/agents/ConductorAgentCore.hpp"
#include "games/logicblocks/agents/CorvidSystemAgent.hpp"
#include "support/MinimalGameFixture.hpp"

namespace agents_test {
namespace {

using brx::corvid::games::logicblocks::agents::ConductorAgentCore;
using brx::corvid::games::logicblocks::agents::CorvidSystemAgent;

// The minimal game from its demo scenario, run through the local host up to its first answer.
class AgentsRoadTest : public test_support::MinimalGameFixture {
protected:
    // A ready view, as the loader announces it.
    static void viewReady(std::string view, std::vector<std::string> components) {
        // The record is a local that is handed over by address, so it has to live until
        // syndicate() returns.
        TransportLayer record(TransViewReady{std::move(view), "mustHave", std::move(components)});
        Diplomat::syndicate(*Diplomat::publisherByName("PUBLISHER_NEOLOADER"), "ON_VIEW_READY", &record);
    }
};

TEST_F(AgentsRoadTest, TheRoadAnnouncesReadinessOnThePreloadViewAndInitialisationOnlyOnALaterView) {
    const auto initialised = [&] { return host->log().entriesStartingWith("status.setInitialized").size(); };
    PublicationRecorder ready;
    // A value the sample can't be expected to give: if READY never came, 99 would remain and the
    // check for 0 would fail.
    std::size_t initialisedAtReady = 99;
    ready.then = [&](TransportLayer&) { initialisedAtReady = initialised(); };
    ready.follow("AGENT_CONDUCTOR", "READY");
    PublicationRecorder views;
    std::vector<std::string> preloadSeen;
    views.then = [&](TransportLayer& record) {
        const auto& view = record.dataAs<TransViewReady>();
        if (view.view == "PRELOAD") {
            // An agent that told the host during PRELOAD would already show here as
            // "initialised=1", since this recorder has its turn behind the agents.
            preloadSeen.push_back(view.level + " initialised=" + std::to_string(initialised()));
        }
    };
    views.follow("PUBLISHER_NEOLOADER", "ON_VIEW_READY", -1);  // after both agents

    // The recorders are in place before the start, so they hear what is published during it.
    host->startModule(game);
    host->pumpUntilIdle();

    EXPECT_EQ(ready.entries, std::vector<std::string>{"AGENT_CONDUCTOR/READY"});
    EXPECT_EQ(initialisedAtReady, 0u) << "the preloader's view lists the conductor only";
    // Without this check the loop below would pass even if no PRELOAD view had been seen.
    ASSERT_FALSE(preloadSeen.empty());
    for (const std::string& seen : preloadSeen) {
        // Compares from the first blank on, which leaves the level out: "mustHave initialised=0"
        // becomes " initialised=0".
        EXPECT_EQ(seen.substr(seen.find(' ')), " initialised=0");
    }
    EXPECT_EQ(host->log().entriesStartingWith("status.setInitialized"),
              std::vector<std::string>{"status.setInitialized value=true"});
    EXPECT_EQ(host->log().entriesStartingWith("module DEVICEGAME_MODULE_INITIALIZED"),
              std::vector<std::string>{"module DEVICEGAME_MODULE_INITIALIZED"});

    const auto conductor = Diplomat::publisherByName<ConductorAgentCore>("AGENT_CONDUCTOR");
    EXPECT_EQ(conductor->options(), Diplomat::publisherByName("DATA_OPTIONS"));
    EXPECT_EQ(conductor->response(), Diplomat::publisherByName("DATA_RESPONSE"));
    const auto agent = Diplomat::publisherByName<CorvidSystemAgent>("AGENT_CORVID_SYSTEM");
    EXPECT_EQ(agent->balance(), 1050) << "from the player record of the Refresh answer";

    // Views announced again later change nothing.
    viewReady("PRELOAD", {"AGENT_CONDUCTOR", "AGENT_CORVID_SYSTEM"});
    // This view would meet the system agent's condition again, so the count stays at 1 only
    // because the agent remembers the first one.
    viewReady("BASEGAME", {"AGENT_CONDUCTOR", "AGENT_CORVID_SYSTEM"});
    EXPECT_EQ(ready.entries.size(), 1u);
    EXPECT_EQ(initialised(), 1u);
}

}  // namespace
}  // namespace agents_test
