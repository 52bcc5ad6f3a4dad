/*
 * Publishes the game's send services through a client stack and checks the requests that reach the
 * table. A recording table stands at the far end of a local host, and tests pump the host until
 * idle before they look at what it kept. Verb, body and the ids from the game set are compared,
 * along with the timing of sends and a deal with a bad payload.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/TableServer.hpp"
#include "tablegames/silverdeal/ClientStack.hpp"

namespace silverdeal_test {
namespace {

// Keeps every request and answers each with a refusal that says nothing more.
class RecordingTable : public sim::host::TableServer {
public:
    platform::xml::Node answer(const platform::host::PacketRequest& request) override {
        // Stores a copy, so the request can still be examined after the call has returned.
        requests.push_back(request);
        return platform::xml::Document::parse(R"(<Packet><Id verb="Error"/><Response/></Packet>)").root();
    }
    std::vector<platform::host::PacketRequest> requests;
};

class SendPacketAgentTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    // The lambda runs while the fixture is being built and reads table, so table must be declared
    // above host. The mid and cid given here are the "5" and "6" expected later on the requests.
    std::shared_ptr<sim::host::LocalHost> host = sim::host::LocalHost::create([this] {
        sim::host::LocalHostSetup setup;
        setup.table = table;
        setup.gameSetXml = R"(<gameset url="bj/"><art id="a1" mid="5" cid="6"/></gameset>)";
        return setup;
    }());
    ClientStack client{host};
};

TEST_F(SendPacketAgentTest, EachSendServiceBecomesItsRequest) {
    struct Case {
        std::string_view service;
        platform::lang::Any payload;
        std::string verb;
        std::string body;
    };
    // The verb does not always follow the service's name: stand goes out as "Stay". The deal alone
    // carries a payload, and its 500 ends up as chipSize in the body.
    const Case cases[] = {
        {DirectorAgent::SERVICE_SEND_PACKET_DEAL, SendPacketAgent::DealBet::fromUnsigned(500), "Start",
         R"(<Request><Financial chipSize="500"/></Request>)"},
        {DirectorAgent::SERVICE_SEND_PACKET_HIT, {}, "Hit", "<Request/>"},
        {DirectorAgent::SERVICE_SEND_PACKET_STAND, {}, "Stay", "<Request/>"},
        {DirectorAgent::SERVICE_SEND_PACKET_DOUBLE, {}, "Double", "<Request/>"},
        {DirectorAgent::SERVICE_SEND_PACKET_SPLIT, {}, "Split", "<Request/>"},
        {DirectorAgent::SERVICE_SEND_PACKET_INSURANCE, {}, "Insurance", "<Request/>"},
    };
    for (const auto& c : cases) {
        // Clearing per case lets the size check prove one request per service and makes front the
        // current one.
        table->requests.clear();
        client.request(c.service, c.payload);
        host->pumpUntilIdle();
        ASSERT_EQ(table->requests.size(), 1u) << c.service;
        const auto& sent = table->requests.front();
        EXPECT_EQ(sent.verb, c.verb);
        EXPECT_EQ(sent.name, c.verb);
        EXPECT_EQ(sent.body.toString(), c.body);
        EXPECT_EQ(sent.mid, "5");
        EXPECT_EQ(sent.cid, "6");
    }
}

TEST_F(SendPacketAgentTest, TheEndOfTheConfigurationAsksForTheTable) {
    client.configurationComplete();
    host->pumpUntilIdle();
    ASSERT_EQ(table->requests.size(), 1u);
    EXPECT_EQ(table->requests[0].verb, "Refresh");
    EXPECT_EQ(table->requests[0].body.toString(), "<Request/>");
}

// Nothing is held back: a second request goes out before the first is answered.
TEST_F(SendPacketAgentTest, SendsAtOnceWithoutWaitingForAnswers) {
    client.request(DirectorAgent::SERVICE_SEND_PACKET_HIT);
    client.request(DirectorAgent::SERVICE_SEND_PACKET_HIT);
    // Counted before the pump, so neither send can have waited for the host to work through an
    // answer.
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket verb=Hit").size(), 2u);
    host->pumpUntilIdle();
    EXPECT_EQ(table->requests.size(), 2u);
}

TEST_F(SendPacketAgentTest, ADealWithoutItsBetIsRefused) {
    // The bet must come as a DealBet; text holding the same number throws straight out of the
    // request call. The pump then shows that nothing was left queued for the table.
    EXPECT_THROW(client.request(DirectorAgent::SERVICE_SEND_PACKET_DEAL, std::string("500")), std::exception);
    host->pumpUntilIdle();
    EXPECT_TRUE(table->requests.empty());
}

}  // namespace
}  // namespace silverdeal_test
