/*
 * Checks how the XML of an answer becomes typed packets, from single attributes up to lists of
 * offers and jackpots. Most tests send XML through the fixture's answer(), which parses it and
 * publishes it on the response server, and then read the result from the shared data object. The
 * parameterised suite fixes the conversion rules for one attribute, and the later tests build on
 * them for whole sections. Refusals are checked by their exact error text and by an empty log,
 * which shows that nothing was announced before the error. The two packet tests at the end of each
 * section build their lists directly, without an answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Answers.hpp"
#include "ResponseFixture.hpp"
#include "support/ErrorText.hpp"

namespace response_test {
namespace {

using brx::corvid::games::logicblocks::data::types::JackpotsPacket;
using test_support::errorText;

// One attribute text read as each of the answer's types.
struct ReadingCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits only.
    const char* label;
    std::optional<std::string> text;  // nullopt: attribute absent
    // Expected from userID: the fraction is cut off and the rest wraps into 32 bits.
    std::int32_t asInt;
    // Expected from offerId: the same 32 bits as asInt, read without a sign.
    std::uint32_t asUint;
    double asNumber;  // NaN: not a number
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.label;
}

class ReadingRulesTest : public ResponseTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingRulesTest, AttributeReadsByItsType) {
    const ReadingCase& c = GetParam();
    // The text goes into the XML unescaped, so a case must not contain a quote, an ampersand or a
    // less-than sign.
    const std::string attribute = c.text ? "=\"" + *c.text + "\"" : "";
    // Every attribute of interest carries the same text, or is left out in the absent case.
    const auto attr = [&](const char* name) {
        return c.text ? std::string(" ") + name + attribute : std::string();
    };
    // One answer tests four readings: userID as a signed integer, balance as a number, offerId as
    // an unsigned integer and name1 as plain text.
    answer("<Packet><Id verb=\"Start\"/><Response><Player" + attr("userID") + attr("balance") +
           "/><FreeGames><Games><FreeGame" + attr("offerId") + attr("name1") +
           "/></Games></FreeGames></Response></Packet>");

    EXPECT_EQ(data->player()->userID(), c.asInt);
    EXPECT_EQ(data->freeGames()->freeGame(0).offerID(), c.asUint);
    // NaN compares unequal even to itself, so an equality check would fail on a correct result.
    if (std::isnan(c.asNumber)) {
        EXPECT_TRUE(std::isnan(data->player()->balance()));
    } else {
        EXPECT_DOUBLE_EQ(data->player()->balance(), c.asNumber);
    }
    // Text is kept as sent, blanks included: the padded case gives 7 as a number but still " 7 "
    // as a name. Only an absent attribute turns into the empty string.
    EXPECT_EQ(data->freeGames()->freeGame(0).name1(), c.text.value_or(""));
}

const double NaN = std::nan("");

// Integers are cut toward zero and then taken modulo 4294967296. So "-12.9" becomes -12, or
// 4294967284 unsigned; "3000000000" becomes 3000000000 - 4294967296 = -1294967296 signed; and
// "4294967297" becomes 1. 1e300 is a multiple of that modulus and gives 0. Absent, empty and blank
// texts are 0 in all numeric types, while junk is 0 as an integer but NaN as a number.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingRulesTest,
    ::testing::Values(ReadingCase{"absent", std::nullopt, 0, 0u, 0}, ReadingCase{"empty", "", 0, 0u, 0},
                      ReadingCase{"blank", "  ", 0, 0u, 0}, ReadingCase{"junk", "12px", 0, 0u, NaN},
                      ReadingCase{"word", "true", 0, 0u, NaN}, ReadingCase{"plain", "42", 42, 42u, 42},
                      ReadingCase{"fraction", "12.9", 12, 12u, 12.9},
                      ReadingCase{"negative", "-1", -1, 4294967295u, -1},
                      ReadingCase{"negativeFraction", "-12.9", -12, 4294967284u, -12.9},
                      ReadingCase{"aboveInt", "3000000000", -1294967296, 3000000000u, 3000000000.0},
                      ReadingCase{"aboveUint", "4294967297", 1, 1u, 4294967297.0},
                      ReadingCase{"huge", "1e300", 0, 0u, 1e300}, ReadingCase{"hex", "0x10", 16, 16u, 16},
                      ReadingCase{"padded", " 7 ", 7, 7u, 7}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResponseTest, PlayerAndFrameworkSectionsReadEveryAttribute) {
    answer(FULL_REFRESH);
    const auto& player = *data->player();

    EXPECT_DOUBLE_EQ(player.balance(), 1050);
    EXPECT_DOUBLE_EQ(player.totalWin(), 25.5);
    EXPECT_EQ(player.userID(), 77);
    EXPECT_EQ(player.transNumber(), 12);
    EXPECT_EQ(player.type(), 1);
    EXPECT_EQ(player.currency(), 3);
    EXPECT_EQ(player.brandId(), 9);
    EXPECT_EQ(player.hasPlayedBefore(), 1);
    EXPECT_EQ(data->framework()->state(), 4);
    EXPECT_EQ(data->id()->verb(), "Refresh");
}

// Free games.

TEST_F(ResponseTest, FreeGamesSectionReadsOffersCurrentGameAndLastWager) {
    answer(FULL_REFRESH);
    const auto& games = *data->freeGames();

    // Fatal on failure, because freeGame(0) raises an error of its own when the list is empty.
    ASSERT_EQ(games.numberOf(), 1u);
    const auto& offer = games.freeGame(0);
    EXPECT_EQ(offer.offerID(), 12u);
    EXPECT_EQ(offer.instanceID(), 3u);
    EXPECT_DOUBLE_EQ(offer.sumWinnings(), 40);
    EXPECT_EQ(offer.gamesRemaining(), 2u);
    EXPECT_EQ(offer.gamesPlayed(), 1u);
    EXPECT_EQ(offer.creditType(), 1u);
    EXPECT_DOUBLE_EQ(offer.maxCost(), 500);
    EXPECT_EQ(offer.gamesAwarded(), 3u);
    EXPECT_EQ(offer.name1(), "Spring");
    EXPECT_EQ(offer.name2(), "Bonus");
    EXPECT_EQ(offer.endDate(), "2027-01-31");
    // The id joins offerId and instanceId with a dash, here 12 and 3.
    EXPECT_EQ(offer.uniqueId(), "12-3");
    EXPECT_FALSE(offer.rejected());
    ASSERT_TRUE(offer.defaultBet());
    EXPECT_EQ(offer.defaultBet()->coins(), 2u);
    // In a default bet the lines attribute is a count, so "3" expands to the line indexes 0, 1 and
    // 2. activeLines() below gives the size of that list.
    EXPECT_EQ(offer.defaultBet()->lines(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(offer.defaultBet()->chipSize(), 25);
    EXPECT_EQ(offer.activeLines(), 3);

    ASSERT_TRUE(games.currentGame());
    EXPECT_EQ(games.currentGame()->uniqueId(), "12-3");
    EXPECT_DOUBLE_EQ(games.currentGame()->sumWinnings(), 40);
    EXPECT_EQ(games.currentGame()->gamesRemaining(), 2u);
    ASSERT_TRUE(games.lastRealWager());
    EXPECT_EQ(games.lastRealWager()->coins(), 5u);
    // In the last wager the same attribute is a comma-separated list and is taken as it stands,
    // unlike the count in a default bet.
    EXPECT_EQ(games.lastRealWager()->lines(), (std::vector<std::int32_t>{1, 3, 5}));
    EXPECT_DOUBLE_EQ(games.lastRealWager()->chipSize(), 10);
    EXPECT_DOUBLE_EQ(games.lastRealWager()->sideBet(), 2);
}

// A missing section still gives a packet, only an empty one, so callers can ask numberOf() after
// any complete answer without a null check.
TEST_F(ResponseTest, FreeGamesAreEmptyWithoutSectionAndWithoutGames) {
    answer(BARE_REFRESH);
    EXPECT_EQ(data->freeGames()->numberOf(), 0u);
    EXPECT_FALSE(data->freeGames()->currentGame());
    EXPECT_FALSE(data->freeGames()->lastRealWager());

    answer(
        R"(<Packet><Response><FreeGames><CurrentGame offerId="1"/><LastRealWager lines=""/></FreeGames></Response></Packet>)");
    EXPECT_EQ(data->freeGames()->numberOf(), 0u);
    // The missing instanceId reads as 0 and still takes its place in the id.
    EXPECT_EQ(data->freeGames()->currentGame()->uniqueId(), "1-0");
    // An empty list attribute means no lines, not one line numbered 0.
    EXPECT_TRUE(data->freeGames()->lastRealWager()->lines().empty());
}

// Each offer keeps its own values when an earlier one lacks an attribute or its default bet.
TEST_F(ResponseTest, EachOfferIsReadFromItsOwnElement) {
    // The gaps are placed so that a value carried over from a neighbour would show: the first
    // offer lacks offerId, name1 and a default bet, and the third lacks name2, which would
    // otherwise read "second".
    answer(R"(<Packet><Response><FreeGames><Games>
        <FreeGame instanceId="1" name2="first"/>
        <FreeGame offerId="20" instanceId="2" name1="Second" name2="second"><DefaultBet coins="4" lines="2"/></FreeGame>
        <FreeGame offerId="30" instanceId="3" name1="Third"><DefaultBet lines="1"/></FreeGame>
      </Games></FreeGames></Response></Packet>)");
    const auto& games = *data->freeGames();

    ASSERT_EQ(games.numberOf(), 3u);
    EXPECT_EQ(games.freeGame(0).uniqueId(), "0-1");
    EXPECT_EQ(games.freeGame(0).name1(), "");
    EXPECT_FALSE(games.freeGame(0).defaultBet());
    // Without a default bet the number of active lines is 0 rather than an error.
    EXPECT_EQ(games.freeGame(0).activeLines(), 0);
    EXPECT_EQ(games.freeGame(1).uniqueId(), "20-2");
    EXPECT_EQ(games.freeGame(1).name1(), "Second");
    EXPECT_EQ(games.freeGame(1).defaultBet()->coins(), 4u);
    EXPECT_EQ(games.freeGame(1).activeLines(), 2);
    EXPECT_EQ(games.freeGame(2).uniqueId(), "30-3");
    EXPECT_EQ(games.freeGame(2).name1(), "Third");
    EXPECT_EQ(games.freeGame(2).name2(), "");
    EXPECT_EQ(games.freeGame(2).activeLines(), 1);
}

// Zero, negative and unreadable counts all give an empty list, while the bet itself still exists.
// 4096 is the largest count accepted, with indexes 0 to 4095.
TEST_F(ResponseTest, DefaultBetLineCounts) {
    answer(R"(<Packet><Response><FreeGames><Games>
        <FreeGame><DefaultBet lines="0"/></FreeGame>
        <FreeGame><DefaultBet lines="-3"/></FreeGame>
        <FreeGame><DefaultBet lines="junk"/></FreeGame>
        <FreeGame><DefaultBet lines="4096"/></FreeGame>
      </Games></FreeGames></Response></Packet>)");
    const auto& games = *data->freeGames();

    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(games.freeGame(i).defaultBet()->lines().empty()) << i;
        EXPECT_EQ(games.freeGame(i).activeLines(), 0) << i;
    }
    EXPECT_EQ(games.freeGame(3).defaultBet()->lines().size(), 4096u);
    EXPECT_EQ(games.freeGame(3).defaultBet()->lines().back(), 4095);
}

// The count must be refused before the list is built: 2000000000 entries of four bytes would take
// 8 GB. The message names the offer by its unique id.
TEST_F(ResponseTest, DefaultBetWithTooManyLinesIsRefused) {
    recordAll();
    const std::string text = errorText([&] {
        answer(R"(<Packet><Response><FreeGames><Games>
            <FreeGame offerId="5" instanceId="6"><DefaultBet lines="2000000000"/></FreeGame>
          </Games></FreeGames></Response></Packet>)");
    });

    EXPECT_EQ(text, "Free game 5-6: a default bet of 2000000000 lines is more than 4096");
    // The log is empty only if the check comes before every announcement the recorder follows, so
    // no consumer acts on part of a refused answer.
    EXPECT_TRUE(log.empty());
}

// A short answer of many offers, each with a large default bet, would build far more than it is.
TEST_F(ResponseTest, AnswersWhoseDefaultBetsAddUpToTooManyLinesAreRefusedBeforeAnyIsBuilt) {
    auto offers = [](int count, const char* lines) {
        std::string text = "<Packet><Response><FreeGames><Games>";
        for (int i = 0; i < count; ++i) {
            text += std::string("<FreeGame><DefaultBet lines=\"") + lines + "\"/></FreeGame>";
        }
        return text + "</Games></FreeGames></Response></Packet>";
    };
    // 16 offers of 4096 lines make exactly 65536, the highest total that is accepted.
    answer(offers(16, "4096"));
    EXPECT_EQ(data->freeGames()->freeGame(15).activeLines(), 4096);

    // Recording starts only now, so the accepted answer above leaves nothing in the log.
    recordAll();
    // One offer more gives 17 * 4096 = 69632. Each bet is within its own limit here, so only the
    // check of the total can refuse this answer.
    EXPECT_EQ(errorText([&] { answer(offers(17, "4096")); }),
              "The answer's free-game offers have default bets of 69632 lines in all, more than 65536");
    // Counts over the limit of one bet are counted at that limit, and still refused as such.
    EXPECT_EQ(errorText([&] { answer(offers(17, "2000000000")); }),
              "The answer's free-game offers have default bets of 69632 lines in all, more than 65536");
    EXPECT_TRUE(log.empty());
}

// A list is created with a fixed size and its places are filled afterwards. Reading a place before
// it is filled and using a position past the end are separate errors; in a list of 1, position 1
// is already outside.
TEST(FreeGamesPacketTest, PositionsOutsideTheListAreErrors) {
    brx::corvid::games::logicblocks::data::types::FreeGamesPacket games(1);

    EXPECT_EQ(errorText([&] { games.freeGame(0); }), "Free game 0 has not been filled");
    EXPECT_EQ(errorText([&] { games.addFreeGame(1, {}); }), "Free game 1 is outside a list of 1");
    EXPECT_EQ(errorText([&] { games.freeGame(1); }), "Free game 1 is outside a list of 1");
}

// Progressive jackpots.

TEST_F(ResponseTest, ProgressiveSectionReadsJackpotsAndWins) {
    answer(FULL_REFRESH);
    const auto& record = *data->progressive();

    EXPECT_EQ(record.minPoll(), 30);
    EXPECT_EQ(record.clientOffSet(), 5);
    ASSERT_EQ(record.jackpots().numberOf(), 2u);
    const auto& first = record.jackpots().jackpot(0);
    EXPECT_EQ(first.gamePayId(), 101);
    EXPECT_EQ(first.jackpotNumber(), 1);
    EXPECT_EQ(first.chipSize(), 25);
    // Amounts stay text, so the trailing zero of "1000.50" survives; a number would lose it.
    EXPECT_EQ(first.jackpotAmount(), "1000.50");
    EXPECT_EQ(first.jackpotStartAmount(), "500");
    EXPECT_EQ(first.userCanPlay(), 1);
    // The ids are joined by commas in the order of the jackpots in the answer.
    EXPECT_EQ(record.jackpots().gamePayIds(), "101,102");
    EXPECT_EQ(record.jackpots().jackpotNumbers(), "1,2");
    ASSERT_EQ(record.jackpotsWins().numberOf(), 1u);
    EXPECT_EQ(record.jackpotsWins().jackpotWins()[0]->jackpotAmount(), "700");
    EXPECT_TRUE(record.jackpotsWins().jackpotWins()[0]->isCurrent());
}

// The raw text is compared, not its numeric value. As a number " 1" would read as 1, just as " 7 "
// reads as 7 in the rules above, yet it does not mark the win as current.
TEST_F(ResponseTest, OnlyTheText1MarksAWinAsCurrent) {
    answer(R"(<Packet><Response><Progressive><Wins>
        <Win userCanPlay="1"/><Win userCanPlay="true"/><Win userCanPlay="01"/><Win userCanPlay=""/><Win/>
        <Win userCanPlay=" 1"/></Wins></Progressive></Response></Packet>)");
    const auto& wins = data->progressive()->jackpotsWins().jackpotWins();

    std::vector<bool> current;
    for (const auto& win : wins) {
        current.push_back(win->isCurrent());
    }
    EXPECT_EQ(current, (std::vector<bool>{true, false, false, false, false, false}));
}

// Builds a GetProgInfo answer with one jackpot for each id and the given number of empty wins. The
// jackpots carry an empty View, so only their pay ids tell them apart.
std::string progressiveAnswer(const std::string& minPoll, const std::vector<int>& gamePayIds, int wins) {
    std::string xml =
        "<Packet><Id verb=\"GetProgInfo\"/><Response><Progressive minPoll=\"" + minPoll + "\"><Jackpots>";
    for (const int id : gamePayIds) {
        xml += "<Jackpot gamePayId=\"" + std::to_string(id) + "\"><View/></Jackpot>";
    }
    xml += "</Jackpots><Wins>";
    for (int i = 0; i < wins; ++i) {
        xml += "<Win/>";
    }
    return xml + "</Wins></Progressive></Response></Packet>";
}

// One record for good, whose jackpot list follows each section's count, longer or shorter.
TEST_F(ResponseTest, ProgressiveRecordKeepsItsIdentityAndFollowsTheJackpotCount) {
    answer(progressiveAnswer("30", {1, 2}, 2));
    const auto record = server->progressive();

    answer(progressiveAnswer("99", {4, 5, 6}, 0));
    // Shared pointers compare by address, so this proves that the same object was refilled and not
    // replaced by an equal one.
    EXPECT_EQ(server->progressive(), record);
    EXPECT_EQ(data->progressive(), record);
    EXPECT_EQ(record->jackpots().gamePayIds(), "4,5,6");
    EXPECT_EQ(record->jackpotsWins().numberOf(), 0u);
    // The second answer said 99, but minPoll keeps the value of the first one, while the jackpots
    // and wins follow every answer.
    EXPECT_EQ(record->minPoll(), 30);

    answer(progressiveAnswer("5", {7}, 1));
    EXPECT_EQ(server->progressive(), record);
    EXPECT_EQ(record->jackpots().numberOf(), 1u);
    EXPECT_EQ(record->jackpots().gamePayIds(), "7");
    EXPECT_EQ(record->jackpotsWins().numberOf(), 1u);

    // A section with an empty list clears the jackpots, and the joined ids become an empty string.
    answer(progressiveAnswer("5", {}, 0));
    EXPECT_EQ(record->jackpots().numberOf(), 0u);
    EXPECT_EQ(record->jackpots().gamePayIds(), "");
}

// Only place 0 of 2 is filled. gamePayIds() needs every entry, so it fails at place 1 instead of
// returning a partial list.
TEST(JackpotsPacketTest, UnfilledAndOutsideEntriesAreErrors) {
    JackpotsPacket jackpots(2);
    jackpots.addJackpot(0, {1, 1, 0, "", "", 0});

    EXPECT_EQ(errorText([&] { jackpots.gamePayIds(); }), "Jackpot 1 has not been filled");
    EXPECT_EQ(errorText([&] {
                  jackpots.addJackpot(2, {1, 1, 0, "", "", 0});
              }),
              "Jackpot 2 is outside a list of 2");
    EXPECT_EQ(errorText([&] { jackpots.jackpot(5); }), "Jackpot 5 is outside a list of 2");
}

}  // namespace
}  // namespace response_test
