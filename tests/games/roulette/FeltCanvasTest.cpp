/*
 * Checks how the felt canvas places its chip piles, redraws the ones that changed and restores the
 * background beneath them. Most tests land chips on piles, render, and compare the buffer pixel by
 * pixel with a second canvas drawn in one go from the same stakes. This shows up anything that a
 * partial redraw leaves behind or wipes out. Others cover the reading of pile positions, the
 * stage's dirty rectangles and a stored reference picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FeltFixture.hpp"
#include "games/roulette/events/CanvasEvent.hpp"
#include "games/roulette/rendering/ChipPileRenderer.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/time/Clock.hpp"
#include "support/ErrorText.hpp"
#include "support/GoldenImage.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::roulette::events::CanvasEvent;
using brx::corvid::games::roulette::rendering::BitmapCanvas;
using brx::corvid::games::roulette::rendering::ChipPileRenderer;
using brx::corvid::games::roulette::rendering::IChipPile;

// A felt background of stripes, so that a restore in the wrong place shows.
std::shared_ptr<BitmapData> stripes() {
    auto felt = std::make_shared<BitmapData>(1600, 960, false, 0xFF0B6B2E);
    for (int x = 0; x < 1600; x += 7) {
        felt->fillRect({static_cast<double>(x), 0, 2, 960}, 0xFF0E7F38);
    }
    for (int y = 0; y < 960; y += 11) {
        felt->fillRect({0, static_cast<double>(y), 1600, 1}, 0xFF0A5A28);
    }
    return felt;
}

class FeltCanvasTest : public ::testing::Test {
protected:
    FeltCanvasTest() {
        // Counts the notices that the canvas sends when a column has been redrawn. The listener
        // keeps a pointer to the fixture, which owns the canvas.
        felt.canvas->addEventListener(CanvasEvent::RENDER_COMPLETE,
                                      [this](platform::events::Event&) { ++completes; });
    }

    IChipPile& pile(int group, int spot) { return felt.canvas->chipPileGroup().pile(group, spot); }

    // Queues an amount and takes it out at once, which changes the pile's stake and marks it for
    // redrawing. The pixels change only at the next render.
    void land(int group, int spot, std::int32_t amount) {
        pile(group, spot).enqueueChip(amount);
        pile(group, spot).dequeueChip();
    }

    // The same stakes on a felt drawn whole from a cleared one.
    std::shared_ptr<FeltCanvas> drawnWhole() {
        // Only the stakes are carried over, along with the shared art and background. The new
        // canvas has no history of earlier redraws, so any difference from the tested one comes
        // from its partial drawing.
        Felt fresh(art, BitmapCanvas::Background::ofBitmap(background));
        for (std::size_t g = 0; g < ChipPileGroup::GROUPS; ++g) {
            for (std::size_t s = 0; s < ChipPileGroup::GROUP_SIZES[g]; ++s) {
                fresh.canvas->chipPileGroup().allChipPiles[g][s]->setChipValue(
                    felt.canvas->chipPileGroup().allChipPiles[g][s]->chipValue());
            }
        }
        fresh.canvas->redrawGrid();
        return fresh.canvas;
    }

    // Art and background are declared before the felt because members are initialised in this
    // order and the felt is built from both.
    ChipArt art{{100, 500, 1000}};
    std::shared_ptr<BitmapData> background = stripes();
    Felt felt{art, BitmapCanvas::Background::ofBitmap(background)};
    int completes = 0;
};

// Positions come from the configuration section, and each pile is then filed into a column by
// where it stands. The later redraw tests depend on this sorting.
TEST_F(FeltCanvasTest, PilesAreAnchoredFromTheSectionAndSortedIntoTheirColumns) {
    struct Case {
        int group;
        int spot;
        double x;
        double y;
    };
    for (const auto& c :
         {Case{2, 0, 73, 284}, Case{3, 2, 141.2, 97}, Case{1, 0, 365.2, 604}, Case{0, 0, 253.2, 695.3}}) {
        EXPECT_DOUBLE_EQ(pile(c.group, c.spot).x(), c.x) << c.group << "/" << c.spot;
        EXPECT_DOUBLE_EQ(pile(c.group, c.spot).y(), c.y) << c.group << "/" << c.spot;
    }
    EXPECT_EQ(pile(3, 37).name(), "chipPile_split_37");
    std::set<const void*> seen;
    const auto& columns = felt.canvas->rendererColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t d = 0; d < columns[c].size(); ++d) {
            // Each pile knows its own place. One filed in two columns would break this check in
            // one of them, as it has a single column id.
            EXPECT_EQ(columns[c][d]->columnId(), static_cast<int>(c));
            EXPECT_EQ(columns[c][d]->depth(), static_cast<int>(d));
            seen.insert(columns[c][d].get());
        }
    }
    // The sum of the nine groups: 6 + 6 + 37 + 60 + 12 + 22 + 1 + 11 + 2 = 157.
    EXPECT_EQ(seen.size(), 157u) << "every pile stands in exactly one column";
    EXPECT_EQ(columns[0].size(), 1u);
    EXPECT_EQ(columns[0][0]->name(), "chipPile_single_0");
    EXPECT_EQ(columns[25][0]->name(), "chipPile_dozensAndColumns_5");
}

// Errors are compared whole, so the wording, with the name of the pile and the bad value, is part
// of what is checked.
TEST_F(FeltCanvasTest, BadSectionsAreRefusedNamingWhatIsWrong) {
    struct Case {
        std::string xml;
        std::string error;
    };
    // The first argument names a pile to leave out and the second adds elements. A pile given a
    // bad position is therefore left out first, or the error would be that it is given twice. "1O"
    // ends in a letter, and "1e300" is a well-formed number but too large to use as a position.
    const Case cases[] = {
        {chipPileConfig("chipPile_basket_0"), "chipPileConfig: no chipPile chipPile_basket_0"},
        {chipPileConfig("", R"(<chipPile id="chipPile_single_37" x="1" y="1"/>)"),
         "chipPileConfig: unknown chipPile \"chipPile_single_37\""},
        {chipPileConfig("", R"(<chipPile id="chipPile_split_2" x="1" y="1"/>)"),
         "chipPileConfig: chipPile \"chipPile_split_2\" is given twice"},
        {chipPileConfig("chipPile_line_3", R"(<chipPile id="chipPile_line_3" x="1O" y="1"/>)"),
         "chipPileConfig: chipPile \"chipPile_line_3\" has no usable x (\"1O\")"},
        {chipPileConfig("chipPile_line_3", R"(<chipPile id="chipPile_line_3" x="1"/>)"),
         "chipPileConfig: chipPile \"chipPile_line_3\" has no usable y (\"\")"},
        {chipPileConfig("chipPile_line_3", R"(<chipPile id="chipPile_line_3" x="1e300" y="4"/>)"),
         "chipPileConfig: chipPile \"chipPile_line_3\" has no usable x (\"1e300\")"},
        {chipPileConfig("", "<rect/>"), "chipPileConfig: unexpected element <rect>"},
    };
    for (const auto& c : cases) {
        const auto section = platform::xml::Document::parse(c.xml).root();
        EXPECT_EQ(test_support::errorText([&] {
                      FeltCanvas(1600, 960, false, section, 0, {}, false, 2, felt.cache, art.rect());
                  }),
                  c.error);
    }
    // The canvas is 1600 by 960 and the buffer half that each way.
    EXPECT_EQ(test_support::errorText([&] {
                  BitmapCanvas(1600, 960, false, 0,
                               BitmapCanvas::Background::ofBitmap(std::make_shared<BitmapData>(800, 480)));
              }),
              "Background buffer must be the same dimensions as the canvas");
}

// Three piles change but two of them share column 2, so the frame brings two notices, not three.
TEST_F(FeltCanvasTest, EveryPileInvalidatedInOneFrameIsRedrawnWithOneNoticeAColumn) {
    felt.canvas->render();
    EXPECT_EQ(completes, 0) << "nothing invalidated, nothing done";
    land(2, 1, 500);   // column 2
    land(2, 17, 100);  // column 12
    land(3, 37, 100);  // column 2 again
    felt.canvas->render();
    EXPECT_EQ(completes, 2);
    std::string where;
    EXPECT_TRUE(samePixels(*felt.canvas->buffer(), *drawnWhole()->buffer(), &where)) << where;
    felt.canvas->render();
    // The render before cleared the marks, so a further one finds nothing to do and the count
    // stays at 2.
    EXPECT_EQ(completes, 2);
}

// Clearing repaints at once and sends no notice, so no render is needed before the buffer equals
// the bare background. The pile's stake goes to zero but its display rectangle stays as it was.
TEST_F(FeltCanvasTest, ClearingRestoresTheFeltQuietlyAndKeepsTheRectangles) {
    land(2, 5, 1500);
    felt.canvas->render();
    // A copy, so that the later comparison doesn't read the same object twice.
    const auto before = dynamic_cast<ChipPileRenderer&>(pile(2, 5)).displayRect();
    completes = 0;
    felt.canvas->clear();
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(pile(2, 5).chipValue(), 0);
    EXPECT_EQ(dynamic_cast<ChipPileRenderer&>(pile(2, 5)).displayRect(), before);
    EXPECT_TRUE(samePixels(*felt.canvas->buffer(), *background));
}

// Random bets land, several in a frame, and random spots are cleared; after every frame the felt is
// the one a cleared felt drawn whole with the same stakes shows.
TEST_F(FeltCanvasTest, AfterEveryColumnRedrawTheFeltEqualsOneDrawnWhole) {
    // The fixed seed makes a failing frame repeat from run to run with the same standard library;
    // the distributions may give other values under another one.
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> group(0, 8);
    std::uniform_int_distribution<int> amount(1, 40);
    for (int frame = 0; frame < 120; ++frame) {
        // One to three changes a frame, so some frames touch several piles, at times in the same
        // column.
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int k = 0; k < changes; ++k) {
            const int g = group(random);
            const int s =
                static_cast<int>(random() % ChipPileGroup::GROUP_SIZES[static_cast<std::size_t>(g)]);
            // About one change in six clears a spot, which may be empty already.
            if (random() % 6 == 0) {
                dynamic_cast<ChipPileRenderer&>(pile(g, s)).clearInvalidate();
            } else {
                // Stakes run from 100 to 4000 in hundreds, and about a quarter get 50 more, such
                // as 750. That is no multiple of 100, the smallest of the fixture's chip values.
                land(g, s, 100 * amount(random) + (random() % 4 == 0 ? 50 : 0));
            }
        }
        felt.canvas->render();
        std::string where;
        // Stops at the first bad frame, since later frames would only repeat the damage.
        ASSERT_TRUE(samePixels(*felt.canvas->buffer(), *drawnWhole()->buffer(), &where))
            << "frame " << frame << ": " << where;
    }
}

// The felt shown on a stage at the fitted scale: a landed chip redraws one strip of the stage.
TEST_F(FeltCanvasTest, AChangedPileIsTheOneDirtyRectangleOfTheStage) {
    platform::time::Clock clock;
    const auto stage = platform::display::Stage::create(clock);
    stage->setStageSize(800, 480);
    // Half size fits the 1600 by 960 canvas to the 800 by 480 stage, so pile positions are halved
    // below too.
    felt.canvas->setScaleX(0.5);
    felt.canvas->setScaleY(0.5);
    stage->addChild(felt.canvas);
    // Taking the rectangles also empties the list. Without this first take, the whole-stage
    // rectangle of the first frame would hide the small one under test.
    ASSERT_EQ(stage->takeDirtyRectangles().size(), 1u) << "the first frame is whole";
    land(2, 20, 2500);
    felt.canvas->render();
    const auto dirty = stage->takeDirtyRectangles();
    ASSERT_EQ(dirty.size(), 1u);
    const double x = pile(2, 20).x() / 2;
    const double y = pile(2, 20).y() / 2;
    EXPECT_TRUE(dirty[0].contains(x, y));
    EXPECT_LE(dirty[0].width, 34) << "one chip wide and a pixel or two: " << dirty[0].x << ", "
                                  << dirty[0].width;
    EXPECT_LE(dirty[0].height, 40);
    EXPECT_TRUE(stage->takeDirtyRectangles().empty());
}

// A felt drawn from vector art with piles of every kind: single chips, cache-sized stacks, a pile taller
// than the cache holds, piles over their neighbours, and the zero.
TEST(FeltGoldenTest, AFeltWithMixedPiles) {
    // The background is vector art here, so a drawer has to be installed before the felt is built.
    // It is a global and is taken out at the end.
    platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
    ChipArt art;
    Felt felt(art, BitmapCanvas::Background::ofVector(feltArt()));
    auto& group = felt.canvas->chipPileGroup();
    // The largest stake is on 3/58: 80000 + 2500 + 500 + 100 = 83100. The 99 and 150 are not whole
    // hundreds. Changing any of these values or spots changes the picture and calls for a new
    // reference.
    const struct {
        int group;
        int spot;
        std::int32_t value;
    } bets[] = {{2, 0, 100},
                {2, 17, 600},
                {3, 37, 2500},
                {2, 2, 12000},
                {4, 0, 5000 + 1000 + 500},
                {0, 0, 100},
                {0, 5, 7500},
                {1, 0, 300},
                {1, 4, 1000},
                {5, 9, 8000},
                {7, 4, 8100},
                {2, 36, 150},
                {2, 35, 3400},
                {3, 58, 5000 * 16 + 2500 + 500 + 100},
                {3, 59, 99},
                {6, 0, 400},
                {8, 1, 2600}};
    for (const auto& bet : bets) {
        group.pile(bet.group, bet.spot).enqueueChip(bet.value);
        group.pile(bet.group, bet.spot).dequeueChip();
    }
    felt.canvas->render();
    // The felt's upper 760 rows, where every pile stands, at full size.
    BitmapData shown(1600, 760, false, 0xFF000000);
    // Copying to the origin of a shorter bitmap cuts off the lowest 200 of the 960 rows.
    shown.copyPixels(*felt.canvas->buffer(), shown.rect(), {0, 0});
    test_support::expectGolden(shown, "roulette", "felt-mixed-piles");
    platform::display::NodeDrawer::install(nullptr);
}

}  // namespace
}  // namespace roulette_test
