/*
 * Checks the messages between the game and its server in both directions: the stakes and requests
 * sent, and the Refresh and Spin answers read into two separate records. Most tests run on the
 * full logic stack, feeding answers as XML and then looking at the records and at what take()
 * reports as published. The last one registers the parser by itself and hands it data directly, to
 * try single values without the round's rules in the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogicStack.hpp"
#include "support/ErrorText.hpp"

namespace roulette_test {
namespace {

using ::testing::HasSubstr;
using roulette::service::RequestAgent;
using ProtocolTest = LogicStack;

// The stakes are nested by group and spot but travel as one flat list. Groups 0 and 1 fill the
// first 12 places, so spot 17 of group 2 is at 12 + 17 = 29, and spot 1 of group 8 is the last, at
// 156.
TEST(RequestAgentTest, TheBetAreaIsThe157StakesInWireOrder) {
    auto stakes = roulette::logic::emptyStakes();
    const std::string zeros = RequestAgent::betArea(stakes);
    EXPECT_EQ(zeros, wireStakes({}));
    EXPECT_EQ(std::count(zeros.begin(), zeros.end(), ','), 156);
    stakes[2][17] = 500;
    stakes[8][1] = 7;
    EXPECT_EQ(RequestAgent::betArea(stakes), wireStakes({{29, 500}, {156, 7}}));
}

// Keeps what it is asked and answers nothing the test reads.
class CapturingTable : public sim::host::TableServer {
public:
    // The packet returned has no Id, and such answers are ignored, so the round is moved only by
    // the answers the test feeds itself.
    platform::xml::Node answer(const platform::host::PacketRequest& request) override {
        requests.push_back(request);
        return platform::xml::Document::parse("<Packet/>").root();
    }
    // In order of arrival, which the test relies on to tell the Refresh from the Spin.
    std::vector<platform::host::PacketRequest> requests;
};

TEST_F(ProtocolTest, TheRequestsCarryTheStakesWithTheGameSet) {
    // The table is part of the host's setup, so the running stack is ended and started again with
    // this one. The test keeps a share of the table to read it later.
    finish();
    auto table = std::make_shared<CapturingTable>();
    sim::host::LocalHostSetup setup;
    setup.table = table;
    start(std::move(setup));
    ready();
    chip(500);
    place(2, 17);
    console->publish("CONSOLE_SPIN");
    host->pumpUntilIdle();
    // An assertion that ends the test, because the lines below index both requests.
    ASSERT_EQ(table->requests.size(), 2u);
    const auto& refresh = table->requests[0];
    EXPECT_EQ(refresh.verb, "Refresh");
    EXPECT_EQ(refresh.name, "Refresh");
    EXPECT_EQ(refresh.body.toString(), "<Request/>");
    const auto& spin = table->requests[1];
    EXPECT_EQ(spin.verb, "Spin");
    EXPECT_EQ(spin.mid, "7");
    EXPECT_EQ(spin.cid, "9");
    EXPECT_EQ(spin.body.child("Spin").attributeOr("betArea", ""), wireStakes({{29, 500}}));
}

// The balance is the largest 32-bit unsigned value, which a signed or narrower reading would
// spoil. The stakes at places 0 and 156 check both ends of the layout.
TEST_F(ProtocolTest, ARefreshAnswerFillsTheRefreshRecordOnly) {
    openGate();
    answer(refreshAnswer(4294967295u, wireStakes({{0, 200}, {156, 300}}), 100, 1000, "18,12,1,2,3,4,4,6,3", "29"));
    const auto& refresh = *response->refreshData();
    EXPECT_EQ(refresh.balance, 4294967295u);
    EXPECT_EQ(refresh.winPos, 29u);
    EXPECT_EQ(refresh.minBet, 100u);
    EXPECT_EQ(refresh.minInc, 100u);
    EXPECT_EQ(refresh.maxBet, 1000u);
    EXPECT_EQ(refresh.maxBetGroup, (BetConfig::Multipliers{18, 12, 1, 2, 3, 4, 4, 6, 3}));
    EXPECT_EQ(refresh.lastBet[0][0], 200);
    EXPECT_EQ(refresh.lastBet[8][1], 300);
    EXPECT_FALSE(refresh.newUser);
    // The result record belongs to Spin answers and stays at zero, while the logic's last result
    // already follows the Refresh.
    EXPECT_EQ(response->resultData()->balance, 0u);
    EXPECT_EQ(logic->lastResult()->balance, 4294967295u);
}

TEST_F(ProtocolTest, AnAllZeroLastBetIsANewPlayer) {
    openGate();
    answer(refreshAnswer(100));
    EXPECT_TRUE(response->refreshData()->newUser);
}

// A fraction is cut off, 12.9 giving 12, and a missing winAmt or an empty winPos reads as 0. The
// two values after the 157th are passed over, even the one that is no number.
TEST_F(ProtocolTest, ReadingRulesForMissingAndFractionalValues) {
    ready();
    place(2, 1);
    console->publish("CONSOLE_SPIN");
    answer("<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"12.9\"/><Spin winPos=\"\" winBetArea=\"" +
           wireStakes({}) + ",5,x\"/></Response></Packet>");
    EXPECT_EQ(response->resultData()->balance, 12u);
    EXPECT_EQ(response->resultData()->winAmount, 0u);
    EXPECT_EQ(response->resultData()->winPos, 0u);
    EXPECT_EQ(logic->lastResult()->balance, 12u);
}

// Neither a foreign verb nor a packet without an Id is an error: nothing is published, and the
// balance of 5 is not taken over.
TEST_F(ProtocolTest, AnswersOfOtherVerbsAreIgnored) {
    answer("<Packet><Id verb=\"Error\"/><Response><Financial balance=\"5\"/></Response></Packet>");
    answer("<Packet/>");
    EXPECT_EQ(take(), std::vector<std::string>{});
    EXPECT_EQ(response->resultData()->balance, 0u);
}

// Every refusal names what is wrong and leaves both records as the last good answer left them.
TEST_F(ProtocolTest, AnswersThatDoNotHoldTogetherAreRefused) {
    openGate();
    // A good answer comes first so that the refresh record holds 777. An untouched record can then
    // be told from one reset to zero.
    answer(refreshAnswer(777));
    take();
    const std::string zeros = wireStakes({});
    // Dropping the leading "0," leaves 156 values.
    const std::string shortLayout = zeros.substr(2);
    struct Case {
        std::string answer;
        std::string error;
    };
    // Several cases sit just past a bound: 37 after the last number 36, 4294967296 one above the
    // 32-bit range, and 8 or 10 multipliers around the required 9. A missing winBetArea counts as
    // one value, since splitting an empty text yields one empty piece.
    const std::vector<Case> cases = {
        {refreshAnswer(10, "", 100, 1000, "18,12,1,2,3,4,4,6,3", "37"), "winPos 37 is no number from 0 to 36"},
        {refreshAnswer(10, shortLayout), "lastBet holds 156 values, not the 157"},
        {refreshAnswer(10, wireStakes({{40, -100}})), "lastBet holds the negative stake -100"},
        {refreshAnswer(10, "", 100, 1000, "18,12,1,2,3,4,4,6"), "holds 8 multipliers, not one for each of the 9"},
        {refreshAnswer(10, "", 100, 1000, "18,12,1,2,3,4,4,6,3,1"), "holds 10 multipliers"},
        {refreshAnswer(4294967296u), "balance=\"4294967296\" is no amount from 0 to 4294967295"},
        {"<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"-1\"/><Spin winPos=\"1\" winBetArea=\"" + zeros +
             "\"/></Response></Packet>",
         "balance=\"-1\" is no amount"},
        {"<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"1\"/><Spin winPos=\"1\"/></Response></Packet>",
         "winBetArea holds 1 values"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(test_support::errorText([&] { answer(c.answer); }), HasSubstr(c.error)) << c.error;
        EXPECT_EQ(response->refreshData()->balance, 777u);
        EXPECT_EQ(response->resultData()->balance, 0u);
    }
    EXPECT_EQ(take(), std::vector<std::string>{});
}


// The parser alone: how an amount's text and a layout's pieces are read.
TEST(ResponseReadingTest, AmountsAndLayoutPiecesReadAsNumbersOrZero) {
    using brx::corvid::games::framework::Broker;
    using brx::corvid::games::framework::Diplomat;
    using brx::corvid::games::framework::ModuleTeardown;
    // The broker is shared by the whole process, so it is cleared before the parser registers and
    // again at the end, to leave no publisher to later tests.
    ModuleTeardown::startAfresh();
    auto parser = std::make_shared<roulette::service::ResponseServer>();
    Broker::instance().registerPublisher(parser);
    struct Case {
        std::string balance;  // the attribute as written, or none when empty
        std::string piece;    // the 30th value of winBetArea
        std::uint32_t balanceRead;
        std::int32_t pieceRead;
    };
    // A text counts only if all of it is a number: "12px" gives 0 and not 12, while spaces around
    // a number are allowed. A negative piece is kept here, unlike a negative stake in lastBet,
    // which is refused.
    const std::vector<Case> cases = {
        {"balance=\"12\"", "500", 12, 500},      {"balance=\"12.9\"", "2.7", 12, 2},
        {"balance=\"\"", "", 0, 0},              {"balance=\"abc\"", "x", 0, 0},
        {"balance=\"12px\"", "5px", 0, 0},       {"", "-5", 0, -5},
        {"balance=\" 7 \"", " 8 ", 7, 8},
    };
    for (const Case& c : cases) {
        std::string area;
        for (int i = 0; i < 157; ++i) {
            // Place 29 is spot 17 of group 2, where the piece is looked up below.
            area += std::string(i ? "," : "") + (i == 29 ? c.piece : "0");
        }
        const std::string xml = "<Packet><Id verb=\"Spin\"/><Response><Financial " + c.balance +
                                "/><Spin winPos=\"1\" winBetArea=\"" + area + "\"/></Response></Packet>";
        test_support::PublicationRecorder::TransportLayer record{
            platform::lang::Any(platform::xml::Document::parse(xml).root())};
        // One parser serves all the cases, so a value that reads as 0 must also overwrite what the
        // case before left.
        Diplomat::syndicate(*parser, roulette::service::ResponseServer::SERVICE_ON_DATA, &record);
        EXPECT_EQ(parser->resultData()->balance, c.balanceRead) << c.balance;
        EXPECT_EQ(parser->resultData()->winBetArea[2][17], c.pieceRead) << c.piece;
    }
    ModuleTeardown::startAfresh();
}

}  // namespace
}  // namespace roulette_test
