/*
 * Plays forty random betting rounds through the round logic against a simulated table and compares
 * the balance the logic publishes with the one the table holds. Packets the host receives are
 * relayed to the parser, while the test publishes the console, wheel and chip events itself, in
 * the order a round needs them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "LogicStack.hpp"
#include "platform/host/ApiPacketEvent.hpp"
#include "platform/lang/Connection.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "sim/roulette/RouletteTableServer.hpp"

namespace roulette_test {
namespace {

// The round logic, request sender and parser against the roulette table, the host's answers handed
// to the parser as the start-up object does; the wheel and chip controllers are played by the test.
class SessionTest : public LogicStack {
protected:
    void SetUp() override {
        sim::roulette::RouletteTableServer::Settings settings;
        // With the player's fixed seed below, this makes a failing round repeatable.
        settings.seed = 20270104;
        settings.startingBalance = 50000;
        table = std::make_shared<sim::roulette::RouletteTableServer>(std::make_shared<sim::host::MemoryStorage>(),
                                                                     settings);
        sim::host::LocalHostSetup setup;
        setup.table = table;
        start(std::move(setup));
        relay = host->server().connect(platform::host::ApiPacketEvent::RECEIVED, [this](platform::events::Event& event) {
            answer(event.as<platform::host::ApiPacketEvent>().response->packet.toString());
        });
        // Followed before the gate opens, so the starting balance is recorded too.
        balances.follow(Logic::PUBLISHER_NAME, Logic::SERVICE_UPDATE_BALANCE);
    }
    void TearDown() override {
        // The handler captures this fixture, so it is disconnected before the base class tears
        // down.
        relay.end();
        LogicStack::TearDown();
    }

    std::int64_t shownBalance() const {
        return balances.lastPayload().as<brx::corvid::games::dataTypes::Money>("balance").minorUnits();
    }

    std::shared_ptr<sim::roulette::RouletteTableServer> table;
    platform::lang::Connection relay;
    test_support::PublicationRecorder balances;
};

TEST_F(SessionTest, SeededSpinsShowTheTablesBalanceAfterEach) {
    openGate();
    host->pumpUntilIdle();
    ASSERT_TRUE(host->localStatus().initialized());
    EXPECT_EQ(shownBalance(), 50000);
    std::mt19937 player(7);
    for (int round = 0; round < 40; ++round) {
        const int placements = 1 + static_cast<int>(player() % 4);
        for (int i = 0; i < placements; ++i) {
            chip(CHIPS[player() % 4]);
            const auto group = static_cast<std::int32_t>(player() % 9);
            // The group's spot count bounds the draw below: a spot runs from 0 to count - 1, and
            // may repeat within a round.
            const auto spots = static_cast<std::uint32_t>(roulette::constants::Constants::BET_GROUPS[group]);
            place(group, static_cast<std::int32_t>(player() % spots));
        }
        const std::int64_t staked = logic->betBook()->totalBet().minorUnits();
        console->publish("CONSOLE_SPIN");
        // Checked before the host is pumped: the stake is already off the shown balance but not
        // off the table's. With 50000 held and 300 staked, 49700 must show.
        EXPECT_EQ(shownBalance(), table->state().balance - staked) << "round " << round;
        wheel->publish("TRANSITION_IN_COMPLETE");
        host->pumpUntilIdle();
        wheel->publish("SPIN_COMPLETE");
        EXPECT_EQ(shownBalance(), table->state().balance) << "round " << round;
        wheel->publish("TRANSITION_OUT_COMPLETE");
        chips->publish("WIN_ANIMATION_COMPLETE");
    }
    // The stack registers no sounds; the table refused nothing.
    for (const std::string& fault : host->log().faults()) {
        // rfind from position 0 returns 0 only when the fault starts with this prefix.
        EXPECT_EQ(fault.rfind("sounds.play", 0), 0u) << fault;
    }
    // One packet per round, so a spin that was dropped or sent twice fails here.
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket verb=Spin").size(), 40u);
}

}  // namespace
}  // namespace roulette_test
