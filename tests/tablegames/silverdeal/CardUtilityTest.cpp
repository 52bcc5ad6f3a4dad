/*
 * Pins down three small conversions of the card game through tables of inputs and expected
 * results: total codes to comparable scores, card ids to faces, and flag text to booleans. The
 * calls are static and the tests share no state, so a new case is just another row. Failure
 * messages carry the input, which tells the rows of a table apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/CardUtility.hpp"
#include "tablegames/silverdeal/utility/StringUtility.hpp"

namespace {

using brx::corvid::tablegames::silverdeal::utility::BlackJackConstants;
using brx::corvid::tablegames::silverdeal::utility::CardUtility;
using brx::corvid::tablegames::silverdeal::utility::StringUtility;

// The codes the messages compare: soft totals rank as the hard total of the same number, while
// blackjack stays above a hard 21 and bust above everything.
TEST(CardUtilityTest, ActualScoreOfEveryTellingTotalCode) {
    struct Case {
        std::int32_t code;
        std::int32_t actual;
    };
    // A hard total's score is one below the total, so 17 gives 16. The last two rows lie outside
    // the known codes and come back unchanged; 33 is the first value past soft 21, whose code is
    // 32.
    const Case cases[] = {
        {BlackJackConstants::BJ_VALUE_UNPLAYED, 0},
        {BlackJackConstants::BJ_VALUE_2, 1},
        {BlackJackConstants::BJ_VALUE_9, 8},
        {BlackJackConstants::BJ_VALUE_11, 10},
        {BlackJackConstants::BJ_VALUE_12, 11},
        {BlackJackConstants::BJ_VALUE_17, 16},
        {BlackJackConstants::BJ_VALUE_21, 20},
        {BlackJackConstants::BJ_VALUE_BLACKJACK, 21},
        {BlackJackConstants::BJ_VALUE_BUST, 22},
        {BlackJackConstants::BJ_VALUE_SOFT12, 11},
        {BlackJackConstants::BJ_VALUE_SOFT17, 16},
        {BlackJackConstants::BJ_VALUE_SOFT21, 20},
        {33, 33},
        {-1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardUtility::getCardsActualScore(c.code), c.actual) << "code " << c.code;
    }
    // Every soft code lands on the hard code of its own total.
    for (std::int32_t soft = 12; soft <= 21; ++soft) {
        // Soft 17 has code 28 and must score 16, the same as hard 17.
        EXPECT_EQ(CardUtility::getCardsActualScore(soft + 11), soft - 1) << "soft " << soft;
    }
}

TEST(CardUtilityTest, FaceIsTheIdModuloThirteenAndNoCardHasNone) {
    // The pairs sit on the edges of the suits: 12 is the last face of the first suit, 13 wraps to
    // 0, and 27 is 2 * 13 + 1.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},  {12, 12}, {13, 0},
                                                           {26, 0}, {51, 12}, {27, 1}};
    for (const auto& [id, face] : cases) {
        EXPECT_EQ(CardUtility::getCardFace(id), face) << "id " << id;
    }
    EXPECT_NE(CardUtility::getCardFace(BlackJackConstants::NO_CARD), 0) << "no card is no ace";
}

TEST(StringUtilityTest, FlagText) {
    // Case is ignored for "true", but the whole text must match: nothing is trimmed, and "11" or
    // "truex" does not pass on its prefix.
    const std::pair<std::optional<std::string_view>, bool> cases[] = {
        {std::nullopt, false}, {"", false},   {"true", true},   {"TRUE", true}, {"tRuE", true},
        {"1", true},           {"0", false},  {"false", false}, {"yes", false}, {"true ", false},
        {" 1", false},         {"11", false}, {"truex", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringUtility::stringToBoolean(text), expected) << (text ? std::string(*text) : "<none>");
    }
}

}  // namespace
