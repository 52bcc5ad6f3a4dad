/*
 * Plays blackjack actions against a real BlackjackTableServer, either by sending requests straight
 * to it or through a ClientStack on a LocalHost. findSeed() tries seeds on throwaway tables until
 * one gives the wanted verbs and state, and a TableRun seeded the same way can then replay that
 * round with the client. In a TableRun, play() checks the client's permission, debits the stake,
 * sends the request, settles the answer and compares client, host and table. Call refresh() before
 * the first play(), because it copies the table's balance to the host and debit() draws on that
 * balance.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/xml/ElementBuilder.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/blackjack/HandTotals.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "tablegames/silverdeal/ClientStack.hpp"

namespace blackjack_test {

using silverdeal_test::ClientStack;
using silverdeal_test::DirectorAgent;
using silverdeal_test::PacketDetails;
using silverdeal_test::SendPacketAgent;
using sim::blackjack::BlackjackTableServer;
using sim::blackjack::HandTotals;
using sim::blackjack::TableState;

// Decline has no request of its own: playDirect() skips it, and TableRun::play() handles it within
// the client's model.
enum class Action { Deal, Hit, Stand, Double, Split, Insure, Decline };

// An even bet keeps the insurance stake exact, since bet_ / 2 is an integer division: 500 gives
// 250.
inline constexpr std::uint32_t BET = 500;
inline constexpr std::int64_t BALANCE = 100000;

// A fixed seed makes a table repeatable, so a seed found by findSeed() can be used again for
// another table with the same settings.
inline BlackjackTableServer::Settings seeded(std::uint64_t seed) {
    BlackjackTableServer::Settings settings;
    settings.seed = seed;
    settings.startingBalance = BALANCE;
    return settings;
}

// Without a bet the body has no Financial element, which is how verbs other than Start are sent
// here. The last two fields, 5 and 6, are the mid and cid that TableRun puts in its game-set
// record.
inline platform::host::PacketRequest request(std::string verb,
                                             std::optional<std::uint32_t> bet = std::nullopt) {
    platform::xml::ElementBuilder body("Request");
    if (bet) {
        body.appendChild("Financial").setAttribute("chipSize", std::to_string(*bet));
    }
    return {verb, verb, body.node(), "5", "6"};
}

// A missing verb becomes an empty string, so a comparison with an expected verb fails instead of
// throwing.
inline std::string verbOf(const platform::xml::Node& answer) {
    return std::string(answer.child("Id").attributeOr("verb", ""));
}

// The actions played straight on a table of that seed: the answers' verbs, or none when the table
// refused one of them.
inline std::optional<std::vector<std::string>> playDirect(BlackjackTableServer& table,
                                                          const std::vector<Action>& actions) {
    // Holds one entry per request sent, not per action: Deal, Decline, Stand gives two verbs.
    std::vector<std::string> verbs;
    for (const Action action : actions) {
        std::optional<platform::host::PacketRequest> sent;
        switch (action) {
            case Action::Deal:
                sent = request("Start", BET);
                break;
            case Action::Hit:
                sent = request("Hit");
                break;
            case Action::Stand:
                sent = request("Stay");
                break;
            case Action::Double:
                sent = request("Double");
                break;
            case Action::Split:
                sent = request("Split");
                break;
            case Action::Insure:
                sent = request("Insurance");
                break;
            case Action::Decline:
                break;
        }
        if (sent) {
            verbs.push_back(verbOf(table.answer(*sent)));
            // Stops at the first refusal, because later actions would start from a state the list
            // did not intend. The error verb itself is not returned.
            if (verbs.back() == BlackjackTableServer::ERROR_VERB) {
                return std::nullopt;
            }
        }
    }
    return verbs;
}

// The first seed whose table, played with these actions, answers the verbs given and meets `wanted`.
inline std::optional<std::uint64_t> findSeed(const std::vector<Action>& actions,
                                             const std::vector<std::string>& verbs,
                                             const std::function<bool(const TableState&)>& wanted) {
    // Seeds 1 to 19999 are tried in order, each with new storage, so that no saved table carries
    // over from one seed to the next.
    for (std::uint64_t seed = 1; seed < 20000; ++seed) {
        BlackjackTableServer table(std::make_shared<sim::host::MemoryStorage>(), seeded(seed));
        const auto played = playDirect(table, actions);
        // `wanted` runs last, when the verbs already match, so it may rely on the state they
        // imply, such as cards being in hands[0] after a Start.
        if (played && *played == verbs && wanted(table.state())) {
            return seed;
        }
    }
    return std::nullopt;
}

// The client and the table together on one local host, with the round director's part in the
// money played by the test: every stake is debited from the host's balance before its request
// goes out, and the balance is set from a round's answer when the round paid.
class TableRun {
public:
    // The members are built in declaration order, which this list needs: the host's setup reads
    // table_, and the client is made on host_.
    TableRun(std::shared_ptr<sim::host::Storage> storage, BlackjackTableServer::Settings settings)
        : table_(std::make_shared<BlackjackTableServer>(std::move(storage), std::move(settings))),
          host_(sim::host::LocalHost::create([this] {
              sim::host::LocalHostSetup setup;
              setup.table = table_;
              setup.gameSetXml = R"(<gameset url="bj/"><art id="a1" mid="5" cid="6"/></gameset>)";
              return setup;
          }())),
          client_(std::make_unique<ClientStack>(host_)) {}
    // The client goes first, while the host still exists, so that faults logged during its
    // teardown are part of the comparison too.
    ~TableRun() {
        client_.reset();
        EXPECT_EQ(host_->log().faults(), std::vector<std::string>{});
    }

    PacketDetails& model() { return client_->model(); }
    const TableState& table() const { return table_->state(); }
    std::uint32_t hostBalance() const { return host_->banking().balance(); }
    const std::vector<std::string>& verbs() const { return verbs_; }

    // settle() leaves the host's balance alone for a Refresh, so it is copied from the model here.
    // That has to come before check(), which expects host and table to agree.
    void refresh() {
        client_->configurationComplete();
        settle();
        host_->banking().setBalance(static_cast<std::uint32_t>(model().financial_balance()));
        check();
    }

    // Plays the action as the client would, after checking that the client offers it.
    void play(Action action) {
        // A failed ASSERT below returns from play() at once, so nothing is sent or settled for an
        // action the client does not offer or the balance cannot cover.
        PacketDetails& m = model();
        switch (action) {
            case Action::Deal:
                ASSERT_TRUE(m.canDeal());
                // Remembered for the rest of the round: Double and Split stake the same amount
                // again, and Insure stakes half of it.
                bet_ = BET;
                ASSERT_TRUE(debit(bet_));
                client_->request(DirectorAgent::SERVICE_SEND_PACKET_DEAL,
                                 SendPacketAgent::DealBet::fromUnsigned(bet_));
                break;
            case Action::Hit:
                ASSERT_TRUE(m.canHit());
                client_->request(DirectorAgent::SERVICE_SEND_PACKET_HIT);
                break;
            case Action::Stand:
                ASSERT_TRUE(m.canStand());
                client_->request(DirectorAgent::SERVICE_SEND_PACKET_STAND);
                break;
            case Action::Double:
                ASSERT_TRUE(m.canDouble());
                ASSERT_TRUE(debit(bet_));
                client_->request(DirectorAgent::SERVICE_SEND_PACKET_DOUBLE);
                break;
            case Action::Split:
                ASSERT_TRUE(m.canSplit());
                ASSERT_TRUE(debit(bet_));
                // Set before the request goes out; while the round lasts, check() expects this
                // flag to equal the table's own split state.
                m.setRules_hasSplit(true);
                client_->request(DirectorAgent::SERVICE_SEND_PACKET_SPLIT);
                break;
            case Action::Insure:
                ASSERT_TRUE(m.canInsureH1());
                ASSERT_TRUE(debit(bet_ / 2));
                client_->request(DirectorAgent::SERVICE_SEND_PACKET_INSURANCE);
                break;
            case Action::Decline:
                ASSERT_TRUE(m.canInsureH1());
                m.resetOnInsurance();
                // No request goes out, so settle() would fail waiting for an answer. The flag
                // tells check() that the offer is gone although the table does not count the hand
                // as insured.
                declined_ = true;
                return;
        }
        settle();
        check();
    }

    void playAll(const std::vector<Action>& actions) {
        for (const Action action : actions) {
            play(action);
            // A fatal assertion leaves just the function it is in, so the loop has to look for it
            // before playing the next action.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

private:
    bool debit(std::uint32_t amount) {
        // Keeps the unsigned subtraction from wrapping. A stake equal to the balance is accepted
        // and leaves 0.
        if (amount > hostBalance()) {
            return false;
        }
        host_->banking().setBalance(hostBalance() - amount);
        model().setFinancial_balance(hostBalance());
        return true;
    }

    // Delivers the answer and does what the director does with it.
    void settle() {
        // Counted before pumping, so that a missing answer and a second one both fail the test.
        const std::size_t before = client_->announced.size();
        host_->pumpUntilIdle();
        ASSERT_EQ(client_->announced.size(), before + 1) << "one answer per request";
        PacketDetails& m = model();
        verbs_.push_back(m.verb());
        // A new round brings a new insurance offer, so an earlier refusal no longer counts.
        if (m.verb() == "Start") {
            declined_ = false;
        }
        if (m.verb() == "Insurance") {
            m.resetOnInsurance();
        }
        // canDeal() marks the end of the round. With no winnings the debits have already left the
        // right amount: a lost bet of 500 from 100000 stays at 99500. With winnings the answer's
        // balance replaces it.
        if (m.canDeal() && m.verb() != "Refresh" && m.financial_winnings() > 0) {
            host_->banking().setBalance(static_cast<std::uint32_t>(m.financial_balance()));
        }
    }

    // After every answer the client's totals and permissions agree with the table, and the host's
    // balance is the table's.
    void check() {
        const PacketDetails& m = model();
        const TableState& t = table();
        const std::string where = "after " + m.verb() + " (answer " + std::to_string(verbs_.size()) + ")";
        EXPECT_EQ(hostBalance(), t.balance) << where;
        const bool split = t.split();
        const bool played = t.everPlayed;
        // Before the first round there are no cards to score, so the client must show 0.
        EXPECT_EQ(m.currentDealerScore(), played ? HandTotals::code(t.dealer, true) : 0) << where;
        if (played) {
            EXPECT_EQ(m.currentPlayerH1Score(), HandTotals::code(t.hands[0].cards, !split)) << where;
            if (split) {
                EXPECT_EQ(m.currentPlayerH2Score(), HandTotals::code(t.hands[1].cards, false)) << where;
                EXPECT_EQ(m.player_H2_cards(), t.hands[1].cards) << where;
            }
            // Round ends that add player cards without a split carry only the cards they add.
            if (split || (m.verb() != "Double" && m.verb() != "HitStay")) {
                EXPECT_EQ(m.player_H1_cards(), t.hands[0].cards) << where;
            } else {
                // After an unsplit Double or HitStay that holds cards a, b and c, the model's list
                // is expected to be just c, while the score above still covers the whole hand.
                EXPECT_EQ(m.player_H1_cards(), std::vector<std::int32_t>{t.hands[0].cards.back()}) << where;
            }
            EXPECT_EQ(m.dealer_cards(), t.dealer) << where;
        }
        if (!t.playing) {
            EXPECT_TRUE(m.canDeal()) << where;
            // Between rounds the hand number is 2, one past the indices 0 and 1 used for the
            // hands.
            EXPECT_EQ(m.rules_currentHandNumber(), 2) << where;
            EXPECT_FALSE(m.canHit() || m.canStand() || m.canDouble() || m.canSplit() || m.canInsureH1())
                << where;
            EXPECT_EQ(m.financial_balance(), t.balance) << where;
            EXPECT_EQ(m.financial_winnings(), played ? t.winnings : 0) << where;
            return;
        }
        const auto& hand = t.hands[static_cast<std::size_t>(t.currentHand)].cards;
        const std::int32_t code = HandTotals::code(hand, !split);
        const bool two = hand.size() == 2;
        // During play the dealer shows a single card, and a card worth 1 point is an ace.
        const bool aceUp = t.dealer.size() == 1 && HandTotals::pointsOf(t.dealer[0]) == 1;
        EXPECT_EQ(m.rules_currentHandNumber(), t.currentHand) << where;
        EXPECT_TRUE(m.canStand()) << where;
        EXPECT_FALSE(m.canDeal()) << where;
        EXPECT_EQ(m.canHit(), HandTotals::best(hand) < 21) << where;
        EXPECT_EQ(m.hasBlackJack(), HandTotals::best(hand) == 21) << where;
        // The code range is inclusive: an unsplit two-card hand with code 8 or 10 may double, one
        // with code 11 may not.
        EXPECT_EQ(m.canDouble(), !split && two && code >= 8 && code <= 10) << where;
        // Cards pair by their remainder modulo 13: 3 and 16 both leave 3 and may split, while 3
        // and 17 may not.
        EXPECT_EQ(m.canSplit(), !split && two && hand[0] % 13 == hand[1] % 13) << where;
        // The offer stands on the first two cards against an ace, until it is taken (t.insured) or
        // refused (declined_).
        EXPECT_EQ(m.canInsureH1(), !split && t.currentHand == 0 && two && aceUp && !t.insured && !declined_)
            << where;
        EXPECT_EQ(m.rules_hasSplit(), split) << where;
    }

    std::shared_ptr<BlackjackTableServer> table_;
    std::shared_ptr<sim::host::LocalHost> host_;
    std::unique_ptr<ClientStack> client_;
    std::uint32_t bet_ = BET;
    bool declined_ = false;
    // One verb per settled answer, including Refresh; its size numbers the answers in failure
    // messages.
    std::vector<std::string> verbs_;
};

}  // namespace blackjack_test
