#include <gtest/gtest.h>

#include "sim/host/ScriptedTableServer.hpp"
#include "tablegames/silverdeal/AnswerText.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"
#include "tablegames/silverdeal/agents/GfxServer.hpp"
#include "tablegames/silverdeal/gfx/TableGfx.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::tablegames::silverdeal::agents::GfxServer;

// The module against a server that answers from a script, for answers the blackjack table never
// gives.
class SequencerTest : public BlackjackModuleTest {
protected:
    void SetUp() override {
        BlackjackModuleTest::SetUp();
        game.reset();
        host.reset();
        script = std::make_shared<sim::host::ScriptedTableServer>();
        script->add("Refresh", refresh(dealer(0, "-1", "0") + player(0, hand("Hand1", 0, "-1", "0")), 2));
        makeHost(script);
    }

    brx::corvid::tablegames::silverdeal::gfx::TableGfx& tableGfx() const {
        return *brx::corvid::games::framework::Diplomat::publisherByName<GfxServer>(GfxServer::PUBLISHER_NAME)
                    ->table();
    }

    // The x of each shown card of hand 1, in the order shown.
    std::vector<double> hand1Places() const {
        std::vector<double> places;
        for (const auto& card : tableGfx().showingPlayerCards_H1()) {
            places.push_back(card->x());
        }
        return places;
    }

    std::shared_ptr<sim::host::ScriptedTableServer> script;
};

// A chip size outside the table limits is brought to the nearer limit before the table is built,
// the player is told, and the next deal bets the limit. One on a limit is valid and says nothing.
TEST_F(SequencerTest, TheArtSetUpClampsTheChipSizeIntoTheLimits) {
    struct Case {
        std::string chipSize;
        std::string bet;
        bool told;
    };
    for (const Case& c : {Case{"0", "100", true}, Case{"99999", "50000", true}, Case{"100", "100", false}}) {
        SCOPED_TRACE(c.chipSize);
        end();
        storage = std::make_shared<sim::host::MemoryStorage>();
        script = std::make_shared<sim::host::ScriptedTableServer>();
        script->add("Refresh", packet("Refresh",
                                      "<GameConfig maxBet=\"50000\" minBet=\"100\" minInc=\"25\"><Rules "
                                      "currentHand=\"2\"/></GameConfig>" +
                                          dealer(0, "-1", "0") + player(0, hand("Hand1", 0, "-1", "0")) +
                                          "<Financial chipSize=\"" + c.chipSize +
                                          "\" winnings=\"0\" balance=\"100000\"/>"));
        script->add("Start", silverdeal_test::start("3,4", "3,8", "5", "5"));
        makeHost(script);
        start();
        EXPECT_EQ(
            count(
                "deviceDialogs.showSystemDialog title=Invalid Chip Size text=Current chip size is no longer "
                "valid. The next valid chip size has been selected."),
            c.told ? 1u : 0u);
        tap("btn_Deal");
        EXPECT_EQ(count("server.sendPacket verb=Start body=<Request><Financial chipSize=\"" + c.bet + "\"/>"),
                  1u);
    }
}

// A closing answer may list hand 1 whole, the cards already shown included: those stay where they
// are and only the new card is added after them.
class ClosingSequenceTest : public SequencerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClosingSequenceTest, ACardAlreadyShownIsNotShownAgain) {
    // Four and five, a double down on nine, against the dealer's six.
    const std::string verb = GetParam();
    const bool doubled = verb == "Double";
    script->add("Start", silverdeal_test::start("3,4", "3,8", "5", "5"));
    script->add(doubled ? "Double" : "Hit",
                packet(verb, dealer(3, "5,10,2", "5,15,18") + player(1, hand("Hand1", 3, "3,4,1", "3,8,10")) +
                                 "<Financial chipSize=\"500\" winnings=\"1000\" balance=\"10500\"/>"));
    start();
    tap("btn_Deal");
    const std::vector<double> dealt = hand1Places();
    ASSERT_EQ(dealt.size(), 2u);
    tap(doubled ? "btn_Double" : "btn_Hit");
    ASSERT_TRUE(roundOver()) << console()->shownButtons();
    const std::vector<double> finished = hand1Places();
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_EQ(finished[0], dealt[0]);
    EXPECT_EQ(finished[1], dealt[1]);
    EXPECT_GT(finished[2], finished[1]);
    EXPECT_EQ(tableGfx().showingPlayerCards_H1()[2]->name(), "Card1");
}

INSTANTIATE_TEST_SUITE_P(DoubleAndHitStay, ClosingSequenceTest, ::testing::Values("Double", "HitStay"));

}  // namespace
}  // namespace silverdeal_test
