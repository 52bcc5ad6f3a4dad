/*
 * Runs the complete blackjack module on a local host, from start to stop, and plays it by tapping
 * its buttons. The fixture starts, restarts and taps; the tests then compare what the console
 * shows with the model, the host's balance and the requests sent. Taps and answers take effect
 * over time, so settle() has to run before a result that depends on an answer is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/framework/Broker.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::games::framework::Broker;

// The broker's map is keyed by name, so its own order says nothing about the publishers' ids.
// Pairing id and name and sorting the pairs puts them in the order of their internal ids.
std::vector<std::string> publishersInOrder() {
    std::vector<std::pair<int, std::string>> byId;
    for (const auto& [name, publisher] : Broker::instance().publisherMap()) {
        byId.emplace_back(publisher->internalID(), std::string(publisher->name()));
    }
    std::sort(byId.begin(), byId.end());
    std::vector<std::string> names;
    for (auto& [id, name] : byId) {
        names.push_back(std::move(name));
    }
    return names;
}

TEST_F(BlackjackModuleTest, StartsFromItsFilesToInitialisedWithTheConsoleReady) {
    start();
    EXPECT_TRUE(host->status().initialized());
    ASSERT_TRUE(console()->built());
    EXPECT_EQ(console()->balanceText(), credits(host->banking().balance()));
    EXPECT_EQ(host->banking().balance(), 100000u);
    EXPECT_FALSE(host->status().busy());
    // A new player gets a bet of the chip size to deal or clear.
    EXPECT_EQ(console()->shownButtons(), "btn_Clear btn_Deal");
    // The full list is compared, so a publisher added, dropped or given another place among the
    // ids fails here.
    EXPECT_EQ(publishersInOrder(), (std::vector<std::string>{"PUBLISHER_ON_RESPONSE",
                                                             "PUBLISHER_NEOLOADER",
                                                             "PUBLISHER_VIEW_CHANGE",
                                                             "AGENT_CONFIG",
                                                             "AGENT_LAYERS",
                                                             "AGENT_CORVID_SYSTEM",
                                                             "AGENT_CONDUCTOR",
                                                             "DATA_RESPONSE",
                                                             "DATA_SETTINGS",
                                                             "DATA_OPTIONS",
                                                             "DATA_RULESET",
                                                             "PUBLISHER_REAL_PLAYER_PROMO",
                                                             "PUBLISHER_ON_SILVER_DEAL_RESPONSE_PACKET",
                                                             "PUBLISHER_ON_SENDPACKET",
                                                             "ARTASSETSERVER",
                                                             "PUBLISHER_ON_DIRECTORAGENT",
                                                             "PUBLISHER_DEVICE_PAGE",
                                                             "KEYBOARD_NAVIGATION_AGENT", "DEVICE_OPTION_SERVER",
                                                             "PUBLISHER_ON_BJSOUNDAGENT",
                                                             "PUBLISHER_ON_CONSOLEAGENT",
                                                             "TUTORIAL_AGENT",
                                                             "AGENT_ENGINE_REGISTERED"}));
}

// Only what the hand allows can be tapped, and nothing while a request is out.
TEST_F(BlackjackModuleTest, TapsTheHandDoesNotAllowSendNothing) {
    start();
    // The count at rest. The forbidden taps must leave it alone, and the deal further down may
    // raise it by exactly one.
    const std::size_t before = requestsSent();
    // (Rebet shares its place with Deal.)
    for (const char* hidden : {"btn_Hit", "btn_Stand", "btn_Double", "btn_Split", "btn_Ins", "btn_InsNo"}) {
        tap(hidden);
        EXPECT_EQ(requestsSent(), before) << hidden;
        EXPECT_EQ(console()->shownButtons(), "btn_Clear btn_Deal") << hidden;
    }
    // The deal's answer is still on its way while the next tap comes.
    auto* deal = console()->button("btn_Deal");
    // The place is worked out before the first tap, because the button is no longer shown once the
    // request is out. Both taps then hit the same point.
    const auto bounds = deal->target()->getBounds(host->stage().get());
    // Uses the injector directly and does not settle until the second tap has come, so that tap
    // falls while the first request is still unanswered.
    injector->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    EXPECT_TRUE(host->status().busy());
    EXPECT_EQ(console()->shownButtons(), "");
    injector->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    settle();
    EXPECT_EQ(requestsSent(), before + 1);
    // One chip size is gone, not two: the second tap neither sent a request nor took a stake.
    EXPECT_EQ(host->banking().balance(), 100000u - model().financial_chipSize());
    EXPECT_FALSE(host->status().busy());
}

TEST_F(BlackjackModuleTest, AModuleStoppedMidRoundResumesItsHandOnTheSameStorage) {
    start();
    tap("btn_Deal");
    // Play on until a hand that is neither over nor offered insurance can be left standing.
    Played played;
    // The cards are not fixed, so a deal may end at once or offer insurance. Refusing insurance
    // can itself end the round, as a blackjack then stands, which is why both conditions are
    // tested again after every pass.
    while (roundOver() || shown("btn_Ins")) {
        if (shown("btn_Ins")) {
            tap("btn_InsNo");
        } else {
            playRound(played);
            // Rebet only puts the bet back on the table; the tap on Deal below starts the round.
            tap(shown("btn_Rebet") ? "btn_Rebet" : "btn_Deal");
            tap("btn_Deal");
        }
        // Ends the search after a limited number of rounds instead of dealing until the money runs
        // out.
        ASSERT_LT(played.rounds, 10);
    }
    // Copies, because the restart replaces the module and the model they come from.
    const std::vector<std::int32_t> cards = model().player_H1_cards();
    const std::string buttons = console()->shownButtons();
    const std::uint32_t balance = host->banking().balance();
    // Makes sure that the hand left behind can still be played; otherwise the tap on Stand after
    // the restart would prove nothing.
    ASSERT_NE(buttons.find("btn_Stand"), std::string::npos);

    restart();
    // The hand comes back through a refresh and not through a new deal, so the balance below must
    // be unchanged: the stake was already taken before the stop.
    EXPECT_EQ(model().verb(), "Refresh");
    EXPECT_EQ(model().player_H1_cards(), cards);
    EXPECT_EQ(console()->shownButtons(), buttons);
    EXPECT_EQ(host->banking().balance(), balance);
    EXPECT_EQ(console()->balanceText(), credits(balance));
    // The resumed hand must be playable, not just visible. It was never split, so one stand
    // finishes the round.
    tap("btn_Stand");
    EXPECT_TRUE(roundOver()) << console()->shownButtons();
    expectBalancesAgree();
}

TEST_F(BlackjackModuleTest, StopsWithTheSoundsGoneAndTheCleanUpLast) {
    start();
    tap("btn_Deal");
    host->stopModule();
    settle();
    const auto& entries = host->log().entries();
    // Gives the position of the first line with this prefix, or the number of lines if there is
    // none.
    const auto at = [&](std::string_view prefix) {
        const auto found = std::find_if(entries.begin(), entries.end(), [prefix](const std::string& line) {
            return line.rfind(prefix, 0) == 0;
        });
        return found - entries.begin();
    };
    const auto cleanedUp = at("status.setCleanedUp value=true");
    // Rules out the "not found" position, which also keeps the loop below within the log. For the
    // two checks that follow, a missing line would give a position past the clean-up and fail as
    // well.
    ASSERT_LT(cleanedUp, static_cast<std::ptrdiff_t>(entries.size()));
    EXPECT_LT(at("sounds.removeAll group=BlackJack"), cleanedUp);
    EXPECT_LT(at("status.cancelExit"), cleanedUp);
    EXPECT_TRUE(host->status().cleanedUp());
    // From the line after the clean-up on, the module must leave the server and the sounds alone,
    // as it has already reported itself gone.
    for (auto line = entries.begin() + cleanedUp + 1; line != entries.end(); ++line) {
        EXPECT_EQ(line->rfind("server.", 0), std::string::npos) << *line;
        EXPECT_EQ(line->rfind("sounds.", 0), std::string::npos) << *line;
    }
    // A publisher left in the broker would outlive its module and still be there when the next one
    // starts.
    EXPECT_TRUE(Broker::instance().publisherMap().empty());
}

}  // namespace
}  // namespace silverdeal_test
