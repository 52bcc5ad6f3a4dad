/*
 * Drives the director through a stack of collaborators and checks, as text, which services it
 * publishes and in what order. Input reaches it as server answers, console clicks, records
 * published by the sequencer or conductor, and host events. Each take() yields the lines published
 * since the previous one, so an expectation covers just the steps before it, while log.clear()
 * drops what the preparation left behind. Money is in minor units, so 500 is a bet of $5.00, and
 * the host's balance is checked separately from the published text because a debit need not be
 * announced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/ApiBankingEvent.hpp"
#include "tablegames/silverdeal/AnswerText.hpp"
#include "tablegames/silverdeal/DirectorStack.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::games::components::loader::TheMostIntelligentLoader;
using brx::corvid::games::dataTypes::Money;

// Before any round: no cards, the dealer's hand current, a chip size of 500 and 10000 in the bank.
const std::string FIRST_REFRESH = refresh(dealer(0, "-1", "0") + player(0, hand("Hand1", 0, "-1", "0")), 2);

// Builds the answer that ends a round. The hands are the same whatever the arguments, 19 against
// 19 (code 18 is a total of 19), so a test's outcome depends on the verb and the two amounts
// alone. Both amounts are text so that a test can also pass an empty one.
std::string finished(std::string_view verb, std::string_view winnings, std::string_view balance) {
    return packet(verb, dealer(3, "5,9,2", "5,15,18") + player(1, hand("Hand1", 2, "8,9", "8,18")) +
                            "<Financial chipSize=\"500\" winnings=\"" + std::string(winnings) +
                            "\" balance=\"" + std::string(balance) + "\"/>");
}

class DirectorAgentTest : public ::testing::Test {
protected:
    // Counts from the making of the stack, so a later expectation includes the earlier calls. The
    // match is on the start of the line, which leaves out whatever follows the call's name.
    std::size_t hostCalls(std::string_view prefix) const {
        std::size_t n = 0;
        for (const auto& line : stack.host->log().entries()) {
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Google Test builds a new fixture for each test, so no bet, balance or log carries over from
    // one to the next.
    DirectorStack stack;
};

// Feeds the three conditions one at a time and checks after each that the set-up has not run
// early. The order of the lines matters: the console must exist before it is enabled.
TEST_F(DirectorAgentTest, SetsUpOnceWhenConfigurationRefreshAndViewAreInAndPresentsTheStoredTable) {
    EXPECT_EQ(stack.director->currentBet().minorUnits(), 500);
    stack.configuration(
        "<config><BJConsole><BalanceArea/></BJConsole><SoundList><Sound "
        "id=\"SND_Win\"/></SoundList></config>");
    stack.answer(FIRST_REFRESH);
    // Configuration and refresh are in, but without the view the answer only passes the model on.
    EXPECT_FALSE(stack.director->isReady());
    EXPECT_EQ(stack.take(), "SERVICE_BET_DATA");
    // A ready view of another name does not count as the game's view.
    stack.viewReady("PRELOAD", {"AGENT_CONDUCTOR"});
    EXPECT_EQ(stack.take(), "");
    stack.viewReady("BASEGAME");
    EXPECT_EQ(stack.take(),
              "SERVICE_ART_SETUP\nSERVICE_SOUND_SETUP\nSERVICE_SOUND_PLAY\nSERVICE_CREATE_CONSOLE\n"
              "SERVICE_DEAL_CARDS_ON_REFRESH\nSERVICE_ENABLE_CONSOLE\nSERVICE_BALANCE_UPDATE $100.00");
    EXPECT_TRUE(stack.director->isReady());
    EXPECT_EQ(stack.host->banking().balance(), 10000u);
    // Repeating the signals after set-up renews art and sound only. A second console, a second
    // deal of the stored cards or another balance update would show up here.
    stack.conductor->publish("READY");
    stack.viewReady("BASEGAME");
    EXPECT_EQ(stack.take(), "SERVICE_ART_SETUP\nSERVICE_SOUND_SETUP\nSERVICE_SOUND_PLAY");
}

// The bet is taken from the host's balance before the request goes; a bet above it sends nothing.
TEST_F(DirectorAgentTest, DealsTheWholeBalanceButNotOneUnitMore) {
    struct Case {
        std::uint32_t bet;
        std::string published;
        std::uint32_t balanceAfter;
    };
    // The pair brackets the limit: with 10000 in the bank, a bet of 10000 goes through and leaves
    // 0, while 10001 is turned down with the balance untouched.
    const Case cases[] = {
        {10000,
         "SERVICE_BALANCE_UPDATE $0.00\nSERVICE_CLEAN_TABLE_NEW_DEAL 10000\nPREPARE_FOR_DEAL_INITIAL_CARDS\n"
         "SERVICE_SEND_PACKET_DEAL 10000",
         0},
        {10001, "SERVICE_CLEAR_MESSAGES\nSERVICE_REMOVE_CHIPS @0\nSERVICE_ENABLE_CONSOLE", 10000},
    };
    for (const auto& c : cases) {
        // This local stack hides the fixture's, so the debit of one case cannot reach the next.
        DirectorStack stack;
        stack.setUp(FIRST_REFRESH);
        stack.sequencer->publish(GfxServer::SERVICE_BET_VALUE_CHANGED,
                                 DirectorAgent::BetValueRecord{Money::fromUnsigned(c.bet)});
        // The bet change publishes button updates of its own, which are not part of the deal.
        stack.log.clear();
        stack.click(ConsoleAgent::SERVICE_ON_DEAL_CLICKED, "btn_Deal");
        EXPECT_EQ(stack.take(), c.published) << c.bet;
        EXPECT_EQ(stack.host->banking().balance(), c.balanceAfter) << c.bet;
        // A distance of 0 means the search ran to the end without a match: even for the accepted
        // bet the director only publishes the send service and makes no server call itself.
        EXPECT_EQ(stack.host->log().entries().end() -
                      std::find_if(stack.host->log().entries().begin(), stack.host->log().entries().end(),
                                   [](const std::string& l) { return l.rfind("server.sendPacket", 0) == 0; }),
                  0);
    }
}

TEST_F(DirectorAgentTest, InsuranceOnABetOf25Stakes12AndTheAnswerStandsABlackjack) {
    stack.setUp(FIRST_REFRESH);
    stack.sequencer->publish(GfxServer::SERVICE_BET_VALUE_CHANGED,
                             DirectorAgent::BetValueRecord{Money::fromUnsigned(25)});
    EXPECT_EQ(
        stack.take(),
        "SERVICE_ENABLE_BUTTON btn_Deal\nSERVICE_ENABLE_BUTTON btn_Clear\nSERVICE_DISABLE_BUTTON btn_Rebet");
    // Half of 25 rounds down to 12, and the model holds it as soon as the bet changes, before any
    // deal.
    EXPECT_EQ(stack.reader->details()->financial_insBet(), 12u);
    stack.click(ConsoleAgent::SERVICE_ON_DEAL_CLICKED, "btn_Deal");
    // An ace and a king against the dealer's ace: insurance is offered before anything else.
    stack.answer(start("0,12", "10,21", "13", "10"));
    stack.log.clear();
    stack.click(ConsoleAgent::SERVICE_ON_INSURANCE_CLICKED, "btn_Ins");
    EXPECT_EQ(stack.take(),
              "SERVICE_BALANCE_UPDATE $99.63\nSERVICE_SHOW_CHIPS 12@2 unclamped\nSERVICE_CLEAR_MESSAGES\n"
              "SERVICE_SEND_PACKET_INSURANCE");
    // Both stakes are gone before the answer arrives: 10000 - 25 - 12 = 9963, shown as $99.63.
    EXPECT_EQ(stack.host->banking().balance(), 10000u - 25 - 12);
    // The answer repeats the balance the host already has, so no balance update follows. The hand
    // is a blackjack, so the stand goes out without a click.
    stack.answer(packet("Insurance", "<Financial insBet=\"12\" balance=\"9963\"/>"));
    EXPECT_EQ(stack.take(), "SERVICE_BET_DATA\nSERVICE_SEND_PACKET_STAND");
    // The deal's bet is the chip size from then on: a rebet places it again.
    EXPECT_EQ(stack.reader->details()->financial_chipSize(), 25u);
    stack.click(ConsoleAgent::SERVICE_ON_REBET_CLICKED, "btn_Rebet");
    EXPECT_EQ(stack.take(), "SERVICE_CLEAN_TABLE_NEW_DEAL none\nSERVICE_SHOW_CHIPS 25@0");
}

TEST_F(DirectorAgentTest, DecliningInsuranceWithABlackjackStandsAtOnceAndWithoutOnePlaysOn) {
    struct Case {
        std::string ids, totals, published;
    };
    // Card ids 0 and 12 make a blackjack (code 21), which leaves nothing to decide; ids 8 and 9
    // make 19 (code 18), so the player gets the console back.
    const Case cases[] = {
        {"0,12", "10,21", "SERVICE_CLEAR_MESSAGES\nSERVICE_SEND_PACKET_STAND"},
        {"8,9", "8,18", "SERVICE_CLEAR_MESSAGES\nSERVICE_ENABLE_CONSOLE"},
    };
    for (const auto& c : cases) {
        DirectorStack stack;
        stack.setUp(FIRST_REFRESH);
        stack.click(ConsoleAgent::SERVICE_ON_DEAL_CLICKED, "btn_Deal");
        stack.answer(start(c.ids, c.totals, "13", "10"));
        // The dealer's card 13 is an ace (13 modulo 13 is 0), which opens the offer. Without it
        // the click below would test nothing, hence the assertion.
        ASSERT_TRUE(stack.reader->details()->canInsureH1());
        stack.log.clear();
        stack.click(ConsoleAgent::SERVICE_ON_INSURANCE_NO_CLICKED, "btn_InsNo");
        EXPECT_EQ(stack.take(), c.published) << c.ids;
        EXPECT_FALSE(stack.reader->details()->canInsureH1());
    }
}

TEST_F(DirectorAgentTest, AHitToTwentyOneStandsWithoutAClick) {
    stack.setUp(FIRST_REFRESH);
    stack.click(ConsoleAgent::SERVICE_ON_DEAL_CLICKED, "btn_Deal");
    stack.answer(start("8,9", "8,18", "5", "5"));
    EXPECT_EQ(stack.director->currentBet().minorUnits(), 500);
    stack.log.clear();
    stack.click(ConsoleAgent::SERVICE_ON_HIT_CLICKED, "btn_Hit");
    EXPECT_EQ(stack.take(), "PREPARE_FOR_DEAL_CARD btn_Hit\nSERVICE_SEND_PACKET_HIT");
    // Card id 1 is a two, which takes the hand from 19 to 21, sent as code 20. The card is dealt
    // before the stand goes out.
    stack.answer(oneCard("Hit", "1", "20"));
    EXPECT_EQ(stack.take(), "SERVICE_BET_DATA\nSERVICE_DEAL_PLAYER_CARD\nSERVICE_SEND_PACKET_STAND");
}

// A paying round shows its win and sets the host's balance from the answer; one that paid nothing
// leaves the balance as the debit left it. The console is enabled either way.
TEST_F(DirectorAgentTest, TheWinStepPaysOnlyWhatTheRoundWon) {
    struct Case {
        std::string verb, winnings, balance, published;
        std::uint32_t hostBalance;
    };
    // Each round starts with a debit of 500, leaving 9500. The win sets 10500 from the answer. The
    // other two answers say 9000 on purpose: a host balance still at 9500 proves that their figure
    // was ignored. An empty winnings text counts as no win, just like "0".
    const Case cases[] = {
        {"Stay", "1000", "10500",
         "SERVICE_BET_DATA\nSERVICE_DEAL_CARDS_TO_FINISH dealer\nSERVICE_SHOW_CHIPS 1000@3\n"
         "SERVICE_BALANCE_UPDATE $105.00\nSERVICE_ENABLE_CONSOLE",
         10500},
        {"Double", "0", "9000",
         "SERVICE_BET_DATA\nSERVICE_DEAL_CARDS_TO_FINISH player\nSERVICE_ENABLE_CONSOLE", 9500},
        {"HitStay", "", "9000",
         "SERVICE_BET_DATA\nSERVICE_DEAL_CARDS_TO_FINISH player\nSERVICE_ENABLE_CONSOLE", 9500},
    };
    for (const auto& c : cases) {
        DirectorStack stack;
        stack.setUp(FIRST_REFRESH);
        stack.click(ConsoleAgent::SERVICE_ON_DEAL_CLICKED, "btn_Deal");
        stack.answer(start("8,9", "8,18", "5", "5"));
        stack.log.clear();
        stack.answer(finished(c.verb, c.winnings, c.balance));
        EXPECT_EQ(stack.take(), c.published) << c.verb;
        EXPECT_EQ(stack.host->banking().balance(), c.hostBalance) << c.verb;
    }
}

TEST_F(DirectorAgentTest, ClearAndRebetMoveOnlyChipsAndTheBet) {
    stack.setUp(FIRST_REFRESH);
    // A bet of zero publishes nothing, not even a button update.
    stack.sequencer->publish(GfxServer::SERVICE_BET_VALUE_CHANGED,
                             DirectorAgent::BetValueRecord{Money::fromUnsigned(0)});
    EXPECT_EQ(stack.take(), "");
    stack.sequencer->publish(GfxServer::SERVICE_BET_VALUE_CHANGED,
                             DirectorAgent::BetValueRecord{Money::fromUnsigned(750)});
    stack.log.clear();
    stack.click(ConsoleAgent::SERVICE_ON_CLEAR_CLICKED, "btn_Clear");
    EXPECT_EQ(stack.take(),
              "SERVICE_REMOVE_ALL_CHIPS\nSERVICE_CLEAR_MESSAGES\nSERVICE_SHOW_CHIPS 0@0 unclamped");
    // Clearing asks for the chips to go but leaves the director's bet alone; that changes when the
    // sequencer reports a new value.
    EXPECT_EQ(stack.director->currentBet().minorUnits(), 750);
    stack.click(ConsoleAgent::SERVICE_ON_REBET_CLICKED, "btn_Rebet");
    // The rebet takes the model's chip size, still 500 from the refresh, because the 750 was never
    // dealt.
    EXPECT_EQ(stack.take(), "SERVICE_CLEAN_TABLE_NEW_DEAL none\nSERVICE_SHOW_CHIPS 500@0");
    EXPECT_EQ(stack.director->currentBet().minorUnits(), 500);
}

TEST_F(DirectorAgentTest, TheBetFollowsTheChipSizeTheSequencerClamped) {
    stack.setUp(FIRST_REFRESH);
    // The new size is written to the model first, since the event carries no record and the
    // director has to read the amount from there.
    stack.reader->details()->setFinancial_chipSize(100);
    stack.sequencer->publish(GfxServer::SERVICE_BET_CHANGED);
    EXPECT_EQ(stack.director->currentBet().minorUnits(), 100);
}

// A refused request took no stake at the table: the host gets the table's balance back, so the bet
// debited before the request is not lost, and the player may act again.
TEST_F(DirectorAgentTest, ARefusedRequestGivesTheStakeBackAndEnablesTheConsole) {
    stack.setUp(FIRST_REFRESH);
    stack.click(ConsoleAgent::SERVICE_ON_DEAL_CLICKED, "btn_Deal");
    // The stake leaves the host on the click, before any answer: 10000 - 500 = 9500.
    EXPECT_EQ(stack.host->banking().balance(), 9500u);
    stack.log.clear();
    stack.answer(
        packet("Error", "<Error code=\"BET_NOT_A_STEP\" request=\"Start\"/><Financial balance=\"10000\"/>"));
    EXPECT_EQ(stack.take(), "SERVICE_BET_DATA\nSERVICE_BALANCE_UPDATE $100.00\nSERVICE_ENABLE_CONSOLE");
    EXPECT_EQ(stack.host->banking().balance(), 10000u);
    EXPECT_TRUE(stack.reader->details()->canDeal());
}

TEST_F(DirectorAgentTest, AnAnswerOfAnotherVerbOnlyPassesTheModelOn) {
    stack.setUp(FIRST_REFRESH);
    // Neither verb may touch the console, the chips or the balance, so the model update has to be
    // the only line.
    for (const char* verb : {"Surrender", "Whatever"}) {
        stack.answer(packet(verb));
        EXPECT_EQ(stack.take(), "SERVICE_BET_DATA") << verb;
    }
    // An "Error" without a balance changes no money.
    stack.answer(packet("Error", "<Error code=\"NO_ROUND\"/>"));
    EXPECT_EQ(stack.take(), "SERVICE_BET_DATA\nSERVICE_ENABLE_CONSOLE");
    EXPECT_EQ(stack.host->banking().balance(), 10000u);
    // Nor does one the host cannot carry (2^32 would wrap to a balance of 0): the reader refuses it
    // before the director hears of it.
    for (const char* balance : {"4294967296", "-5", "junk"}) {
        stack.answer(packet(
            "Error", std::string("<Error code=\"NO_ROUND\"/><Financial balance=\"") + balance + "\"/>"));
        // Not even SERVICE_BET_DATA appears, which shows that the answer stopped at the reader.
        EXPECT_EQ(stack.take(), "") << balance;
        EXPECT_EQ(stack.host->banking().balance(), 10000u) << balance;
    }
}

// The string table goes to the host on every ready view; the dialogs only once they have arrived.
TEST_F(DirectorAgentTest, RegistersTheStringsOnEveryViewAndNeverHandsOnEmptyDialogs) {
    auto& registry = TheMostIntelligentLoader::instance();
    stack.viewReady("PRELOAD", {});
    // With no string table loaded, a ready view has nothing to register.
    EXPECT_EQ(hostCalls("localized.registerStrings"), 0u);
    auto strings = registry.addResource("Strings", "silverdeal_strings.xml", "xml");
    strings->data =
        platform::lang::Any(platform::xml::Document::parse(
                                R"(<data version="8.0.0-en"><String name="WIN_LABEL" value="Win"/></data>)")
                                .root());
    // The entry exists but has no data yet, the state of a file still on its way. The next view
    // must register the strings and skip the dialogs.
    registry.addResource("Dialogs", "dialogs.xml", "xml");
    stack.viewReady("PRELOAD", {});
    EXPECT_EQ(hostCalls("localized.registerStrings"), 1u);
    EXPECT_EQ(hostCalls("localized.translateAttributeValues"), 0u);
    registry.getResourceContainer("Dialogs")->data = platform::lang::Any(
        platform::xml::Document::parse(R"(<dialogs><dialog id="Stats" text="@WIN_LABEL"/></dialogs>)")
            .root());
    stack.viewReady("BASEGAME", {});
    // The total of 2 shows that the strings are registered again on this view, while the dialogs,
    // now with data, are translated for the first time.
    EXPECT_EQ(hostCalls("localized.registerStrings"), 2u);
    EXPECT_EQ(hostCalls("localized.translateAttributeValues"), 1u);
    EXPECT_EQ(stack.host->localized().getStringFromId("WIN_LABEL"), "Win");
}

TEST_F(DirectorAgentTest, FollowsTheHostsBalanceUntilDisposed) {
    stack.setUp(FIRST_REFRESH);
    stack.host->banking().setBalance(7700);
    // The test dispatches the change itself, and the single update line below comes from that
    // event. The same event object is sent again after dispose().
    platform::host::ApiBankingEvent changed(platform::host::ApiBankingEvent::BALANCE_CHANGE);
    stack.host->banking().dispatchEvent(changed);
    EXPECT_EQ(stack.take(), "SERVICE_BALANCE_UPDATE $77.00");
    EXPECT_EQ(stack.reader->details()->financial_balance(), 7700);
    stack.director->dispose();
    // The banking object outlives the director's work, so dispose() must end the listening;
    // otherwise this event would publish another balance update.
    stack.host->banking().dispatchEvent(changed);
    EXPECT_EQ(stack.take(), "");
}

}  // namespace
}  // namespace silverdeal_test
