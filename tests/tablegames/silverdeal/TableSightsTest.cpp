#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/components/chips/ChipPileSpriteRenderer.hpp"
#include "games/framework/Diplomat.hpp"
#include "platform/display/TextField.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"
#include "tablegames/silverdeal/agents/GfxServer.hpp"
#include "tablegames/silverdeal/gfx/ChipGfx.hpp"
#include "tablegames/silverdeal/gfx/ChipSelectorGfx.hpp"
#include "tablegames/silverdeal/gfx/TableGfx.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::tablegames::silverdeal::agents::GfxServer;
using brx::corvid::tablegames::silverdeal::gfx::TableGfx;
using brx::corvid::tablegames::silverdeal::utility::BlackJackConstants;

// What a player sees of the table after taps: the cards, the bet circle, the balance.
class TableSightsTest : public BlackjackModuleTest {
protected:
    GfxServer& gfx() const {
        return *brx::corvid::games::framework::Diplomat::publisherByName<GfxServer>(
            GfxServer::PUBLISHER_NAME);
    }
    std::int32_t betOnCircle() const {
        return gfx().chips()->pile(BlackJackConstants::CHIP_HAND1)->chipValue();
    }

    // The bet circle is a button with only a hit area, so its bounds are empty: tap its centre.
    void tapCircle() {
        const auto area = gfx().chips()->tapArea();
        ASSERT_TRUE(area);
        injector->tap(area->localToGlobal({0, 0}));
        settle();
    }

    // Stands on every hand, refusing insurance, until the round is over.
    void standOut() {
        for (int step = 0; step < 10 && !roundOver(); ++step) {
            tap(shown("btn_InsNo") ? "btn_InsNo" : "btn_Stand");
        }
        ASSERT_TRUE(roundOver()) << console()->shownButtons();
    }

    std::shared_ptr<platform::display::TextField> balanceField() const {
        return std::dynamic_pointer_cast<platform::display::TextField>(
            findNode(*host->stage(), ConsoleAgent::BALANCE_FIELD));
    }
};

// A six-deck shoe deals the same card id more than once in a round; each dealt card must stay on
// the felt at its own place. Seed 1's first round deals one id to both the dealer and the player.
TEST_F(TableSightsTest, ACardIdDealtTwiceInARoundShowsAtBothPlaces) {
    end();
    storage = std::make_shared<sim::host::MemoryStorage>();
    TableServer::Settings settings;
    settings.seed = 1;
    table = std::make_shared<TableServer>(storage, settings);
    makeHost(table);
    start();
    tap("btn_Deal");
    standOut();

    auto& tableGfx = *gfx().table();
    struct Hand {
        const char* name;
        std::vector<std::int32_t> listed;
        const TableGfx::Cards& shown;
        std::shared_ptr<platform::display::Sprite> layer;
    };
    const Hand hands[] = {
        {"hand 1", model().player_H1_cards(), tableGfx.showingPlayerCards_H1(), tableGfx.playerH1_layer()},
        {"dealer", model().dealer_cards(), tableGfx.showingDealerCards(), tableGfx.dealerH_layer()},
    };
    std::map<std::int32_t, int> dealt;
    for (const Hand& hand : hands) {
        SCOPED_TRACE(hand.name);
        std::vector<std::string> expected;
        for (const std::int32_t id : hand.listed) {
            expected.push_back("Card" + std::to_string(id));
            ++dealt[id];
        }
        std::vector<std::string> seen;
        double lastX = -1;
        for (const auto& picture : hand.shown) {
            seen.push_back(picture->name());
            EXPECT_EQ(picture->parent(), hand.layer) << picture->name();
            EXPECT_GT(picture->x(), lastX) << picture->name();
            lastX = picture->x();
        }
        EXPECT_EQ(seen, expected);
    }
    ASSERT_TRUE(std::any_of(dealt.begin(), dealt.end(), [](const auto& entry) { return entry.second > 1; }))
        << "the round must deal one id twice";
}

// A first-time player finds a suggested bet on the circle; a tap with the selected chip places
// that chip, and further taps add to it.
TEST_F(TableSightsTest, ATapOnTheBetCirclePlacesTheSelectedChip) {
    start();
    const std::int32_t chip = gfx().selector()->currentChip();
    ASSERT_EQ(chip, 500);
    ASSERT_EQ(betOnCircle(), 100) << "the table's chip size, suggested";
    tapCircle();
    EXPECT_EQ(betOnCircle(), chip);
    EXPECT_EQ(gfx().chips()->pile(BlackJackConstants::CHIP_HAND1)->chipValues(),
              std::vector<std::int32_t>{500});
    tapCircle();
    EXPECT_EQ(betOnCircle(), 2 * chip);
    tap("btn_Clear");
    tapCircle();
    EXPECT_EQ(betOnCircle(), chip);

    // The deal bets what the circle shows.
    const auto before = host->banking().balance();
    tap("btn_Deal");
    EXPECT_EQ(before - host->banking().balance(), static_cast<std::uint32_t>(chip));
    standOut();
    expectBalancesAgree();
    // A rebet shows the last bet again, and a tap adds to it.
    tap("btn_Rebet");
    EXPECT_EQ(betOnCircle(), chip);
    tapCircle();
    EXPECT_EQ(betOnCircle(), 2 * chip);
}

// The balance keeps its currency sign whatever its width: "$1,000.00" is one character wider than
// "$999.00", and the field keeps its right edge as the amount changes.
TEST_F(TableSightsTest, TheBalanceFieldHoldsTheWholeAmount) {
    // The box is placed by its right edge, so its width carries that edge's rounding.
    constexpr double rounding = 1e-9;
    start();
    const auto field = balanceField();
    ASSERT_TRUE(field);
    ASSERT_EQ(field->text(), credits(100000));
    EXPECT_LE(field->textWidth(), field->width() - 4 + rounding) << field->text();
    const double rightEdge = field->x() + field->width();
    tap("btn_Deal");
    ASSERT_EQ(field->text(), credits(99900));
    EXPECT_LE(field->textWidth(), field->width() - 4 + rounding) << field->text();
    EXPECT_DOUBLE_EQ(field->x() + field->width(), rightEdge);
}

}  // namespace
}  // namespace silverdeal_test
