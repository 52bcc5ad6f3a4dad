/*
 * Feeds the client answers that contradict themselves or the hand in play. Each case first plays
 * its valid answers, takes a picture of the model and of the number of announcements, and then
 * sends the bad answer. The error must carry the expected text, and both pictures must still match
 * afterwards.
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

// The error is only a fragment of the expected message, so a case can name the part that matters
// to it.
struct Case {
    const char* name;
    std::vector<std::string> before;
    std::string answer;
    const char* error;
};

// An answer that does not hold together is refused as a whole: the error names the answer and what
// is wrong, the model keeps what the previous answer left, and nothing is announced.
TEST(MalformedAnswersTest, RefusedWithAClearErrorAndTheModelUnchanged) {
    auto host = sim::host::LocalHost::create();
    // A five and a six against an eight: a hand in play, for cases whose answer is wrong only
    // because of what is already on the table.
    const std::string deal = start("4,5", "4,10", "7", "7");
    // Card ids run from 0 to 51, with -1 for no card, so 52 and -2 are both refused; total code 33
    // is one past the highest the table knows. Several bad values come after a good one, as in
    // "4,52", and "HitStaySplit" brings a proper card for hand 1 but none for hand 2. A reader
    // that stored values while checking them would be caught by these.
    const Case cases[] = {
        {"player count past its list",
         {},
         packet("Start", dealer(1, "7", "7") + player(1, hand("Hand1", 3, "4,5", "4,10,14"))),
         "Player/Hand1 says cards=\"3\" but lists 2 ids and 3 totals"},
        {"dealer totals shorter than the count",
         {},
         packet("Start", dealer(2, "7,9", "7") + player(1, hand("Hand1", 2, "4,5", "4,10"))),
         "Dealer/Hand1 says cards=\"2\" but lists 2 ids and 1 totals"},
        {"card id past the deck",
         {},
         start("4,52", "4,10", "7", "7"),
         "Player/Hand1/Card ids \"4,52\": \"52\" is not a card id"},
        {"garbage card id",
         {},
         start("4,5", "4,10", "x7", "7"),
         "Dealer/Hand1/Card ids \"x7\": \"x7\" is not a card id"},
        {"fractional card id", {}, start("4,5.5", "4,10", "7", "7"), "\"5.5\" is not a card id"},
        {"negative card id other than no card",
         {},
         start("-2,5", "4,10", "7", "7"),
         "\"-2\" is not a card id"},
        {"total code past the table",
         {},
         start("4,5", "4,33", "7", "7"),
         "handTotals \"4,33\": \"33\" is not a total code"},
        {"truncated hit without its card", {deal}, packet("Hit"), "Player/Hand1 should add one card"},
        {"hit with no card", {deal}, oneCard("Hit", "-1", "4"), "Player/Hand1 should add one card"},
        {"hit with two cards", {deal}, oneCard("Hit", "3,4", "14,19"), "Player/Hand1 should add one card"},
        {"two-card answer lacking hand 2's card",
         {deal},
         oneCard("HitStaySplit", "3", "14"),
         "Player/Hand2 should add one card"},
        {"split of a hand of three cards",
         {deal, oneCard("Hit", "1", "12")},
         packet("Split", player(2, hand("Hand1", 1, "3", "14") + hand("Hand2", 1, "5", "5"))),
         "a split needs two"},
        {"split hand 2 said to start with two cards",
         {start("0,13", "10,23", "4", "4")},
         packet("Split", player(2, hand("Hand1", 1, "3", "14") + hand("Hand2", 2, "13", "10"))),
         "Player/Hand2 says cards=\"2\" but a split hand starts with one card"},
    };
    for (const auto& c : cases) {
        ClientStack client{host};
        for (const auto& answer : c.before) {
            client.answer(answer);
        }
        // Taken after the valid answers and before the bad one, as the model then holds exactly
        // what must survive.
        const std::string model = modelText(client.model());
        const std::size_t announced = client.announced.size();
        const std::string error = test_support::errorText([&] { client.answer(c.answer); });
        // The message has to name the packet class that refused, followed by the answer's verb in
        // quotes.
        EXPECT_NE(
            error.find("[brx.corvid.tablegames.silverdeal.packets.SilverDealResponsePacket] refused the \""),
            std::string::npos)
            << c.name << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        // Catches an answer that was applied in part before the error was found.
        EXPECT_EQ(modelText(client.model()), model) << c.name;
        // Listeners must not be told of a model that did not change.
        EXPECT_EQ(client.announced.size(), announced) << c.name;
    }
}

}  // namespace
}  // namespace silverdeal_test
