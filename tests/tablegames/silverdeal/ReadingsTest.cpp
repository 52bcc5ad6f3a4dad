/*
 * Feeds server answers to a client stack one packet at a time and checks what the packet model
 * holds afterwards. One model lives through a whole test and an answer is read against what
 * earlier ones left, so their order matters: a deal resets the round, and later play extends or
 * replaces the hands. Helpers build the packets from comma lists of card ids and running totals.
 * The last test turns from the values to the announcements that follow an answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "tablegames/silverdeal/AnswerText.hpp"
#include "tablegames/silverdeal/ClientStack.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace silverdeal_test {
namespace {

using V = std::vector<std::int32_t>;

class ReadingsTest : public ::testing::Test {
protected:
    std::shared_ptr<sim::host::LocalHost> host = sim::host::LocalHost::create();
    ClientStack client{host};
    // Refers to the model held by client, so client must be declared before it, just as host must
    // come before client.
    PacketDetails& model = client.model();
};

TEST_F(ReadingsTest, RefreshReadsTheWholeTableAndTellsAFirstTimePlayer) {
    // Zero hands and the lone card -1 make a first-time player. The limits, stake and balance
    // checked below are not passed here; they come from the refresh helper.
    client.answer(refresh(dealer(0, "-1", "0") + player(0, hand("Hand1", 0, "-1", "0")), 2));
    EXPECT_TRUE(model.firstTimePlayer());
    EXPECT_EQ(model.config_MaxBet(), 50000u);
    EXPECT_EQ(model.config_MinBet(), 100u);
    EXPECT_EQ(model.config_MinInc(), 25u);
    EXPECT_EQ(model.financial_chipSize(), 500u);
    EXPECT_EQ(model.financial_balance(), 10000);
    EXPECT_EQ(model.player_H1_cards(), V{-1});

    // The last argument of hand is the ins value read back as 1. The dealer's score is the last
    // running total, so "7,17" gives 17.
    client.answer(refresh(dealer(2, "7,9", "7,17") + player(1, hand("Hand1", 2, "4,5", "4,10", 1)), 2));
    EXPECT_FALSE(model.firstTimePlayer());
    EXPECT_EQ(model.player_H1_ins(), 1);
    EXPECT_EQ(model.dealer_cards(), (V{7, 9}));
    EXPECT_EQ(model.currentDealerScore(), 17);
}

// A hand by its code is the same hand the flattened accessors read; a count beyond its list is no card.
TEST_F(ReadingsTest, AHandByItsCodeGivesItsCardsTotalsAndLastCard) {
    using C = brx::corvid::tablegames::silverdeal::utility::BlackJackConstants;
    client.answer(refresh(dealer(2, "7,9", "7,17") + player(2, hand("Hand1", 2, "0,4", "10,27") +
                                                                   hand("Hand2", 2, "13,12", "10,32")),
                          2, true));
    // Addresses are compared, not values: a copy of the hand would hold the same cards and still
    // fail.
    EXPECT_EQ(&model.hand(C::PLAYER_HAND1), &model.player_H1());
    EXPECT_EQ(&model.hand(C::PLAYER_HAND2), &model.player_H2());
    EXPECT_EQ(&model.hand(C::DEALER_HAND), &model.dealer());
    EXPECT_EQ(model.hand(C::DEALER_HAND).lastCard(), 9);
    EXPECT_EQ(model.hand(C::DEALER_HAND).lastScore(), 17);
    // Card id 0 is a real card, so zero must not be taken for a missing one.
    EXPECT_EQ(model.hand(C::PLAYER_HAND1).cardAt(0), 0);
    EXPECT_EQ(model.hand(C::PLAYER_HAND2).lastCard(), 12);
    PacketDetails::Hand shortList;
    shortList.cardCount = 3;
    shortList.cards = {13, 12};
    // The last card is found from cardCount, not from the list's length: a count of 3 points at
    // index 2, past the two entries. Going by the list would give 12.
    EXPECT_EQ(shortList.lastCard(), C::NO_CARD) << "three cards counted, two listed";
    EXPECT_EQ(shortList.cardAt(-1), C::NO_CARD);
    EXPECT_THROW(model.hand(3), std::invalid_argument);
}

TEST_F(ReadingsTest, AnEmptyListEntryIsNoCardAndAMissingListIsOne) {
    // The dealer's lists are empty strings, while the player's hand has no card element at all.
    // Both end as a list with one entry, -1 for a card and 0 for a total, not as an empty list.
    client.answer(refresh(dealer(0, "", "") + player(0, "<Hand1 cards=\"0\"/>"), 2));
    EXPECT_EQ(model.dealer_cards(), V{-1});
    EXPECT_EQ(model.dealer_scores(), V{0});
    EXPECT_EQ(model.player_H1_cards(), V{-1});
    EXPECT_TRUE(model.firstTimePlayer());
}

TEST_F(ReadingsTest, StartClearsTheLastRoundBeforeReadingTheNewHands) {
    client.answer(refresh(dealer(3, "7,9,4", "7,17,22") + player(2, hand("Hand1", 2, "0,4", "10,27") +
                                                                        hand("Hand2", 2, "13,12", "10,32")),
                          2, true));
    // Without this check the test could pass on a split that was never read, as the flag is
    // expected to be false after the deal.
    ASSERT_TRUE(model.rules_hasSplit());
    client.answer(start("4,5", "4,10", "7", "7"));
    EXPECT_FALSE(model.rules_hasSplit());
    EXPECT_FALSE(model.rules_hasDoubled());
    EXPECT_EQ(model.player_hands(), 1);
    EXPECT_EQ(model.player_H1_cards(), (V{4, 5}));
    // A cleared hand is truly empty, unlike the {-1} that a refresh leaves for a hand without
    // cards.
    EXPECT_EQ(model.player_H2_cards(), V{});
    EXPECT_EQ(model.player_H2_cardCount(), 0);
    EXPECT_EQ(model.player_H2_ins(), 0);
    EXPECT_EQ(model.dealer_cards(), V{7});
    EXPECT_EQ(model.financial_winnings(), 0u);
    EXPECT_EQ(model.financial_chipSize(), 500u) << "the stake is not the deal's to clear";
}

TEST_F(ReadingsTest, SplitMovesTheSecondCardAndPlaysOnHandOneThenHandTwo) {
    client.answer(start("0,13", "10,23", "4", "4"));
    // The dealt pair 0,13 is parted: hand 1 keeps 0 and gains 30, with totals 10,27, and hand 2
    // holds 13 once although the answer lists it too.
    client.answer(packet("Split", player(2, hand("Hand1", 1, "30", "27") + hand("Hand2", 1, "13", "10"))));
    EXPECT_EQ(model.player_H1_cards(), (V{0, 30}));
    EXPECT_EQ(model.player_H1_scores(), (V{10, 27}));
    EXPECT_EQ(model.player_H1_cardCount(), 2);
    EXPECT_EQ(model.player_H2_cards(), V{13});
    EXPECT_EQ(model.player_H2_scores(), V{10});
    EXPECT_EQ(model.player_H2_cardCount(), 1);

    client.answer(oneCard("Hit", "5", "11"));
    EXPECT_EQ(model.player_H1_cards(), (V{0, 30, 5}));
    EXPECT_EQ(model.currentPlayerH1Score(), 11);

    // One answer serves both hands: 9 goes to the end of hand 1, 8 becomes the second card of hand
    // 2, and splitHand marks that play has moved on.
    client.answer(
        packet("HitStaySplit", player(2, hand("Hand1", 1, "9", "22") + hand("Hand2", 1, "8", "31"))));
    EXPECT_EQ(model.player_H1_cards(), (V{0, 30, 5, 9}));
    EXPECT_EQ(model.player_H2_cards(), (V{13, 8}));
    EXPECT_EQ(model.player_H2_cardCount(), 2);
    EXPECT_TRUE(model.splitHand());

    // A hit on hand 2 names its card Hand1.
    client.answer(oneCard("Hit", "1", "11"));
    EXPECT_EQ(model.player_H2_cards(), (V{13, 8, 1}));
    EXPECT_EQ(model.player_H1_cards(), (V{0, 30, 5, 9}));
    EXPECT_EQ(model.currentPlayerH2Score(), 11);

    // Standing on hand 2 brings no player cards: the dealer and the money only.
    client.answer(
        packet("Stay", dealer(3, "4,9,6", "4,14,22") + "<Financial winnings=\"1000\" balance=\"9500\"/>"));
    EXPECT_EQ(model.player_H2_cards(), (V{13, 8, 1}));
    // The dealer's list replaces the old one. The deal left {4}, and appending would have given
    // {4, 4, 9, 6}.
    EXPECT_EQ(model.dealer_cards(), (V{4, 9, 6}));
    EXPECT_EQ(model.financial_winnings(), 1000u);
    EXPECT_EQ(model.financial_balance(), 9500);
    // Play stays marked as moved to hand 2 until the next deal clears it.
    EXPECT_EQ(rulesText(model), "hand=2 deal splitHand");
}

TEST_F(ReadingsTest, MoneyWithoutAStakeKeepsTheDirectorsStake) {
    client.answer(start("4,5", "4,10", "7", "7"));
    // Stands in for a stake changed locally after the deal; 700 differs from the dealt value, so
    // an overwrite would show.
    model.setFinancial_chipSize(700);
    model.setFinancial_insBet(350);
    client.answer(packet("Stay", dealer(2, "7,9", "7,17") + player(1, hand("Hand1", 2, "4,5", "4,10")) +
                                     "<Financial winnings=\"0\" balance=\"9300\"/>"));
    EXPECT_EQ(model.financial_chipSize(), 700u);
    EXPECT_EQ(model.financial_insBet(), 350u);
    EXPECT_EQ(model.financial_balance(), 9300);

    // A missing balance is treated differently from a missing stake: the stake stays, but the
    // balance does not keep its 9300.
    client.answer(packet("Stay", dealer(2, "7,9", "7,17") + "<Financial/>"));
    EXPECT_EQ(model.financial_balance(), 0) << "a missing balance reads as 0";
}

TEST_F(ReadingsTest, InsuranceSurrenderAndUnknownVerbsReadNothing) {
    client.answer(start("4,9", "4,14", "13", "10"));
    const std::string before = modelText(model);
    for (const char* verb : {"Insurance", "Surrender", "Error"}) {
        // Dealer, hand and money all differ from the deal's, so reading any of them would change
        // the model's text.
        client.answer(packet(verb, dealer(2, "1,2", "1,4") + player(1, hand("Hand1", 2, "3,3", "3,7")) +
                                       "<Financial winnings=\"9\" balance=\"9\"/>"));
        std::string after = modelText(model);
        // The verb is the one thing allowed to change, so it is put back to "Start" before the
        // texts are compared. If the text lacked the verb, find would return npos and replace
        // would throw.
        after.replace(after.find(verb), std::string(verb).size(), "Start");
        EXPECT_EQ(after, before) << verb;
    }
}

TEST_F(ReadingsTest, EachAnswerIsAnnouncedOnceWithTheSameModelBeforeTheFrameworkCompletes) {
    std::vector<std::string> order;
    // Both recorders write to the same list, which is what makes the order between the two
    // publishers visible.
    test_support::PublicationRecorder parsed("parsed", order);
    test_support::PublicationRecorder complete("complete", order);
    parsed.follow(SilverDealResponsePacketPublisher::PUBLISHER_NAME,
                  SilverDealResponsePacketPublisher::SERVICE_ON_PACKET_COMPLETE);
    complete.follow(ResponseServerCore::PUBLISHER_NAME, ResponseServerCore::SERVICE_COMPLETE);
    const std::string deal = start("4,5", "4,10", "7", "7");
    client.answer(deal);
    client.answer(oneCard("Hit", "2", "13"));
    ASSERT_EQ(client.announced.size(), 2u);
    // Both announcements point to the one live model, so a listener that keeps the details sees
    // later answers change them. The XML belongs to its own announcement: the first still says
    // "Start" after the hit.
    EXPECT_EQ(client.announced[0].details.get(), &model);
    EXPECT_EQ(client.announced[1].details.get(), &model);
    EXPECT_EQ(client.announced[0].xml.child("Id").attributeOr("verb", ""), "Start");
    EXPECT_EQ(order, (std::vector<std::string>{"parsed", "complete", "parsed", "complete"}));
}

}  // namespace
}  // namespace silverdeal_test
