/*
 * Checks the table widget through the display tree it produces: where levels, layers, cards and
 * placeholders lie, how the plaque texts are fitted, and what disposal leaves behind. Card layouts
 * are driven by a table of cases, each a list of steps run on one shared widget and compared with
 * compact text descriptions of the three hand layers. The tests use the fixture's stage and art,
 * and those that examine the table call buildTable first. Expected positions combine a layer's
 * place on the felt with each card's offset inside that layer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TableFixture.hpp"
#include "games/components/ui/DisplayObjectHelper.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/TextField.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"
#include "tablegames/silverdeal/utility/DisposeUtility.hpp"

namespace silverdeal_gfx_test {
namespace {

using brx::corvid::tablegames::silverdeal::utility::BlackJackConstants;
using brx::corvid::tablegames::silverdeal::utility::DisposeUtility;
using platform::display::DisplayObjectContainer;

constexpr int H1 = BlackJackConstants::PLAYER_HAND1;
constexpr int H2 = BlackJackConstants::PLAYER_HAND2;
constexpr int DEALER = BlackJackConstants::DEALER_HAND;

// "x,y name@x name@x ..." of a layer: its position, then its pictures bottom first.
std::string describe(const DisplayObjectContainer& layer) {
    // Whole coordinates print without decimals, which keeps the expected strings short: a layer at
    // 560,470 with two cards gives "560,470 Card0@0 Card1@30". An empty layer gives just its
    // position. The y of the children is not included.
    std::ostringstream out;
    out << layer.x() << "," << layer.y();
    for (const auto& child : layer.children()) {
        out << " " << child->name() << "@" << child->x();
    }
    return out.str();
}

std::string names(const TableGfx::Cards& cards) {
    // The space goes in front of every name but the first, so an empty list gives an empty string
    // and there is no trailing space.
    std::string out;
    for (const auto& card : cards) {
        out += (out.empty() ? "" : " ") + card->name();
    }
    return out;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TableGfxTest : public TableTest {};

TEST_F(TableGfxTest, TheLevelsHoldBackgroundFeltPictureAndPlaqueAtTheStageOffsets) {
    buildTable();
    // The host's stage is 800 x 480: art laid out on 1280 x 800 is shifted by half the difference.
    const auto background = level("Background");
    // ASSERT ends the test when the child is missing, so the lines after it can index the child
    // without a check. The offsets are (800 - 1280) / 2 = -240 and (480 - 800) / 2 = -160.
    ASSERT_EQ(background->numChildren(), 1);
    EXPECT_EQ(background->getChildAt(0)->name(), "BackGround");
    EXPECT_EQ(background->getChildAt(0)->x(), -240);
    EXPECT_EQ(background->getChildAt(0)->y(), -160);

    const auto base = level("Base");
    ASSERT_EQ(base->numChildren(), 2);
    const auto felt = std::dynamic_pointer_cast<platform::display::Bitmap>(base->getChildAt(0));
    // The cast gives null when the child is not a bitmap, so this has to hold before felt is
    // dereferenced.
    ASSERT_TRUE(felt);
    EXPECT_TRUE(felt->smoothing());
    EXPECT_EQ(felt->bitmapData()->width(), 800);
    EXPECT_EQ(felt->bitmapData()->height(), 480);
    // The felt art is 1400 x 900 and green; its middle is what the stage shows.
    EXPECT_EQ(felt->bitmapData()->getPixel32(10, 10), 0xFF0B6623u);
    const auto plaque = std::dynamic_pointer_cast<DisplayObjectContainer>(base->getChildAt(1));
    ASSERT_TRUE(plaque);
    EXPECT_EQ(plaque->name(), "MinMaxMov");
    // The plaque lies in a level, not inside the shifted felt, so the stage offset is subtracted
    // from its own position: 381.85 - 240 = 141.85.
    EXPECT_DOUBLE_EQ(plaque->x(), 381.85 - 240);
    EXPECT_DOUBLE_EQ(plaque->y(), 165.45 - 160);
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::display::TextField>(plaque->getChildByName("minVal"))->text(),
        "1");
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::display::TextField>(plaque->getChildByName("maxVal"))->text(),
        "200");

    // All four widgets exist by now and the level still has one child: pointer, scores and
    // messages are not added to the level directly.
    ASSERT_EQ(level("Table")->numChildren(), 1);
    EXPECT_EQ(table->table()->name(), "Felt");
    EXPECT_EQ(table->table()->x(), -240);
    EXPECT_EQ(table->table()->y(), -160);
    EXPECT_EQ(table->cardWidth(), 100);
}

// One scenario. The steps run in order on the shared table; hand1, hand2 and dealer are expected
// results in the format of describe, and name appears in the failure output.
struct LayoutCase {
    const char* name;
    std::vector<std::function<void(TableGfx&)>> steps;
    std::string hand1;
    std::string hand2;
    std::string dealer;
    // Placeholders do not appear in these lists, although they do appear in the layer
    // descriptions.
    std::string listed;  // the lists of shown cards: "H1 | H2 | dealer"
};

TEST_F(TableGfxTest, CardsAreLaidOutFromTheStartPositionsOfEachHand) {
    buildTable();
    // The helpers return closures that hold copies of their arguments, so a step can run long
    // after the helper has returned.
    const auto card = [](int id, int number, int hand, bool split) {
        return [=](TableGfx& t) { t.showCard(id, number, hand, split); };
    };
    const auto daisy = [](int number, int hand, bool firstTime = false, bool initial = false) {
        return [=](TableGfx& t) { t.showCardBackDaisy(number, hand, firstTime, initial); };
    };
    const auto clearDaisies = [](TableGfx& t) { t.removeCardBackDaisy(); };
    // Card number n lies at (n - 1) * 30 within its layer, so the third is at 60. Number 1 also
    // places the layer: 560,470 for hand 1, 380,470 for hand 1 with the split flag, 780,470 for
    // hand 2 and 560,150 for the dealer. In the split case card 2 is removed before card 1; Card0
    // then returns as number 1 with the flag, which moves the layer from 560 to 380, and Card13
    // opens hand 2 at 780. Removal does not move a layer, so an emptied hand 1 still reads
    // "560,470".
    const LayoutCase cases[] = {
        {"three cards of hand 1 without a split land cardSpace apart from its start",
         {card(0, 1, H1, false), card(1, 2, H1, false), card(2, 3, H1, false)},
         "560,470 Card0@0 Card1@30 Card2@60",
         "0,0",
         "0,0",
         "Card0 Card1 Card2 |  | "},
        {"hand 1's first card with the split flag goes to its split start",
         {card(0, 1, H1, true), card(1, 2, H1, true)},
         "380,470 Card0@0 Card1@30",
         "0,0",
         "0,0",
         "Card0 Card1 |  | "},
        {"hand 2 always starts at its split start",
         {card(5, 1, H2, false), card(6, 2, H2, false)},
         "0,0",
         "780,470 Card5@0 Card6@30",
         "0,0",
         " | Card5 Card6 | "},
        {"the dealer's hole card: a placeholder as card 2, then the card takes its place",
         {card(8, 1, DEALER, false), daisy(2, DEALER), clearDaisies, card(9, 2, DEALER, false)},
         "0,0",
         "0,0",
         "560,150 Card8@0 Card9@30",
         " |  | Card8 Card9"},
        {"a placeholder as card 3 lies where the third card goes and counts for the card after it",
         {card(0, 1, H1, false), card(1, 2, H1, false), daisy(3, H1)},
         "560,470 Card0@0 Card1@30 CardBackDaisy@60",
         "0,0",
         "0,0",
         "Card0 Card1 |  | "},
        {"a split: hand 1's two cards come off, hand 1 keeps its first and hand 2 takes the second",
         {card(0, 1, H1, false), card(13, 2, H1, false), [](TableGfx& t) { t.removePlayerCard(2, H1); },
          [](TableGfx& t) { t.removePlayerCard(1, H1); }, card(0, 1, H1, true), card(30, 2, H1, true),
          card(13, 1, H2, true)},
         "380,470 Card0@0 Card30@30",
         "780,470 Card13@0",
         "0,0",
         "Card0 Card30 | Card13 | "},
        {"an id dealt again from the shoe into another hand shows at both places",
         {card(4, 1, H1, false), card(7, 2, H1, false), card(4, 1, DEALER, false)},
         "560,470 Card4@0 Card7@30",
         "0,0",
         "560,150 Card4@0",
         "Card4 Card7 |  | Card4"},
        {"an id dealt twice into one hand shows twice, and a card shown again at its place stays once",
         {card(17, 1, H1, false), card(17, 2, H1, false), card(17, 2, H1, false)},
         "560,470 Card17@0 Card17@30",
         "0,0",
         "0,0",
         "Card17 Card17 |  | "},
        {"the deck's picture, off the felt again, serves the next showing",
         {card(4, 1, H1, false), card(4, 1, DEALER, false), [](TableGfx& t) { t.removePlayerCard(1, H1); },
          card(4, 1, H2, true), card(4, 2, DEALER, false)},
         "560,470",
         "780,470 Card4@0",
         "560,150 Card4@0 Card4@30",
         " | Card4 | Card4 Card4"},
        {"ids outside the deck and hands outside the table show nothing",
         {card(52, 1, H1, false), card(-1, 1, H1, false), card(3, 1, 3, false), card(3, 1, -1, false)},
         "0,0",
         "0,0",
         "0,0",
         " |  | "},
        {"a first-time player's first placeholders of the initial deal place the layers",
         {daisy(1, DEALER, true, true), daisy(1, H1, true, true), daisy(2, H1, true, true)},
         "560,470 CardBackDaisy@0 CardBackDaisy@30",
         "0,0",
         "560,150 CardBackDaisy@0",
         " |  | "},
        {"placeholders without both flags never move a layer",
         {daisy(1, H1, true, false), daisy(1, DEALER, false, true)},
         "0,0 CardBackDaisy@0",
         "0,0",
         "0,0 CardBackDaisy@0",
         " |  | "},
    };
    for (const auto& c : cases) {
        // Adds the case's name to any failure in this pass, as the checks below are the same lines
        // for every case.
        SCOPED_TRACE(c.name);
        // The cases share one table, so each starts by clearing it. removeAllCards leaves
        // placeholders in place, hence the second call.
        table->removeAllCards();
        table->removeCardBackDaisy();
        // Clearing does not move the layers, so they are put back to 0,0. A layer that still reads
        // "0,0" afterwards was not placed by any step of the case.
        for (const auto& layer : {table->playerH1_layer(), table->playerH2_layer(), table->dealerH_layer()}) {
            layer->setX(0);
            layer->setY(0);
        }
        for (const auto& step : c.steps) {
            step(*table);
        }
        EXPECT_EQ(describe(*table->playerH1_layer()), c.hand1);
        EXPECT_EQ(describe(*table->playerH2_layer()), c.hand2);
        EXPECT_EQ(describe(*table->dealerH_layer()), c.dealer);
        // An empty hand contributes an empty string, which is why an expectation can begin with "
        // | " or end with "| ".
        EXPECT_EQ(names(table->showingPlayerCards_H1()) + " | " + names(table->showingPlayerCards_H2()) +
                      " | " + names(table->showingDealerCards()),
                  c.listed);
    }
}

TEST_F(TableGfxTest, AListSkipsIdsOutsideTheDeckAndKeepsEachPositionsNumber) {
    buildTable();
    // Places hand 1's layer at 560,470; removing the card leaves it there, which gives the next
    // call a position to keep.
    table->showCard(20, 1, H1, false);
    table->removeAllCards();
    // The -1 of a first-time player: the next card is card 2 and leaves the layer where it was.
    table->showCards({-1, 7, 8}, H1, true);
    EXPECT_EQ(table->playerH1_layer()->x(), 560);
    EXPECT_EQ(names(table->showingPlayerCards_H1()), "Card7 Card8");

    // An empty list is accepted and shows nothing.
    table->showCards({}, H2, false);
    EXPECT_EQ(table->playerH2_layer()->numChildren(), 0);
}

TEST_F(TableGfxTest, RemovingCardsTakesThemOffAndKeepsThePlaceholdersOfOtherHands) {
    buildTable();
    table->showCards({1, 2}, H1, false);
    table->showCards({3}, DEALER, false);
    // The dealer now has Card3 and a placeholder as card 2, hand 1 two cards and a placeholder as
    // card 3. The calls below take these away in stages: first hand 1's placeholder, then all
    // cards, which leaves the dealer's placeholder at 30.
    table->showCardBackDaisy(2, DEALER);
    table->showCardBackDaisy(3, H1);
    table->removeCardBackDaisyByHand(H1);
    EXPECT_EQ(describe(*table->playerH1_layer()), "560,470 Card1@0 Card2@30");
    table->removeAllCards();
    EXPECT_EQ(describe(*table->playerH1_layer()), "560,470");
    EXPECT_EQ(describe(*table->dealerH_layer()), "560,150 CardBackDaisy@30");
    EXPECT_TRUE(table->showingPlayerCards_H1().empty());
    EXPECT_TRUE(table->showingDealerCards().empty());
    // The dealer's hand is not served, and numbers beyond the layer are ignored.
    table->showCards({4, 5}, DEALER, false);
    table->removePlayerCard(1, DEALER);
    table->removePlayerCard(9, H1);
    // The three children are the dealer's remaining placeholder and the new Card4 and Card5.
    // Neither removal above took anything away.
    EXPECT_EQ(table->dealerH_layer()->numChildren(), 3);
}

// Finds a text field of the plaque by name. It needs buildTable to have run, since the plaque is
// in the level from then on. The reference points into the display tree and does not keep the
// field alive.
platform::display::TextField& plaqueField(TableTest& test, const char* name) {
    const auto plaque = std::dynamic_pointer_cast<DisplayObjectContainer>(
        StageReference::getLevel("Base")->getChildByName("MinMaxMov"));
    return *std::dynamic_pointer_cast<platform::display::TextField>(plaque->getChildByName(name));
    (void)test;
}

TEST_F(TableGfxTest, PlaqueTextsShrinkUntilTheyFitAndStayCentred) {
    buildTable();
    auto& min = plaqueField(*this, "minVal");
    // Read before the text is set, to show that a text which fits leaves the field where it was.
    // Amounts are given in hundredths, so 100 reads "$1.00".
    const double minY = min.y();
    table->plaqueMinVal(100);
    EXPECT_EQ(min.text(), "$1.00");
    EXPECT_EQ(min.getTextFormat().size, 14);
    EXPECT_EQ(min.y(), minY);

    auto& max = plaqueField(*this, "maxVal");
    const double maxY = max.y();
    // Position and text height have to be taken before the change, because the centring check
    // compares against them.
    const double oldHeight = max.textHeight();
    // The largest 32-bit unsigned value, so this is also the longest text such an amount can give.
    table->plaqueMaxVal(4'294'967'295u);
    EXPECT_EQ(max.text(), "$42,949,672.95");
    // 14 bold characters at 0.66 em: 11 points is the first size that fits 112 - 6.
    EXPECT_EQ(max.getTextFormat().size, 11);
    EXPECT_LE(max.textWidth(), max.width() - 6);
    // The field moves down by half the height the text lost, which keeps the middle of the text on
    // the same line.
    EXPECT_DOUBLE_EQ(max.y(), maxY + (oldHeight - max.textHeight()) / 2);
}

TEST_F(TableGfxTest, APlaqueTextThatFitsAtNoSizeStopsAtTheSmallestSize) {
    buildTable();
    auto& max = plaqueField(*this, "maxVal");
    // With the margin of 6 only 2 units remain for "$500.00", too few for any whole point size, so
    // the shrinking can end only at its lower limit.
    max.setWidth(8);
    table->plaqueMaxVal(50000);
    EXPECT_EQ(max.getTextFormat().size,
              brx::corvid::games::components::ui::DisplayObjectHelper::MIN_FONT_SIZE);
}

// The nodes are held by local pointers, so they outlive their removal and can be examined
// afterwards. The table is not built, since only plain sprites are needed.
TEST_F(TableGfxTest, CleanContainerEmptiesNestedContainersDepthFirstAndDetaches) {
    auto outer = platform::display::Sprite::create();
    auto middle = outer->addChild(platform::display::Sprite::create());
    auto inner = middle->addChild(platform::display::Sprite::create());
    auto leaf = inner->addChild(platform::display::Sprite::create());
    auto sibling = outer->addChild(platform::display::Sprite::create());
    // Gives outer a parent, without which its own detaching could not be observed.
    level("Table")->addChild(outer);
    DisposeUtility::cleanContainer(outer);
    EXPECT_EQ(outer->numChildren(), 0);
    EXPECT_EQ(middle->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_EQ(sibling->parent(), nullptr);
    EXPECT_EQ(outer->parent(), nullptr);
    // Null is accepted here and by cleanArray below. There the element type has to be written out,
    // because it cannot be deduced from nullptr.
    DisposeUtility::cleanContainer(nullptr);
    std::vector<int> list{1, 2, 3};
    DisposeUtility::cleanArray(&list);
    EXPECT_TRUE(list.empty());
    DisposeUtility::cleanArray<int>(nullptr);
}

TEST_F(TableGfxTest, DisposalEmptiesAndDetachesTheLevelsAndLayers) {
    buildTable();
    table->showCards({1, 2}, H1, false);
    // Both handles are taken before dispose: afterwards the table returns null for the layer and
    // the background is detached from its parent, so neither could be fetched for the checks.
    const auto h1 = table->playerH1_layer();
    const auto background = level("Background");
    table->dispose();
    EXPECT_EQ(h1->numChildren(), 0);
    EXPECT_EQ(h1->parent(), nullptr);
    EXPECT_EQ(background->parent(), nullptr);
    EXPECT_EQ(background->numChildren(), 0);
    EXPECT_EQ(table->playerH1_layer(), nullptr);
}

}  // namespace
}  // namespace silverdeal_gfx_test
