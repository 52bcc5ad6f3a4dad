/*
 * Checks that the client refuses answers that contradict themselves, the hand so far or the
 * pending request, and that it accepts sound ones. Bad answers are sent to a client brought to a
 * known state, and the effects are read from the host's log, the model's text and the list of
 * announcements. Two further tests cover the limits: a refused "Refresh" leads to no new request,
 * and a full run of valid answers raises no dialog.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/host/LocalHost.hpp"
#include "support/ErrorText.hpp"
#include "tablegames/silverdeal/AnswerText.hpp"
#include "tablegames/silverdeal/ClientStack.hpp"

namespace silverdeal_test {
namespace {

// One refusal: `before` sets up the round, then `answer` is sent and must be turned down.
struct Case {
    const char* name;
    std::vector<std::string> before;
    // The request in flight when the answer comes, if any.
    std::string_view asked;
    std::string answer;
    // A fragment searched for in the dialog's text, so a row may quote just the part that gives
    // its reason.
    const char* error;
};

// Joins `count` zeros with commas: 3 gives "0,0,0" and 0 gives an empty string. The text can serve
// as ids, where 0 is an ace, or as total codes.
std::string manyCards(std::size_t count) {
    std::string ids;
    for (std::size_t i = 0; i < count; ++i) {
        ids += (i ? "," : "") + std::string("0");
    }
    return ids;
}

// An answer that does not hold together is refused as a whole: the host shows an error naming the
// answer and what is wrong, the model keeps what the previous answer left, nothing is announced,
// and the table is asked for a "Refresh" to set the round right.
TEST(MalformedAnswersTest, RefusedThroughTheHostWithTheModelUnchangedAndARefreshAsked) {
    auto host = sim::host::LocalHost::create();
    // A five and a six, hard 11, against an eight. The rows that send this first add their card to
    // it: a ten then makes 21, code 20, so a claimed 22 is wrong.
    const std::string deal = start("4,5", "4,10", "7", "7");
    // `Case::asked` is only a view, so the text it points to is kept in a named string that
    // outlives the table.
    const std::string stand = std::string(DirectorAgent::SERVICE_SEND_PACKET_STAND);
    // Most rows break one rule each. Ids end at 51 and total codes at 32, hence 52 and 33. A ten
    // and an eight make 18, code 17, not the claimed 20. In the doubling row the ten is given code
    // 9, its value alone, where hard 11 plus ten needs 20. The 22-card row states a matching
    // count, so its length is what fails; the 20,000-card row says 2, yet the length is still the
    // error expected.
    const Case cases[] = {
        {"player count past its list",
         {},
         {},
         packet("Start", dealer(1, "7", "7") + player(1, hand("Hand1", 3, "4,5", "4,10,14"))),
         "Player/Hand1 says cards=\"3\" but lists 2 ids and 3 totals"},
        {"dealer totals shorter than the count",
         {},
         {},
         packet("Start", dealer(2, "7,9", "7") + player(1, hand("Hand1", 2, "4,5", "4,10"))),
         "Dealer/Hand1 says cards=\"2\" but lists 2 ids and 1 totals"},
        {"card id past the deck", {}, {}, start("4,52", "4,10", "7", "7"),
         "Player/Hand1/Card ids \"4,52\": \"52\" is not a card id"},
        {"garbage card id", {}, {}, start("4,5", "4,10", "x7", "7"),
         "Dealer/Hand1/Card ids \"x7\": \"x7\" is not a card id"},
        {"fractional card id", {}, {}, start("4,5.5", "4,10", "7", "7"), "\"5.5\" is not a card id"},
        {"negative card id other than no card", {}, {}, start("-2,5", "4,10", "7", "7"), "\"-2\" is not a card id"},
        {"total code past the table", {}, {}, start("4,5", "4,33", "7", "7"),
         "handTotals \"4,33\": \"33\" is not a total code"},
        {"truncated hit without its card", {deal}, {}, packet("Hit"), "Player/Hand1 should add one card"},
        {"hit with no card", {deal}, {}, oneCard("Hit", "-1", "4"), "Player/Hand1 should add one card"},
        {"hit with two cards", {deal}, {}, oneCard("Hit", "3,4", "14,19"), "Player/Hand1 should add one card"},
        {"two-card answer lacking hand 2's card", {deal}, {}, oneCard("HitStaySplit", "3", "14"),
         "Player/Hand2 should add one card"},
        {"split of a hand of three cards",
         {deal, oneCard("Hit", "1", "12")},
         {},
         packet("Split", player(2, hand("Hand1", 1, "3", "14") + hand("Hand2", 1, "5", "5"))),
         "a split needs two"},
        {"split hand 2 said to start with two cards",
         {start("0,13", "10,23", "4", "4")},
         {},
         packet("Split", player(2, hand("Hand1", 1, "3", "14") + hand("Hand2", 2, "13", "10"))),
         "Player/Hand2 says cards=\"2\" but a split hand starts with one card"},
        // Verbs that do not answer the request in flight.
        {"a surrender answering a stand", {deal}, stand, packet("Surrender"),
         "it does not answer the \"Stay\" request"},
        {"an empty packet", {deal}, stand, "<Packet/>", "refused the \"\" answer: it does not answer the \"Stay\""},
        {"a refresh answering a stand", {deal}, stand,
         refresh(dealer(1, "7", "7") + player(1, hand("Hand1", 2, "4,5", "4,10")), 0),
         "refused the \"Refresh\" answer: it does not answer the \"Stay\" request"},
        {"a deal answering a stand", {deal}, stand, start("1,2", "1,4", "7", "7"),
         "refused the \"Start\" answer: it does not answer the \"Stay\" request"},
        // Totals that their cards do not make.
        {"21 claimed for 18", {}, {}, start("9,7", "9,20", "7", "7"),
         "Player/Hand1 claims the total code 20 after its card 2"},
        {"a bust claimed on two cards", {}, {}, start("9,12", "9,22", "7", "7"),
         "Player/Hand1 claims the total code 22 after its card 2"},
        {"a hit whose total is not the hand's", {deal}, {}, oneCard("Hit", "9", "22"),
         "Player/Hand1 claims the total code 22 after its card 3"},
        {"a dealer total that is not its cards'", {},
         {},
         packet("Start", dealer(1, "7", "9") + player(1, hand("Hand1", 2, "4,5", "4,10"))),
         "Dealer/Hand1 claims the total code 9 after its card 1"},
        {"a closing card whose total leaves out the hand", {deal}, {},
         packet("Double", dealer(2, "7,9", "7,17") + player(1, hand("Hand1", 1, "9", "9")) +
                              "<Financial winnings=\"0\" balance=\"9000\"/>"),
         "Player/Hand1 claims the total code 9 after its card 3"},
        // Amounts an unsigned 32-bit amount does not hold.
        {"a refusal's balance beyond 32 bits", {deal}, {},
         packet("Error", "<Error code=\"NO_ROUND\"/><Financial balance=\"4294967296\"/>"),
         "Financial balance=\"4294967296\" is not an amount from 0 to 4294967295"},
        {"a negative balance", {deal}, {},
         packet("Stay", dealer(2, "7,9", "7,17") + player(1, hand("Hand1", 2, "4,5", "4,10")) +
                            "<Financial winnings=\"0\" balance=\"-100\"/>"),
         "Financial balance=\"-100\" is not an amount"},
        {"winnings that are no number", {deal}, {},
         packet("Stay", dealer(2, "7,9", "7,17") + player(1, hand("Hand1", 2, "4,5", "4,10")) +
                            "<Financial winnings=\"lots\" balance=\"100\"/>"),
         "Financial winnings=\"lots\" is not an amount"},
        // A hand longer than six decks can make one.
        {"a hand of 22 cards", {}, {},
         packet("Start", dealer(1, "7", "7") + player(1, hand("Hand1", 22, manyCards(22), manyCards(22)))),
         "Player/Hand1/Card ids lists 22 entries, more than the 21 cards a hand can hold"},
        {"a hand of 20,000 cards", {}, {},
         packet("Start", dealer(1, "7", "7") + player(1, hand("Hand1", 2, manyCards(20000), "4,10"))),
         "lists 20000 entries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client is new for each row but the host is shared, so the host's log carries entries
        // over from row to row.
        ClientStack client{host};
        for (const auto& answer : c.before) {
            client.answer(answer);
        }
        // Done after `before`, so the request is still unanswered when the bad answer arrives.
        if (!c.asked.empty()) {
            client.request(c.asked);
        }
        // Both snapshots are taken after the preparation and right before the bad answer, so a
        // later difference can only come from that answer.
        const std::string model = modelText(client.model());
        const std::size_t announced = client.announced.size();
        // Without this, dialogs and packets from the preparation or from earlier rows would upset
        // the exact counts below.
        host->log().clearEntries();
        // An empty text means that no error came out of the call: the refusal shows up in the
        // host's dialog instead.
        EXPECT_EQ(test_support::errorText([&] { client.answer(c.answer); }), "");
        const auto dialogs = host->log().entriesStartingWith("deviceDialogs.showSystemDialog title=Error text=");
        // ASSERT, because the checks below read `dialogs[0]`. A failure here ends the whole test,
        // so the rows after it do not run.
        ASSERT_EQ(dialogs.size(), 1u);
        // The fixed start of the message, up to the quote that opens the refused verb, is checked
        // apart from the row's own fragment, so each row also proves which packet reported the
        // refusal.
        EXPECT_NE(dialogs[0].find("[brx.corvid.tablegames.silverdeal.packets.SilverDealResponsePacket] refused the "
                                  "\""),
                  std::string::npos)
            << dialogs[0];
        EXPECT_NE(dialogs[0].find(c.error), std::string::npos) << dialogs[0];
        // Exactly one: none would leave the round unrepaired, and two would mean the refusal was
        // handled twice.
        EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket verb=Refresh").size(), 1u);
        EXPECT_EQ(modelText(client.model()), model);
        EXPECT_EQ(client.announced.size(), announced);
    }
}

// A refused answer to the "Refresh" asked after a refusal asks for no other: a table that cannot
// answer it sound gets no loop of requests.
TEST(MalformedAnswersTest, ARefusedRefreshIsNotAskedAgain) {
    auto host = sim::host::LocalHost::create();
    ClientStack client{host};
    // Leaves the client waiting for a "Refresh"; the log is cleared afterwards so that what this
    // step sent is not counted.
    client.configurationComplete();
    host->log().clearEntries();
    // The cards and totals are sound, and the same deal is accepted in the test below. It is
    // refused here because a "Start" does not answer a "Refresh".
    client.answer(start("4,5", "4,10", "7", "7"));
    EXPECT_EQ(host->log().entriesStartingWith("deviceDialogs.showSystemDialog").size(), 1u);
    // The prefix names no verb, so a packet of any kind would fail this, not just a second
    // "Refresh".
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket").size(), 0u);
}

// Answers that hold together, the table's own shapes among them, are taken.
TEST(MalformedAnswersTest, SoundAnswersAreTaken) {
    auto host = sim::host::LocalHost::create();
    ClientStack client{host};
    // One client takes these in order, so each must fit the round the earlier ones left. After the
    // split, hand 2's ace takes a six for soft 17, code 28; the next dealer goes five, fifteen,
    // then bust with a seven, codes 4, 14, 22. The doubled hand is hard 11 plus a ten, code 20.
    // Also covered are the largest 32-bit balance, a balance of zero, an empty balance, and a
    // "Stay" without a player's hand.
    const std::string answers[] = {
        start("0,12", "10,21", "13", "10"),  // a blackjack
        packet("Stay", dealer(2, "13,9", "10,21") + player(1, hand("Hand1", 2, "0,12", "10,21")) +
                           "<Financial winnings=\"1000\" balance=\"4294967295\"/>"),
        start("0,13", "10,23", "4", "4"),
        packet("Split", player(2, hand("Hand1", 1, "12", "32") + hand("Hand2", 1, "13", "10"))),  // soft 21
        oneCard("StaySplit", "5", "28"),
        packet("Stay", dealer(3, "4,9,6", "4,14,22") + "<Financial winnings=\"2000\" balance=\"0\"/>"),
        start("4,5", "4,10", "7", "7"),
        packet("Double", dealer(2, "7,9", "7,17") + player(1, hand("Hand1", 1, "9", "20")) +
                             "<Financial winnings=\"2000\" balance=\"\"/>"),  // only the doubled card
        packet("Error", "<Error code=\"NO_ROUND\"/><Financial balance=\"4294967295\"/>"),
    };
    for (const auto& answer : answers) {
        client.answer(answer);
    }
    EXPECT_EQ(host->log().entriesStartingWith("deviceDialogs.showSystemDialog").size(), 0u);
    // Equal counts show that no answer was dropped silently, which the missing dialog alone would
    // not prove.
    EXPECT_EQ(client.announced.size(), std::size(answers));
}

}  // namespace
}  // namespace silverdeal_test
