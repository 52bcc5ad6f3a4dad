#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/xml/Document.hpp"
#include "support/FailingStorage.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"

namespace silverdeal_test {
namespace {

// The blackjack table with one answer replaced on its way to the module: once armed, the answer to
// the next request of `verb` becomes `packet` (the table's own answer kept in `real`), and the table
// takes that request or, with `passOn` false, never sees it.
class TamperedTable : public sim::host::TableServer {
public:
    TamperedTable(std::shared_ptr<sim::host::TableServer> table, std::string verb, std::string packet, bool passOn)
        : table_(std::move(table)), verb_(std::move(verb)), packet_(std::move(packet)), passOn_(passOn) {}

    platform::xml::Node answer(const platform::host::PacketRequest& request) override {
        if (!armed || request.verb != verb_) {
            return table_->answer(request);
        }
        armed = false;
        if (passOn_) {
            real = table_->answer(request).toString();
        }
        return platform::xml::Document::parse(packet_.empty() ? *real : packet_).root();
    }

    bool armed = false;
    std::optional<std::string> real;

private:
    std::shared_ptr<sim::host::TableServer> table_;
    std::string verb_;
    std::string packet_;
    bool passOn_;
};

class RefusedAnswersTest : public BlackjackModuleTest {
protected:
    // A fresh player's table, whose answers the test may tamper with.
    void tamper(std::string verb, std::string packet, bool passOn = true) {
        end();
        tableStore = std::make_shared<sim::host::MemoryStorage>();
        TableServer::Settings settings;
        settings.seed = SEED;
        auto real = std::make_shared<TableServer>(tableStore, settings);
        tampered = std::make_shared<TamperedTable>(real, std::move(verb), std::move(packet), passOn);
        makeHost(tampered);
        table = real;
        start();
    }

    // From an idle table: a bet dealt, with the hand still to play.
    void dealToPlay() {
        for (int round = 0; round < 30; ++round) {
            if (shown("btn_Rebet")) {
                tap("btn_Rebet");
            }
            tap("btn_Deal");
            if (shown("btn_Stand") && !shown("btn_Ins")) {
                return;
            }
            while (!roundOver()) {
                tap(shown("btn_InsNo") ? "btn_InsNo" : "btn_Stand");
            }
        }
        FAIL() << "no hand to play in 30 deals";
    }

    std::shared_ptr<TamperedTable> tampered;
};

// An answer whose verb does not answer the request in flight is refused with the host's dialog
// naming it; the module asks "Refresh", and the console comes back with the round and the balance
// as the table holds them.
TEST_F(RefusedAnswersTest, AnAnswerThatDoesNotAnswerTheRequestIsRefusedAndTheTableAskedAgain) {
    struct Case {
        const char* name;
        std::string packet;
    };
    const Case cases[] = {
        {"a surrender", R"(<Packet><Id verb="Surrender"/><Response/></Packet>)"},
        {"an empty packet", "<Packet/>"},
        {"a deal", R"(<Packet><Id verb="Start"/><Response><Dealer><Hand1 ins="0" cards="1"><Card ids="7" handTotals="7"/></Hand1></Dealer><Player balance="1" hands="1"><Hand1 ins="0" cards="2"><Card ids="4,5" handTotals="4,10"/></Hand1></Player></Response></Packet>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tamper("Stay", c.packet);
        dealToPlay();
        const std::size_t refreshes = count("server.sendPacket verb=Refresh");
        tampered->armed = true;
        tap("btn_Stand");
        ASSERT_TRUE(tampered->real) << "the table took the stand";
        EXPECT_EQ(count("deviceDialogs.showSystemDialog title=Error text=[brx.corvid.tablegames.silverdeal.packets."
                        "SilverDealResponsePacket] refused the \""),
                  1u);
        EXPECT_EQ(count("server.sendPacket verb=Refresh"), refreshes + 1);
        EXPECT_TRUE(roundOver()) << console()->shownButtons();
        expectBalancesAgree();
        Played played;
        playRound(played);
    }
}

// A refusal without a balance gives back the stake debited for its request; a store that cannot
// be written refuses the request at the table, which takes nothing, and the console comes back.
TEST_F(RefusedAnswersTest, ARefusalGivesTheStakeBack) {
    tamper("Start", R"(<Packet><Id verb="Error"/><Response><Error code="BUSY"/></Response></Packet>)", false);
    const std::uint32_t before = host->banking().balance();
    tampered->armed = true;
    tap("btn_Deal");
    EXPECT_EQ(host->banking().balance(), before);
    EXPECT_TRUE(shown("btn_Deal")) << console()->shownButtons();
    expectBalancesAgree();
}

TEST_F(RefusedAnswersTest, AStoreThatCannotBeWrittenTakesNothingAndTheConsoleComesBack) {
    auto store = std::make_shared<test_support::FailingStorage>();
    end();
    TableServer::Settings settings;
    settings.seed = SEED;
    auto failing = std::make_shared<TableServer>(store, settings);
    makeHost(failing);
    table = failing;
    start();
    dealToPlay();
    const std::uint32_t before = host->banking().balance();
    store->failing = true;
    tap("btn_Stand");
    EXPECT_EQ(host->banking().balance(), before);
    EXPECT_TRUE(shown("btn_Stand")) << console()->shownButtons();
    expectBalancesAgree();
    store->failing = false;
    tap("btn_Stand");
    EXPECT_TRUE(roundOver());
    expectBalancesAgree();
}

}  // namespace
}  // namespace silverdeal_test
