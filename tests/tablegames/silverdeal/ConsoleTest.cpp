/*
 * Drives the running module's console by taps and checks which buttons show, what the console
 * publishes and whether the host is busy. A recorder turns each followed publication into one line
 * of text at the moment it is published, so the log proves both the order of events and the state
 * at each. A tap settles the host before it returns, so whatever a test reads afterwards is the
 * state once the consequences have played out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/framework/StageReference.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "platform/time/Clock.hpp"
#include "support/PublicationRecorder.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"
#include "tablegames/silverdeal/agents/DirectorAgent.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::tablegames::silverdeal::agents::DirectorAgent;
using brx::corvid::tablegames::silverdeal::table::buttons::BlackjackButton;

class ConsoleTest : public BlackjackModuleTest {
protected:
    // Recording starts after start(), when the console is registered and the tutorial is closed,
    // so the start-up leaves nothing in the log.
    void SetUp() override {
        BlackjackModuleTest::SetUp();
        start();
        recorder.describe = [this](const test_support::PublicationRecorder::TransportLayer& record) {
            // The payload is printed only when it is a string, as a sound's name is; a click
            // without one gets just its service name.
            const auto* sound = record.data().tryAs<std::string>();
            return std::string(record.service()) + (sound ? " " + *sound : "") +
                   " busy=" + (host->status().busy() ? "true" : "false") + " shown=[" +
                   console()->shownButtons() + "]";
        };
        recorder.follow(ConsoleAgent::PUBLISHER_NAME,
                        {ConsoleAgent::SERVICE_SOUND_PLAY, ConsoleAgent::SERVICE_ON_HIT_CLICKED,
                         ConsoleAgent::SERVICE_ON_DEAL_CLICKED, ConsoleAgent::SERVICE_ON_CLEAR_CLICKED,
                         ConsoleAgent::SERVICE_ON_REBET_CLICKED},
                        100);
    }
    // The log is declared before the recorder that writes to it, so it is built first and
    // destroyed last.
    std::vector<std::string> log;
    test_support::PublicationRecorder recorder{log};
};

// The sound first, then busy with every button hidden, then the click for the director.
TEST_F(ConsoleTest, AClickSoundsHidesEverythingAndThenHandsTheRoundOn) {
    tap("btn_Deal");
    // This must stop the test on a mismatch, because the lines below index the log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "SERVICE_SOUND_PLAY SND_Button busy=false shown=[btn_Clear btn_Deal]");
    EXPECT_EQ(log[1], "SERVICE_ON_DEAL_CLICKED busy=true shown=[]");
}

TEST_F(ConsoleTest, ClearAndRebetSwitchEachOtherWithoutMakingTheHostBusy) {
    // Clear leaves only Rebet, and Rebet brings back Clear and Deal. The last log line alone is
    // compared, since every tap also records its sound.
    tap("btn_Clear");
    EXPECT_EQ(console()->shownButtons(), "btn_Rebet");
    EXPECT_FALSE(host->status().busy());
    tap("btn_Rebet");
    EXPECT_EQ(console()->shownButtons(), "btn_Clear btn_Deal");
    EXPECT_FALSE(host->status().busy());
    EXPECT_EQ(log.back(), "SERVICE_ON_REBET_CLICKED busy=false shown=[btn_Clear btn_Deal]");
}

// An enabling shows what the round allows and leaves every button it does not name as it was.
TEST_F(ConsoleTest, EnablingLeavesTheButtonsItDoesNotNameAsTheyWere) {
    tap("btn_Deal");
    // The fixture's fixed seed deals a hand that allows only hit and stand. If another seed
    // changed that, the test would stop here instead of failing further down for an unclear
    // reason.
    ASSERT_EQ(console()->shownButtons(), "btn_Hit btn_Stand");
    auto director = brx::corvid::games::framework::Diplomat::publisherByName(DirectorAgent::PUBLISHER_NAME);
    // Publishes in the real director's name, so the console reacts as it would during a round.
    const auto publish = [&](std::string_view service, platform::lang::Any payload) {
        brx::corvid::games::framework::server::TransportLayer record{std::move(payload)};
        brx::corvid::games::framework::Diplomat::syndicate(*director, service, &record);
    };
    // Double is shown by name although the round does not allow it, which makes it the button to
    // watch when the next enabling arrives.
    publish(DirectorAgent::SERVICE_ENABLE_BUTTON, DirectorAgent::ButtonRecord{"btn_Double"});
    using Reader = brx::corvid::tablegames::silverdeal::packets::SilverDealResponsePacketPublisher;
    publish(DirectorAgent::SERVICE_ENABLE_CONSOLE,
            DirectorAgent::Details(
                brx::corvid::games::framework::Diplomat::publisherByName<Reader>(Reader::PUBLISHER_NAME)
                    ->details()));
    EXPECT_EQ(console()->shownButtons(), "btn_Double btn_Hit btn_Stand");
    // This gives the check above its meaning: Double stayed because it was left alone, not because
    // the model allows it.
    EXPECT_FALSE(model().canDouble());
}

TEST_F(ConsoleTest, AWiderLabelGetsAWiderPlateAlways23High) {
    const auto plateOf = [&](std::string_view id) { return console()->button(id)->plate(); };
    for (const char* id : {"btn_Hit", "btn_Clear"}) {
        ASSERT_NE(plateOf(id), nullptr) << id;
        // The bounds are taken in the plate's own coordinates, so scaling or placement further up
        // the stage does not affect the height.
        EXPECT_EQ(plateOf(id)->getBounds(plateOf(id).get()).height, BlackjackButton::PLATE_HEIGHT) << id;
    }
    // "Clear Bets" is wider than "Hit".
    EXPECT_GT(plateOf("btn_Clear")->width(), plateOf("btn_Hit")->width());
}

// The paytable button is never hidden or disabled: it is heard while the host is busy.
TEST_F(ConsoleTest, ThePaytableAnswersWhileTheConsoleIsBusy) {
    tap("btn_Deal");
    // The deal has settled by now, so the busy state is set by hand to hold it during the tap.
    host->status().setBusy(true);
    const auto paytable = findNode(*host->stage(), "btn_Paytable");
    ASSERT_NE(paytable, nullptr);
    // Drops the lines of the deal, so the whole log can be compared with the single one expected.
    // That line also shows that this click hides no buttons.
    log.clear();
    tapNode(*paytable);
    EXPECT_EQ(
        log, (std::vector<std::string>{"SERVICE_SOUND_PLAY SND_Button busy=true shown=[btn_Hit btn_Stand]"}));
}

// The tap's touch ends before its click asks for the page, and the page must still turn.
TEST_F(ConsoleTest, ATapOnThePaytableTurnsToItsPage) {
    using brx::corvid::games::framework::StageReference;
    using brx::corvid::games::logicblocks::publishers::PageServerCore;
    const auto pages = brx::corvid::games::framework::Diplomat::publisherByName<PageServerCore>(
        PageServerCore::PUBLISHER_NAME);
    const auto paytable = findNode(*host->stage(), "btn_Paytable");
    ASSERT_NE(paytable, nullptr);
    tapNode(*paytable);
    EXPECT_EQ(pages->pageNumber(), 1);
    // The slide and its completion.
    platform::time::Clock::instance().advance(1000);
    // Moving the clock makes the time pass, and settling then lets the host work through what has
    // come due, so the position is read only afterwards.
    settle();
    EXPECT_TRUE(pages->pageChangeComplete());
    // The turn moves the table's level left by exactly one stage width, which takes it out of
    // view.
    EXPECT_DOUBLE_EQ(StageReference::getLevel("Table")->x(), -StageReference::stageWidth());
}

}  // namespace
}  // namespace silverdeal_test
