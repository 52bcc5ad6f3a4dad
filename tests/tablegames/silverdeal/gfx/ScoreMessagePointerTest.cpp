/*
 * Checks how the felt tells a round's result: the score clips, the result messages with their
 * sounds, and the arrow at the hand in play. Tests either call these widgets directly or build a
 * round from a short XML answer, read it into the round model, and let the message code choose
 * from it. Totals travel as codes, which pick a score clip's frame and decide between win, push
 * and loss. Scores, messages and arrow take their places from the hand's card layer, so cards are
 * shown first wherever a position is checked. The player-wins sound is held back after it has
 * played until the next player card.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "TableFixture.hpp"
#include "platform/xml/Document.hpp"
#include "tablegames/silverdeal/AnswerText.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace silverdeal_gfx_test {
namespace {

using brx::corvid::tablegames::silverdeal::packets::PacketDetails;
using brx::corvid::tablegames::silverdeal::utility::BlackJackConstants;
using silverdeal_test::dealer;
using silverdeal_test::hand;
using silverdeal_test::player;

// A hand's index also names its message slot: hand 1 uses "0_Message", hand 2 "1_Message" and the
// dealer "2_Message".
constexpr int H1 = BlackJackConstants::PLAYER_HAND1;
constexpr int H2 = BlackJackConstants::PLAYER_HAND2;
constexpr int DEALER = BlackJackConstants::DEALER_HAND;

// The round model read from an answer's sections, as the response reader fills it.
PacketDetails detailsOf(const std::string& verb, const std::string& sections) {
    // The sections are siblings, and an XML document needs a single root, hence the wrapping
    // element.
    const auto response = platform::xml::Document::parse("<Response>" + sections + "</Response>").root();
    PacketDetails details;
    details.setVerb(verb);
    details.readConfig(response.child("GameConfig"));
    details.readDealer(response.child("Dealer"));
    details.readPlayer(response.child("Player"));
    details.readMoney(response.child("Financial"));
    // Runs after the four reads, when the whole round is in the model.
    details.setRules();
    return details;
}

// Only the winnings vary between rounds. They matter to the choice of message: a blackjack with
// none shows no win.
std::string money(int winnings) {
    return "<Financial winnings=\"" + std::to_string(winnings) + "\" balance=\"10000\"/>";
}

class ScoreMessagePointerTest : public TableTest {
protected:
    // Builds no chips, which is why the felt holds just the seven children of the table, the arrow
    // and the scores.
    ScoreMessagePointerTest() { buildTable(); }

    // The messages on the Felt by slot, each by its art's caption: "0_Message=WIN 2_Message=DEALER WINS".
    std::string shownMessages() const {
        std::vector<std::string> shown;
        for (const auto& child : table->table()->children()) {
            if (child->name().ends_with("_Message")) {
                const auto clip = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child);
                const auto caption =
                    std::dynamic_pointer_cast<platform::display::TextField>(clip->getChildByName("caption"));
                // A clip without a caption is listed as "?" instead of being skipped, so a message
                // with wrong art still shows up in the comparison.
                shown.push_back(child->name() + "=" + (caption ? caption->text() : "?"));
            }
        }
        // The felt keeps messages in the order they were added, and the dealer's is chosen before
        // the hands'. Sorting by name makes the result independent of that.
        std::sort(shown.begin(), shown.end());
        std::string out;
        for (const auto& entry : shown) {
            out += (out.empty() ? "" : " ") + entry;
        }
        return out;
    }
};

TEST_F(ScoreMessagePointerTest, TheFeltHoldsItsLayersArrowAndScoresInOrder) {
    std::vector<std::string> order;
    for (const auto& child : table->table()->children()) {
        order.push_back(child->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"DealerCards", "PlayerHand2Cards", "PlayerHand1Cards", "Arrow",
                                               "PlayerHand1Score", "PlayerHand2Score", "DealerScore"}));
    for (int handIndex : {H1, H2, DEALER}) {
        // Frame 1 is the blank state: no text, and the clip stands still.
        EXPECT_EQ(scores->clip(handIndex)->currentFrame(), 1);
        EXPECT_FALSE(scores->clip(handIndex)->isPlaying());
        EXPECT_EQ(scores->text(handIndex), "");
    }
}

TEST_F(ScoreMessagePointerTest, ScoreClipsGoToTheFrameOfEachTotalCode) {
    // The test art labels frames 23 to 34 (blackjack, bust, soft 12 to 21), numbered from code + 2.
    struct Case {
        // The frame is the code plus 2. Hard 17 has code 16 and goes to frame 18; soft 17 has code
        // 28 and goes to frame 30.
        int code;
        int cards;
        int frame;
        // What the test art prints on that frame: its label where it has one, otherwise the
        // frame's number. "18" therefore stands for hard 17, not for a total of 18.
        const char* text;
    };
    const Case cases[] = {
        {16, 2, 18, "18"},         // hard 17
        {1, 2, 3, "3"},            // hard 2
        {20, 3, 22, "22"},         // hard 21
        {28, 2, 30, "Sc_Soft17"},  // soft 17
        {23, 2, 25, "Sc_Soft12"}, {32, 2, 34, "Sc_Soft21"}, {21, 2, 23, "Sc_BJ"},
        {22, 3, 24, "Sc_Bust"},   {22, 0, 24, "Sc_Bust"},  // bust takes its label even without a card count
        {28, 0, 30, "30"},  // without a card count a soft code goes to its numbered frame
        {21, 0, 23, "23"},
    };
    // Puts hand 1's layer at (560, 470), the point from which the clip's position is measured.
    table->showCard(0, 1, H1, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        scores->showScore(c.code, H1, c.cards);
        EXPECT_EQ(scores->text(H1), c.text);
        const auto clip = scores->clip(H1);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->x(), 560 - 60);
        EXPECT_EQ(clip->y(), 470 + 10);
    }
    // Code 0 means no total yet. The clip keeps the "23" of the last case above.
    scores->showScore(0, H1, 2);
    EXPECT_EQ(scores->text(H1), "23") << "an unplayed hand leaves its clip as it was";
    // Hand 7 has no clip, so the call must pass without effect. The dealer's code 10 then goes to
    // frame 12.
    scores->showScore(10, 7, 2);
    scores->showScore(10, DEALER, 1);
    EXPECT_EQ(scores->text(DEALER), "12");
    scores->clearScores();
    EXPECT_EQ(scores->clip(H1)->currentFrame(), 1);
    EXPECT_EQ(scores->text(H1), "");
    EXPECT_EQ(scores->text(DEALER), "");
}

// Soft codes 23 to 32 lose 12, which gives the hard code of the same total: soft 17 is 28, and 28
// - 12 = 16 is hard 17. Any other code tried here gives 0, hard ones included, so 0 means "not
// soft" and is no total.
TEST_F(ScoreMessagePointerTest, FinalScoreTurnsSoftCodesHard) {
    const std::pair<int, int> cases[] = {{23, 11}, {28, 16}, {32, 20}, {22, 0},
                                         {21, 0},  {16, 0},  {0, 0},   {33, 0}};
    for (const auto& [code, hard] : cases) {
        EXPECT_EQ(ScoreGfx::calculateFinalScore(code), hard) << code;
    }
}

// One finished round with the messages and sounds it must produce.
struct MessageCase {
    const char* name;
    std::string verb;
    std::string sections;
    bool split;
    // Marks a round that is being resumed: its messages appear, but its sounds stay off.
    bool refresh;
    std::string shown;
    std::vector<std::string> sounds;
};

TEST_F(ScoreMessagePointerTest, EachMessageIsChosenFromTheActualValues) {
    // Total codes: hard t is t - 1, soft t is t + 11, 21 blackjack, 22 bust.
    const auto round = [](const std::string& dealerTotals, int dealerCards, const std::string& h1Totals,
                          int h1Cards, int winnings, const std::string& hand2 = {}) {
        // Makes a list such as "1,2,3". The ids only have to match the card count, because the
        // outcome is decided by the totals.
        const auto ids = [](int n) {
            std::string out;
            for (int i = 0; i < n; ++i) {
                out += (i ? "," : "") + std::to_string(i + 1);
            }
            return out;
        };
        std::string hands = hand("Hand1", h1Cards, ids(h1Cards), h1Totals) + hand2;
        // A non-empty second hand raises the hand count to 2. The winnings belong to the round as
        // a whole, not to one hand.
        return dealer(dealerCards, ids(dealerCards), dealerTotals) + player(hand2.empty() ? 1 : 2, hands) +
               money(winnings);
    };
    const std::string sound = "SERVICE_SOUND_PLAY ";
    // Each totals list runs card by card, and its last code is the final one. In "9,14,22" the
    // hand ends bust; in "10,29" it ends on soft 18, which equals the hard 18 written as 17. Code
    // 20 is a 21 made by drawing and loses to code 21, a blackjack.
    const MessageCase cases[] = {
        {"blackjack over a dealer's hard 21, with winnings",
         "Stay",
         round("9,14,20", 3, "9,21", 2, 2500),
         false,
         false,
         "0_Message=WIN",
         {sound + "SND_Blackjack"}},
        {"blackjack against a dealer's blackjack is a push, without a sound",
         "Stay",
         round("9,21", 2, "9,21", 2, 0),
         false,
         false,
         "0_Message=PUSH",
         {}},
        {"blackjack without winnings plays its sound and shows nothing",
         "Stay",
         round("9,19", 2, "9,21", 2, 0),
         false,
         false,
         "",
         {sound + "SND_Blackjack"}},
        {"a player bust shows nothing; the dealer's 17 wins",
         "Stay",
         round("9,16", 2, "9,14,22", 3, 0),
         false,
         false,
         "2_Message=DEALER WINS",
         {}},
        {"equal hard totals push",
         "Stay",
         round("9,17", 2, "9,17", 2, 0),
         false,
         false,
         "0_Message=PUSH",
         {}},
        {"a soft 18 against a hard 18 pushes",
         "Stay",
         round("9,17", 2, "10,29", 2, 0),
         false,
         false,
         "0_Message=PUSH",
         {}},
        {"19 against a dealer's bust, with winnings",
         "Stay",
         round("9,14,22", 3, "9,18", 2, 2000),
         false,
         false,
         "0_Message=WIN",
         {sound + "SND_PlayerWins"}},
        {"19 without winnings against a dealer's 20",
         "Stay",
         round("9,19", 2, "9,18", 2, 0),
         false,
         false,
         "2_Message=DEALER WINS",
         {}},
        {"three-card 21s on both sides push",
         "Stay",
         round("5,10,20", 3, "5,10,20", 3, 0),
         false,
         false,
         "0_Message=PUSH",
         {}},
        {"a dealer's blackjack beats a three-card 21",
         "Stay",
         round("9,21", 2, "5,10,20", 3, 0),
         false,
         false,
         "2_Message=DEALER WINS",
         {}},
        {"a resumed round plays no sound",
         "Refresh",
         round("9,19", 2, "9,21", 2, 2500),
         false,
         true,
         "0_Message=WIN",
         {}},
        {"two split hands that win play the player-wins sound once",
         "Stay",
         round("9,14,22", 3, "9,18", 2, 4000, hand("Hand2", 2, "20,21", "9,19")),
         true,
         false,
         "0_Message=WIN 1_Message=WIN",
         {sound + "SND_PlayerWins"}},
        {"with a split the dealer wins only over both hands, a bust hand counting 0",
         "Stay",
         round("9,18", 2, "9,14,22", 3, 0, hand("Hand2", 2, "20,21", "9,17")),
         true,
         false,
         "2_Message=DEALER WINS",
         {}},
        {"with a split a hand above the dealer keeps the dealer's message off",
         "Stay",
         round("9,17", 2, "9,14,22", 3, 2000, hand("Hand2", 2, "20,21", "9,18")),
         true,
         false,
         "1_Message=WIN",
         {sound + "SND_PlayerWins"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so publications and messages of the case before must go, or
        // they would be counted again.
        published.clear();
        recorder->payloads.clear();
        for (int handIndex : {H1, H2, DEALER}) {
            messages->clearMessages(handIndex);
        }
        // Arms the player-wins sound again. Without it, just the first winning case would be heard
        // and the later ones would fail.
        messages->dealPlayerCard();
        const PacketDetails details = detailsOf(c.verb, c.sections);
        // The dealer's message is judged once for the round and needs to know about a split, since
        // the dealer must then beat both hands.
        messages->showDealerMessage(details, c.split);
        messages->showMessageFromDetails(details, H1, c.refresh);
        if (c.split) {
            messages->showMessageFromDetails(details, H2, c.refresh);
        }
        EXPECT_EQ(shownMessages(), c.shown);
        EXPECT_EQ(publications(), c.sounds);
    }
}

TEST_F(ScoreMessagePointerTest, OffersAndResumedBlackjackWithAnOffer) {
    // A deal against the dealer's ace offers insurance.
    const auto offer =
        detailsOf("Start", dealer(1, "13", "10") + player(1, hand("Hand1", 2, "4,9", "4,14")) + money(0));
    // Confirms that the sections really make an offer; otherwise the message below would be tested
    // on the wrong ground.
    ASSERT_TRUE(offer.canInsureH1());
    messages->showMessageFromDetails(offer, H1);
    EXPECT_EQ(shownMessages(), "0_Message=INSURANCE?");
    // A resumed blackjack with an open offer: the blackjack rule comes first, and nothing has been won.
    const auto resumed =
        detailsOf("Start", dealer(1, "13", "10") + player(1, hand("Hand1", 2, "0,12", "10,21")) + money(0));
    ASSERT_TRUE(resumed.canInsureH1());
    messages->showMessageFromDetails(resumed, H1, true);
    // The empty result also shows that the earlier INSURANCE? has been taken down, although no new
    // message replaces it.
    EXPECT_EQ(shownMessages(), "");
    EXPECT_EQ(publications(), std::vector<std::string>{});
}

TEST_F(ScoreMessagePointerTest, MessagesArePlacedByTheirHandsLayerAndScoreWidth) {
    table->showCards({0, 1}, H1, false);
    table->showCards({2}, DEALER, false);
    scores->showScore(17, H1, 2);  // "18": a narrow total
    messages->showMessage("Push", H1);
    const auto narrow = table->table()->getChildByName("0_Message");
    ASSERT_TRUE(narrow);
    // Read now, because the clip's width changes with its frame and the next score would alter it.
    const double narrowWidth = scores->clip(H1)->width();
    // The message stands to the left of the score: the hand's x less the score's width and a gap
    // of 10.
    EXPECT_DOUBLE_EQ(narrow->x(), 560 - (narrowWidth + 10));
    EXPECT_DOUBLE_EQ(narrow->y(), 470 + 50);

    scores->showScore(22, H1, 3);  // "BUST": wider
    messages->showMessage("PlayerWins", H1);
    const auto wide = table->table()->getChildByName("0_Message");
    EXPECT_DOUBLE_EQ(wide->x(), 560 - (scores->clip(H1)->width() + 10));
    // The first clip has been replaced in its slot, but the handle still holds it with its old
    // position, so the two can be compared.
    EXPECT_LT(wide->x(), narrow->x());
    EXPECT_EQ(table->table()->getChildIndex(*wide), table->table()->numChildren() - 1) << "added on top";

    messages->showMessage("DealerWins", DEALER);
    // The dealer's message is set off to the right by a fixed 180, without regard to the score's
    // width.
    EXPECT_DOUBLE_EQ(table->table()->getChildByName("2_Message")->x(), 560 + 180);
    EXPECT_DOUBLE_EQ(table->table()->getChildByName("2_Message")->y(), 150 + 50);

    // The fixed messages take hand 1's slot at their own points, replacing its result.
    for (const auto& [name, x, y] :
         {std::tuple{"Insurance", 565, 380}, std::tuple{"MaxBetReached", 585, 420}}) {
        messages->showMessage(name, H1);
        EXPECT_EQ(shownMessages(), std::string("0_Message=") +
                                       (std::string(name) == "Insurance" ? "INSURANCE?" : "MAX BET") +
                                       " 2_Message=DEALER WINS");
        EXPECT_EQ(table->table()->getChildByName("0_Message")->x(), x);
        EXPECT_EQ(table->table()->getChildByName("0_Message")->y(), y);
    }
    // An empty name and an unknown hand are both ignored, so the last fixed message stays.
    messages->showMessage("", H1);
    messages->showMessage("Push", 5);
    EXPECT_EQ(shownMessages(), "0_Message=MAX BET 2_Message=DEALER WINS");
    // A new player card clears hand 1's message and leaves the dealer's in place.
    messages->dealPlayerCard();
    EXPECT_EQ(shownMessages(), "2_Message=DEALER WINS");
}

TEST_F(ScoreMessagePointerTest, ThePlayerWinsSoundIsReArmedByTheNextPlayerCard) {
    const auto won = detailsOf(
        "Stay", dealer(3, "1,2,3", "9,14,22") + player(1, hand("Hand1", 2, "4,5", "4,18")) + money(2000));
    messages->showMessageFromDetails(won, H1);
    // The same win shown again, as on a repeated answer, must stay silent.
    messages->showMessageFromDetails(won, H1);
    EXPECT_EQ(publications(), std::vector<std::string>{"SERVICE_SOUND_PLAY SND_PlayerWins"});
    messages->dealPlayerCard();
    messages->showMessageFromDetails(won, H1);
    EXPECT_EQ(publications().size(), 2u);
}

TEST_F(ScoreMessagePointerTest, ThePointerFollowsTheHandInPlay) {
    const auto arrow = pointer->arrow();
    EXPECT_EQ(arrow->name(), "Arrow");
    EXPECT_EQ(arrow->x(), 0);
    // The arrow is placed from the hand's layer, 40 to the left and 55 down, so the hand needs a
    // card before it is pointed at.
    table->showCard(0, 1, H1, false);
    pointer->pointAt(H1);
    EXPECT_EQ(arrow->x(), 560 - 40);
    EXPECT_EQ(arrow->y(), 470 + 55);
    EXPECT_TRUE(arrow->visible());
    // After a split hand 1 moves to its split start, and play passes to hand 2.
    table->showCard(0, 1, H1, true);
    table->showCard(1, 1, H2, true);
    pointer->pointAt(H1);
    EXPECT_EQ(arrow->x(), 380 - 40);
    pointer->pointAt(H2);
    EXPECT_EQ(arrow->x(), 780 - 40);
    // No hand in play: the arrow keeps its place and stays visible. Pointing at the dealer, by
    // contrast, hides it until a player hand is pointed at again.
    pointer->pointAt(-1);
    EXPECT_EQ(arrow->x(), 780 - 40);
    EXPECT_TRUE(arrow->visible());
    pointer->pointAt(DEALER);
    EXPECT_FALSE(arrow->visible());
    pointer->pointAt(H1);
    EXPECT_TRUE(arrow->visible());
    pointer->hide();
    EXPECT_FALSE(arrow->visible());
}

TEST_F(ScoreMessagePointerTest, DisposalInTheSequencersOrderEmptiesAndDetachesTheFelt) {
    // Held here so that the felt can still be examined after the table has let go of it.
    const auto felt = table->table();
    messages->showMessage("Push", H1);
    // The table goes first, while scores, arrow and messages still refer to its felt. Their own
    // disposal must therefore work on a felt that is already being taken down.
    table->dispose();
    scores->dispose();
    pointer->dispose();
    messages->dispose();
    EXPECT_EQ(felt->numChildren(), 0);
    EXPECT_EQ(felt->parent(), nullptr);
    EXPECT_EQ(level("Table")->numChildren(), 0);
}

}  // namespace
}  // namespace silverdeal_gfx_test
