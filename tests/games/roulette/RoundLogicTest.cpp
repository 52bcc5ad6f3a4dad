#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogicStack.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "support/ErrorText.hpp"

namespace roulette_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using roulette::logic::GameState;

using RoundLogicTest = LogicStack;

// Counts requests in the host's log by the start of the entry, so a longer verb beginning with the
// same letters would be counted too.
std::size_t sent(sim::host::LocalHost& host, const std::string& verb) {
    return host.log().entriesStartingWith("server.sendPacket verb=" + verb).size();
}

TEST_F(RoundLogicTest, TheGateOpensOnceWhenFourComponentsAndThreeFilesAreIn) {
    for (auto* component : {felt.get(), chips.get(), console.get()}) {
        component->publish("READY");
    }
    for (const char* id : {"RealMoney", "Sounds", "Tutorial", "Strings"}) {
        file(id);
    }
    EXPECT_EQ(take(), std::vector<std::string>{});
    // The bet book does not exist until the gate opens, so code that runs earlier has to expect
    // null.
    EXPECT_EQ(logic->betBook(), nullptr);
    // The wheel is the last one awaited: its notice alone opens the gate, which sends the one
    // Refresh.
    wheel->publish("READY");
    EXPECT_THAT(take(), ElementsAre("COMPONENTS_READY", "REFRESH"));
    EXPECT_EQ(sent(*host, "Refresh"), 1u);
    EXPECT_EQ(logic->selectedChip(), 100);
    // Late repeats from a component and a file must not open the gate again, or a second Refresh
    // would go out.
    wheel->publish("READY");
    file("Strings");
    EXPECT_EQ(take(), std::vector<std::string>{});
    EXPECT_EQ(sent(*host, "Refresh"), 1u);
}

// The layers' notice and two sections reach the components under the logic's own services, the
// record passed on as it came.
TEST_F(RoundLogicTest, TheLayersAndTwoSectionsAreRelayedUnderItsOwnNames) {
    auto config = StandInPublisher::registered("AGENT_CONFIG", {"CHIP_PILE_CONFIG", "FELT_AREA"});
    auto layers = StandInPublisher::registered("AGENT_LAYERS", {"LAYERSDONE"});
    test_support::PublicationRecorder relayed;
    // Writes a record as its service name, followed by the text it carries if there is one; LAYERS
    // carries none and stands alone. The template keyword is needed because the record's type is
    // only known when the lambda is called.
    relayed.describe = [](const auto& record) {
        const auto* section = record.data().template tryAs<std::string>();
        return std::string(record.service()) + (section ? "=" + *section : "");
    };
    for (const char* service : {"LAYERS", "CONFIG_CHIP_PILES", "CONFIG_FELT_HIT_AREA"}) {
        relayed.follow(Logic::PUBLISHER_NAME, service);
    }
    config->publish("CHIP_PILE_CONFIG", platform::lang::Any(std::string("piles")));
    config->publish("FELT_AREA", platform::lang::Any(std::string("rects")));
    layers->publish("LAYERSDONE");
    EXPECT_THAT(relayed.entries, ElementsAre("CONFIG_CHIP_PILES=piles", "CONFIG_FELT_HIT_AREA=rects", "LAYERS"));
}

// The limits must be set before the first round opens, since a placement is measured against them.
// CHANGE_STATE=0 therefore comes last, after balance and win are shown.
TEST_F(RoundLogicTest, TheRefreshAnswerSetsTheTableAndOpensTheFirstRound) {
    openGate();
    take();
    answer(refreshAnswer(123456));
    EXPECT_THAT(take(), ElementsAre("REFRESH_PACKET_RECEIVED", "UPDATE_BALANCE=123456", "UPDATE_WIN=0",
                                    "CHANGE_STATE=0"));
    EXPECT_TRUE(host->localStatus().initialized());
    // A group's limit is the table's maximum bet times the group's multiplier, here 1000 times 18.
    EXPECT_EQ(BetConfig::ALL_LIMITS()[0], 18000);
    EXPECT_FALSE(logic->betBook()->hasReBet());
    EXPECT_EQ(host->log().entriesStartingWith("sounds.play id=snd_background group=Roulette start=0 loops=2147483647")
                  .size(),
              1u);
}

TEST_F(RoundLogicTest, PlacementsFollowTheMinimumTheRoomAndTheLimit) {
    ready();
    const auto money = [&](double amount) { return host->currencyDisplay().formatToCurrency(amount); };
    struct Step {
        std::int32_t chip;
        std::int32_t group;
        std::int32_t spot;
        std::vector<std::string> published;
    };
    // The steps build on one another in the same book. Group 2 allows 1000 a spot, so a chip of
    // 5000 is cut to 1000; group 0 allows 18000, so 20000 is cut to that. The chip's text shows
    // the total on its spot, while UPDATE_BET shows the total of the table: 1000, 1500, 2000, then
    // 20000. The state changes only with the first stake.
    const std::vector<Step> steps = {
        // The first chip of a bet readies the spin before it lands; larger than the room: the room.
        {5000, 2, 17, {"CHANGE_STATE=1", "ANIMATE_BET_CHIP=2/17 1000 chip 5000 \"Max Bet " + money(1000) + "\"",
                       "UPDATE_BET=1000"}},
        // At the limit: only the toast.
        {100, 2, 17, {"SHOW_TOAST_MESSAGE=\"Max Bet " + money(1000) + "\""}},
        {500, 2, 5, {"ANIMATE_BET_CHIP=2/5 500 chip 500 \"" + money(500) + "\"", "UPDATE_BET=1500"}},
        // Exactly the room: placed whole, the new total shown.
        {500, 2, 5, {"ANIMATE_BET_CHIP=2/5 500 chip 500 \"" + money(1000) + "\"", "UPDATE_BET=2000"}},
        {20000, 0, 4, {"ANIMATE_BET_CHIP=0/4 18000 chip 20000 \"Max Bet " + money(18000) + "\"", "UPDATE_BET=20000"}},
    };
    for (const Step& step : steps) {
        chip(step.chip);
        place(step.group, step.spot);
        EXPECT_EQ(take(), step.published) << step.chip << " on " << step.group << "/" << step.spot;
    }
    EXPECT_EQ(logic->betBook()->totalBet().minorUnits(), 20000);
}

// With a minimum of 150 the chip of 100 is raised to 150. The notice carries both figures, the
// amount staked and the chip chosen.
TEST_F(RoundLogicTest, AChipBelowTheMinimumPlacesTheMinimum) {
    openGate();
    answer(refreshAnswer(100000, "", 150, 1000));
    take();
    place(3, 0);
    EXPECT_THAT(take(), ElementsAre("CHANGE_STATE=1",
                                    "ANIMATE_BET_CHIP=3/0 150 chip 100 \"Minimum Bet " +
                                        host->currencyDisplay().formatToCurrency(150) + "\"",
                                    "UPDATE_BET=150"));
}

TEST_F(RoundLogicTest, ClearsFallBackToStartOrRebet) {
    ready();
    place(2, 1);
    place(2, 2);
    take();
    // Nothing lies on this spot, so the clear publishes nothing, not even an unchanged total.
    clear(2, 3);
    EXPECT_EQ(take(), std::vector<std::string>{});
    clear(2, 1);
    EXPECT_THAT(take(), ElementsAre("UPDATE_BET=100", "CLEAR_CHIP_PILE"));
    // This clear takes the last stake, and with no earlier layout to offer, the state falls back
    // to 0.
    clear(2, 2);
    EXPECT_THAT(take(), ElementsAre("UPDATE_BET=0", "CLEAR_CHIP_PILE", "CHANGE_STATE=0"));

    // With a rebet layout the last clear offers the rebet; clear all still starts afresh.
    finish();
    // A rebet layout arrives with the Refresh answer, and a second Refresh answer is refused, so
    // the stack is started anew.
    start({});
    ready(100000, wireStakes({{12, 500}}));
    place(2, 1);
    clear(2, 1);
    EXPECT_THAT(take(), ElementsAre("CHANGE_STATE=1", "ANIMATE_BET_CHIP=2/1 100 chip 100 \"" +
                                        host->currencyDisplay().formatToCurrency(100) + "\"",
                                    "UPDATE_BET=100", "UPDATE_BET=0", "CLEAR_CHIP_PILE", "CHANGE_STATE=5"));
    console->publish("CONSOLE_REBET");
    EXPECT_THAT(take(), ElementsAre("DRAW_CHIP_COLLECTION", "CHANGE_STATE=1", "UPDATE_BET=500"));
    // Place 12 of the wire layout is the first of group 2, spot 0.
    EXPECT_EQ(logic->betBook()->betAmountById(2, 0), 500);
    // Clearing the whole table leads to state 0 although a rebet layout is still held, whereas
    // removing the last single chip led to state 5.
    console->publish("CONSOLE_CLEAR");
    EXPECT_THAT(take(), ElementsAre("CLEAR_FELT", "CHANGE_STATE=0"));
}

// Follows the money through one round: 10000 less the stake of 1000 shows as 9000 at once, before
// the server has answered, and the win of 36000 brings it to 45000.
TEST_F(RoundLogicTest, ARoundRunsFromTheSpinToTheRebet) {
    ready(10000);
    chip(1000);
    place(2, 17);
    take();
    console->publish("CONSOLE_SPIN");
    EXPECT_THAT(take(), ElementsAre("UPDATE_BALANCE=9000", "UPDATE_WIN=0", "START_SPIN"));
    EXPECT_EQ(sent(*host, "Spin"), 1u);
    wheel->publish("TRANSITION_IN_COMPLETE");
    EXPECT_THAT(take(), ElementsAre("CHANGE_STATE=2"));
    // The book is emptied when the wheel is in. The stakes live on only in the rebet memory, which
    // the end of this test draws on.
    EXPECT_EQ(logic->betBook()->totalBet().minorUnits(), 0);
    answer("<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"45000\" winAmt=\"36000\"/>"
           "<Spin winPos=\"17\" winBetArea=\"" + wireStakes({{29, 36000}}) + "\"/></Response></Packet>");
    // The answer is announced, but the new balance and the win wait for SPIN_COMPLETE. Showing
    // them now would give the result away while the wheel still turns.
    EXPECT_THAT(take(), ElementsAre("SPIN_PACKET_RECEIVED"));
    wheel->publish("SPIN_COMPLETE");
    EXPECT_THAT(take(), ElementsAre("CHANGE_STATE=3", "CHANGE_STATE=4", "UPDATE_BALANCE=45000", "UPDATE_WIN=36000"));
    wheel->publish("TRANSITION_OUT_COMPLETE");
    EXPECT_THAT(take(), ElementsAre("WHEEL_FADE_OUT_COMPLETE", "START_WIN_ANIMATION=17"));
    EXPECT_EQ(host->log().entriesStartingWith("sounds.play id=snd_playerwins").size(), 1u);
    // The end of the win animation closes the round: state 6, then directly state 5, in which the
    // last bet can be repeated.
    chips->publish("WIN_ANIMATION_COMPLETE");
    EXPECT_THAT(take(), ElementsAre("CHANGE_STATE=6", "CHANGE_STATE=5"));
    // The next round may be the same bet again.
    console->publish("CONSOLE_REBET");
    EXPECT_THAT(take(), ElementsAre("DRAW_CHIP_COLLECTION", "CHANGE_STATE=1", "UPDATE_BET=1000"));
}

// The marker goes to the winning number 3 even though nothing was won; only the sound depends on
// the amount.
TEST_F(RoundLogicTest, AWinOfNothingPlaysNoWinSoundButShowsTheMarker) {
    ready(10000);
    place(2, 17);
    console->publish("CONSOLE_SPIN");
    wheel->publish("TRANSITION_IN_COMPLETE");
    answer("<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"9900\" winAmt=\"0\"/>"
           "<Spin winPos=\"3\" winBetArea=\"" + wireStakes({}) + "\"/></Response></Packet>");
    take();
    wheel->publish("SPIN_COMPLETE");
    EXPECT_THAT(take(), ElementsAre("CHANGE_STATE=3", "CHANGE_STATE=4", "UPDATE_BALANCE=9900", "UPDATE_WIN=0"));
    wheel->publish("TRANSITION_OUT_COMPLETE");
    EXPECT_THAT(take(), ElementsAre("WHEEL_FADE_OUT_COMPLETE", "START_WIN_ANIMATION=3"));
    EXPECT_TRUE(host->log().entriesStartingWith("sounds.play id=snd_playerwins").empty());
}

// Placements are not checked against the balance: three chips of 500 stand on the felt with only
// 1000 in hand. The check comes with CONSOLE_SPIN, which then sends nothing and reports the
// shortage to the host once.
TEST_F(RoundLogicTest, TheFundsAreThoseOfTheLastAnswer) {
    ready(1000);
    chip(500);
    place(2, 1);
    place(2, 2);
    place(2, 3);
    take();
    console->publish("CONSOLE_SPIN");
    EXPECT_EQ(take(), std::vector<std::string>{});
    EXPECT_EQ(host->log().entriesStartingWith("banking.insufficientFunds").size(), 1u);
    EXPECT_EQ(sent(*host, "Spin"), 0u);
    // The stakes stay, and are remembered for a rebet.
    EXPECT_EQ(logic->betBook()->totalBet().minorUnits(), 1500);
    EXPECT_TRUE(logic->betBook()->hasReBet());
    // Taking one chip off brings the total from 1500 to 1000, exactly the balance.
    clear(2, 3);
    take();
    // A total equal to the balance is accepted.
    console->publish("CONSOLE_SPIN");
    EXPECT_THAT(take(), ElementsAre("UPDATE_BALANCE=0", "UPDATE_WIN=0", "START_SPIN"));
}

// From START_SPIN to the win animation's end nothing from the felt or the console is taken: one
// Spin per round, and no stake that the win marker's clear could hide.
TEST_F(RoundLogicTest, ASpinInPlayTakesNoFeltOrConsoleNotice) {
    // The last bet gives CONSOLE_REBET a layout it could place, so its being ignored is due to the
    // spin and not to an empty memory.
    ready(10000, wireStakes({{12, 500}}));
    place(2, 1);
    console->publish("CONSOLE_SPIN");
    take();
    // Each notice is sent on both sides of a TRANSITION_IN_COMPLETE. The repeated wheel notices
    // must not send another Spin either.
    for (const auto& notice : std::vector<std::function<void()>>{
             [&] { console->publish("CONSOLE_SPIN"); }, [&] { place(2, 4); }, [&] { clear(2, 1); },
             [&] { console->publish("CONSOLE_CLEAR"); }, [&] { console->publish("CONSOLE_REBET"); }}) {
        notice();
        wheel->publish("TRANSITION_IN_COMPLETE");
        notice();
    }
    EXPECT_EQ(sent(*host, "Spin"), 1u);
    answer("<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"9900\" winAmt=\"0\"/>"
           "<Spin winPos=\"3\" winBetArea=\"" + wireStakes({}) + "\"/></Response></Packet>");
    wheel->publish("SPIN_COMPLETE");
    wheel->publish("TRANSITION_OUT_COMPLETE");
    // The wheel is out again but the win animation still runs, so this stake is refused. The same
    // placement after WIN_ANIMATION_COMPLETE goes through.
    place(2, 4);
    EXPECT_EQ(logic->betBook()->totalBet().minorUnits(), 0);
    take();
    chips->publish("WIN_ANIMATION_COMPLETE");
    place(2, 4);
    EXPECT_THAT(take(), ElementsAre("CHANGE_STATE=6", "CHANGE_STATE=5", "CHANGE_STATE=1", "ANIMATE_BET_CHIP=2/4 100 chip 100 \"" +
                                        host->currencyDisplay().formatToCurrency(100) + "\"",
                                    "UPDATE_BET=100"));
}

TEST_F(RoundLogicTest, NoticesThatCannotApplyAreIgnored) {
    // Before the Refresh answer there are no limits.
    openGate();
    take();
    // The gate is open and the book exists, yet with no limits to measure a stake against, the
    // placement is dropped without a notice.
    place(2, 1);
    console->publish("CONSOLE_SPIN");
    EXPECT_EQ(take(), std::vector<std::string>{});
    answer(refreshAnswer(10000));
    take();
    // A rebet before any rebet layout, and a spin with no stake.
    console->publish("CONSOLE_REBET");
    console->publish("CONSOLE_SPIN");
    EXPECT_EQ(take(), std::vector<std::string>{});
    // The spin with no stake must not have stored its empty layout as a rebet.
    EXPECT_FALSE(logic->betBook()->hasReBet());
    EXPECT_EQ(sent(*host, "Spin"), 0u);
}

// Tries the closing notices first with no spin at all, then with a spin whose answer is still out.
// Taking them in the second case would end the round without a winning number or balance to show.
TEST_F(RoundLogicTest, TheEndsOfARoundCountOnlyForASpinWithItsAnswer) {
    ready(10000);
    const auto ends = [&] {
        wheel->publish("SPIN_COMPLETE");
        wheel->publish("TRANSITION_OUT_COMPLETE");
        chips->publish("WIN_ANIMATION_COMPLETE");
    };
    wheel->publish("TRANSITION_IN_COMPLETE");
    ends();
    EXPECT_EQ(take(), std::vector<std::string>{});
    place(2, 1);
    console->publish("CONSOLE_SPIN");
    wheel->publish("TRANSITION_IN_COMPLETE");
    take();
    // The answer is not in yet.
    ends();
    EXPECT_EQ(take(), std::vector<std::string>{});
    // The spin stays in play, so the round can still be finished once its answer comes.
    EXPECT_TRUE(logic->spinInPlay());
}

TEST_F(RoundLogicTest, ASpinWithNoStakeLeavesTheRebetMemory) {
    ready(10000, wireStakes({{12, 500}}));
    // An empty spin is dropped before the stakes are remembered; otherwise it would replace the
    // stored 500 with nothing.
    console->publish("CONSOLE_SPIN");
    EXPECT_EQ(take(), std::vector<std::string>{});
    console->publish("CONSOLE_REBET");
    EXPECT_THAT(take(), ElementsAre("DRAW_CHIP_COLLECTION", "CHANGE_STATE=1", "UPDATE_BET=500"));
}

TEST_F(RoundLogicTest, ALastBetThatBreaksTheLimitsIsNotOfferedAgain) {
    // Place 12 lies in group 2 with its limit of 1000, so 5000 is too much, and 50 falls short of
    // the minimum.
    for (const auto& lastBet : {wireStakes({{12, 5000}}), wireStakes({{12, 50}})}) {
        ready(100000, lastBet);
        EXPECT_FALSE(logic->betBook()->hasReBet()) << lastBet.substr(0, 40);
        console->publish("CONSOLE_REBET");
        EXPECT_EQ(take(), std::vector<std::string>{});
        // Each layout needs a fresh stack, because a running one accepts only one Refresh answer.
        finish();
        start({});
    }
}

// Answers can be well formed and still not fit the limits or the point the round has reached. A
// refusal must come before anything is published or taken over.
TEST_F(RoundLogicTest, AnswersThatDoNotFitTheRoundAreRefused) {
    openGate();
    take();
    // Limits that let no chip through: refused, nothing shown, the host not told it is initialised.
    EXPECT_THAT(test_support::errorText([&] { answer(refreshAnswer(100000, "", 60000, 60000)); }),
                HasSubstr("lets none of the chips"));
    EXPECT_THAT(test_support::errorText([&] { answer(refreshAnswer(100000, "", 500, 100)); }),
                HasSubstr("minBet 500 is above maxBet 100"));
    EXPECT_EQ(take(), std::vector<std::string>{});
    EXPECT_FALSE(host->localStatus().initialized());
    // The refused answers do not count as the first Refresh, so a proper one is still accepted
    // after them.
    answer(refreshAnswer(100000));
    take();
    EXPECT_THAT(test_support::errorText([&] { answer(refreshAnswer(5)); }), HasSubstr("second Refresh answer"));
    EXPECT_THAT(test_support::errorText([&] {
                    answer("<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"1\" winAmt=\"0\"/>"
                           "<Spin winPos=\"3\" winBetArea=\"" + wireStakes({}) + "\"/></Response></Packet>");
                }),
                HasSubstr("no spin waiting"));
    EXPECT_EQ(take(), std::vector<std::string>{});
    // Neither the 5 of the second Refresh nor the 1 of the unasked Spin has replaced the last good
    // balance.
    EXPECT_EQ(logic->lastResult()->balance, 100000u);
}

}  // namespace
}  // namespace roulette_test
