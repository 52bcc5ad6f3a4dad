#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AgentsFixture.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/logicblocks/agents/CorvidSystemAgent.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/data/types/PlayerPacket.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "sim/host/LocalHost.hpp"

namespace agents_test {
namespace {

using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::logicblocks::agents::CorvidSystemAgent;
using brx::corvid::games::logicblocks::data::ResponseDataCore;
using brx::corvid::games::logicblocks::data::types::PlayerPacket;
using brx::corvid::games::logicblocks::publishers::ResponseServerCore;
using sim::host::LocalHost;

// The agent with the loader and the response data it hears, and the local host (not running a
// module) as the host interface, whose log shows what the agent told it.
class SystemAgentTest : public AgentsTest {
protected:
    void SetUp() override {
        // The base class empties the broker first; the host is then set as the reference before
        // the agent is registered, so the agent doesn't start without one.
        AgentsTest::SetUp();
        host = LocalHost::create();
        CorvidReference::setCorvid(host);
        loader = stub("PUBLISHER_NEOLOADER", {"ON_VIEW_READY"});
        answers = stub("PUBLISHER_ON_RESPONSE", {"PLAYER", "COMPLETE"});
        registered<ResponseDataCore>();
        agent = registered<CorvidSystemAgent>();
    }

    void TearDown() override {
        // Checked here rather than in each test, so a breach of the host's rules fails whichever
        // test caused it.
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        EXPECT_EQ(host->log().faults(), std::vector<std::string>{});
        // The test gives up the agent first and its own hold on the host last, so the host is
        // still there while the publishers are torn down.
        agent.reset();
        AgentsTest::TearDown();
        host.reset();
    }

    void viewReady(std::string view, std::vector<std::string> components) {
        loader->publish("ON_VIEW_READY", TransViewReady{std::move(view), "mustHave", std::move(components)});
    }

    // An answer completed, with a player section first when a balance is given.
    void answer(const char* balance = nullptr) {
        if (balance) {
            // The balance travels as text in the first field, and "1050" is later read from the
            // agent as the number 1050. The section goes out before COMPLETE, so the record is
            // already stored when the agent reacts to the completion.
            answers->publish("PLAYER", ResponseServerCore::Player(std::make_shared<const PlayerPacket>(
                                           balance, "0", "77", "12", "1", "3", "9", "1")));
        }
        answers->publish("COMPLETE");
    }

    // The agent listens to services of its own, which is why the record is published in its name.
    // Without `data` the record carries an empty value.
    void publishOwn(std::string_view service, platform::lang::Any data = {}) {
        TransportLayer record(std::move(data));
        Diplomat::syndicate(*agent, service, &record);
    }

    std::size_t initialisedCount() const {
        return host->log().entriesStartingWith("status.setInitialized").size();
    }

    std::shared_ptr<LocalHost> host;
    std::shared_ptr<StandInPublisher> loader;
    std::shared_ptr<StandInPublisher> answers;
    std::shared_ptr<CorvidSystemAgent> agent;
};

TEST_F(SystemAgentTest, TheHostIsToldOnceByTheFirstReadyViewOtherThanPreloadThatListsTheAgent) {
    struct Step {
        const char* view;
        std::vector<std::string> components;
        // The total number of notices so far, not the number for this step: it turns to 1 at the
        // fourth step and stays there for the last two.
        std::size_t told;
    };
    const std::vector<Step> steps{
        {"PRELOAD", {"AGENT_CONDUCTOR", "AGENT_CORVID_SYSTEM"}, 0},
        {"BASEGAME", {"AGENT_CONDUCTOR"}, 0},
        {"BASEGAME", {}, 0},
        {"BASEGAME", {"AGENT_LAYERS", "AGENT_CORVID_SYSTEM"}, 1},
        {"BASEGAME", {"AGENT_CORVID_SYSTEM"}, 1},
        {"BONUS", {"AGENT_CORVID_SYSTEM"}, 1},
    };
    for (const Step& step : steps) {
        viewReady(step.view, step.components);
        EXPECT_EQ(initialisedCount(), step.told) << step.view;
        // The flag turns together with the notice, so the PRELOAD view and views without the agent
        // must leave it false.
        EXPECT_EQ(agent->viewSeen(), step.told == 1) << step.view;
    }
    EXPECT_EQ(host->log().entriesStartingWith("status.setInitialized"),
              std::vector<std::string>{"status.setInitialized value=true"});
    EXPECT_TRUE(host->status().initialized());
}

TEST_F(SystemAgentTest, AnExitRequestLeadsToExactlyOneExit) {
    PublicationRecorder exits;
    exits.follow("AGENT_CORVID_SYSTEM", "EXIT");
    // Withdrawing an exit publishes nothing; only the request that follows leads to EXIT.
    agent->setExit(false);
    EXPECT_EQ(exits.entries.size(), 0u);
    publishOwn("REQUEST_EXIT");
    EXPECT_EQ(exits.entries, std::vector<std::string>{"AGENT_CORVID_SYSTEM/EXIT"});
    EXPECT_FALSE(exits.lastPayload().hasValue());
}

TEST_F(SystemAgentTest, ASystemErrorChangesNothingVisible) {
    PublicationRecorder heard;
    for (const char* service : {"SYSTEM_READY", "BANK_BALANCE", "EXIT", "REQUEST_EXIT"}) {
        // Hearing the request ahead of the agent fixes the order checked at the end. Behind the
        // agent, the recorder would note EXIT, published in answer to the request, before
        // REQUEST_EXIT itself.
        heard.follow("AGENT_CORVID_SYSTEM", service, 1);  // before the agent answers
    }
    // Moves the balance away from its initial 0, so that a reset caused by the error would be
    // noticed.
    publishOwn("BANK_BALANCE", std::uint32_t{250});
    // Removes the BANK_BALANCE entry just recorded, so what is left can only come from the error
    // or later.
    heard.entries.clear();
    const std::size_t hostEntries = host->log().entries().size();

    publishOwn("ERROR");

    EXPECT_TRUE(agent->errorAnnounced());
    EXPECT_EQ(heard.entries, std::vector<std::string>{});
    EXPECT_EQ(host->log().entries().size(), hostEntries);
    EXPECT_EQ(agent->balance(), 250);
    // Nor does it stop the agent from doing its work afterwards.
    viewReady("BASEGAME", {"AGENT_CORVID_SYSTEM"});
    EXPECT_EQ(initialisedCount(), 1u);
    publishOwn("REQUEST_EXIT");
    EXPECT_EQ(heard.entries,
              (std::vector<std::string>{"AGENT_CORVID_SYSTEM/REQUEST_EXIT", "AGENT_CORVID_SYSTEM/EXIT"}));
}

TEST_F(SystemAgentTest, TheBalanceFollowsTheHostAndEveryAnswerWithAPlayerRecord) {
    EXPECT_EQ(agent->balance(), 0);
    answer();
    EXPECT_EQ(agent->balance(), 0) << "no player record yet: the balance stays as it was";
    publishOwn("BANK_BALANCE", std::uint32_t{300});
    EXPECT_EQ(agent->balance(), 300);
    answer();
    EXPECT_EQ(agent->balance(), 300) << "still no player record";
    answer("1050");
    EXPECT_EQ(agent->balance(), 1050);
    // The largest 32-bit unsigned value: read as signed it would turn into -1, while a double
    // holds it exactly.
    publishOwn("BANK_BALANCE", std::uint32_t{4294967295u});
    EXPECT_EQ(agent->balance(), 4294967295.0);
    // An answer without a player section still overrides the host's figure: the response data
    // keeps the 1050 from before, and the agent reads it on each completion.
    answer();
    EXPECT_EQ(agent->balance(), 1050) << "the record kept from the last answer is read again";
    publishOwn("SYSTEM_READY");
    EXPECT_EQ(agent->balance(), 1050);
}

}  // namespace
}  // namespace agents_test
