/*
 * Checks how a stake becomes a stack of chips on a felt bitmap. ChipDecomposition splits an amount
 * into chip values, ChipPileRenderCache holds finished pictures for multiples of 100, and
 * ChipPileRenderer uses such a picture or, past the cache's end, stacks the chips itself. Writing
 * a value only stores it; render() draws it and then brings chipValues() up to date. A chip in
 * flight adds to the value when dequeueChip lands it, with events for the redraw and the final
 * total. The pixel checks depend on the fixture's anchor and its step of 2 px a chip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ChipArtFixture.hpp"
#include "games/components/chips/ChipDecomposition.hpp"
#include "games/events/ChipPileEvent.hpp"
#include "games/roulette/events/RendererEvent.hpp"
#include "games/roulette/rendering/ChipPileRenderCache.hpp"
#include "games/roulette/rendering/ChipPileRenderer.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::components::chips::ChipDecomposition;
using brx::corvid::games::events::ChipPileEvent;
using brx::corvid::games::roulette::events::RendererEvent;
using brx::corvid::games::roulette::rendering::ChipPileRenderCache;
using brx::corvid::games::roulette::rendering::ChipPileRenderer;
using Chips = std::vector<std::int32_t>;

// Alpha is 0xFF because the felt bitmaps are opaque, so an untouched pixel compares equal to this
// value as a whole.
constexpr std::uint32_t FELT = 0xFF0A5020;

TEST(ChipDecompositionTest, TheLargestChipsComeFirstAndARestBelowTheSmallestIsNotShown) {
    const ChipSet set{100, 500, 1000, 2500, 5000};
    struct Case {
        std::int64_t amount;
        Chips chips;
    };
    // 7900 takes one 5000 and one 2500; the 400 left is below 500, so four chips of 100 follow.
    // Zero and negative amounts give an empty list, not an error.
    const Case cases[] = {
        {5000 + 2500 + 400, {5000, 2500, 100, 100, 100, 100}},
        {150, {100}},
        {99, {}},
        {0, {}},
        {-500, {}},
        {600, {500, 100}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChipDecomposition::decompose(c.amount, set), c.chips) << c.amount;
        EXPECT_EQ(ChipDecomposition::count(c.amount, set), static_cast<std::int64_t>(c.chips.size()))
            << c.amount;
    }
    // The full list would be twenty chips of 5000. The limit stops after three, so a limited list
    // need not add up to the amount.
    EXPECT_EQ(ChipDecomposition::decompose(100000, set, 3), (Chips{5000, 5000, 5000}))
        << "a limit keeps the bottom";
    // The largest 32-bit amount leaves a rest of 47 here. As a list of 32-bit values its chips
    // would fill about 86 MB.
    EXPECT_EQ(ChipDecomposition::count(2147483647, {100}), 21474836) << "counted without a list";
    // A chip of 0 never lowers the amount and a negative one raises it, so taking either
    // repeatedly would not end.
    EXPECT_EQ(ChipDecomposition::decompose(500, {0, -100, 100}), (Chips{100, 100, 100, 100, 100}))
        << "chips of 0 or less are skipped";
}

// One pile over a felt bitmap, with the shared cache of 80 entries.
class PileTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so art must stay above cache, which reads
    // it here. The pile is made in the body, once the cache is filled and felt exists. Derived
    // fixtures pass other chip values.
    explicit PileTest(ChipSet values = {100, 500, 1000, 2500, 5000}, std::int32_t cacheSize = 80)
        : art(std::move(values)),
          cache(std::make_shared<ChipPileRenderCache>(cacheSize, art.rect(), 2, art.chipSet, art.images)) {
        cache->create();
        pile = newPile(felt);
    }

    std::unique_ptr<ChipPileRenderer> newPile(const std::shared_ptr<BitmapData>& target) const {
        auto made = std::make_unique<ChipPileRenderer>(target, 2, art.rect(), art.chipSet, art.images, cache);
        // The anchor is floored to 300, 400. Rounding would move x to 301 and break the pixel and
        // rectangle checks.
        made->setX(300.6);
        made->setY(400.2);
        return made;
    }

    // The colour of chip k of the pile, from its last row (the anchor's row floored + 27, 2 px higher
    // a chip), which the chip above leaves in sight.
    std::uint32_t chipAt(const BitmapData& bitmap, int k) const {
        // Valid only for a pile at newPile's anchor with a step of 2: chip 0 is read at row 427,
        // chip 5 at row 417.
        return bitmap.getPixel32(300, 427 - 2 * k);
    }

    std::uint32_t colourOf(std::int32_t value) const { return art.edgeOf(value); }

    ChipArt art;
    std::shared_ptr<ChipPileRenderCache> cache;
    std::shared_ptr<BitmapData> felt = std::make_shared<BitmapData>(600, 600, false, FELT);
    std::unique_ptr<ChipPileRenderer> pile;
};

// Entry i stands for the value (i + 1) x 100: entry 5 is 600, and entry 79 is 8000, the last of
// the 80.
TEST_F(PileTest, TheCacheHoldsThePilesOfTheMultiplesOfAHundred) {
    ASSERT_EQ(cache->cacheSize(), 80);
    EXPECT_EQ(cache->chipCollections()[0], (Chips{100}));
    EXPECT_EQ(cache->chipCollections()[5], (Chips{500, 100}));
    EXPECT_EQ(cache->chipCollections()[79], (Chips{5000, 2500, 500}));
    const auto& entry = *cache->bimtapCache()[5];
    EXPECT_EQ(entry.width(), 56);
    EXPECT_EQ(entry.height(), 58);
    // Two chips make the picture 56 + 2 = 58 rows high. Row 57 is the last row of the lower chip,
    // row 55 that of the chip 2 px above it.
    EXPECT_EQ(entry.getPixel32(28, 57), colourOf(500)) << "the largest chip at the bottom";
    EXPECT_EQ(entry.getPixel32(28, 55), colourOf(100));
    EXPECT_EQ(entry.getPixel32(0, 0), 0u) << "transparent around the chips";

    // A copy of the pointer keeps the bitmap object alive past the disposal, so the throw shows
    // that the bitmap itself was disposed and not merely let go by the cache.
    const auto first = cache->bimtapCache()[0];
    cache->dispose();
    EXPECT_EQ(cache->cacheSize(), 0);
    EXPECT_THROW(first->width(), std::logic_error);
    EXPECT_NO_THROW(cache->dispose()) << "a second disposal finds nothing";
}

TEST_F(PileTest, APileIsDrawnAtItsAnchorWithTheSizeItDrew) {
    pile->setChipValue(5000 + 2500 + 400);
    pile->render();
    EXPECT_EQ(pile->chipValues(), (Chips{5000, 2500, 100, 100, 100, 100}));
    EXPECT_EQ(chipAt(*felt, 0), colourOf(5000));
    EXPECT_EQ(chipAt(*felt, 1), colourOf(2500));
    EXPECT_EQ(chipAt(*felt, 5), colourOf(100));
    EXPECT_EQ(pile->width(), 56);
    // Six chips: 56 for one, plus 5 x 2 for those above it.
    EXPECT_EQ(pile->height(), 66);
    // The rectangle's position is the floored anchor, not the top left of the drawn pixels: a chip
    // 56 wide centred on 300 starts at column 272.
    EXPECT_EQ(pile->displayRect().toString(), "(300, 400), (56, 66)");
    EXPECT_EQ(felt->getPixel32(300, 428), FELT) << "the bottom chip is centred on the anchor";
    EXPECT_EQ(felt->getPixel32(271, 400), FELT);
}

TEST_F(PileTest, AStakeBelowTheSmallestChipDrawsNothing) {
    const auto before = felt->clone();
    for (const std::int32_t value : {1, 50, 99}) {
        pile->setChipValue(value);
        pile->render();
        EXPECT_TRUE(samePixels(*felt, *before)) << value << " shows no chip of 100";
        EXPECT_TRUE(pile->chipValues().empty());
        EXPECT_EQ(pile->height(), 0) << "and keeps its size";
    }
    pile->setChipValue(150);
    pile->render();
    EXPECT_EQ(chipAt(*felt, 0), colourOf(100));
    EXPECT_EQ(pile->chipValues(), (Chips{100})) << "the rest of 50 is not shown";
}

class SmallChipPileTest : public PileTest {
protected:
    SmallChipPileTest() : PileTest({500, 1000}) {}
};

// With 500 as the smallest chip, the entries for 100 to 400 have nothing to show. The renderer
// must cope with a null picture, and 1200 shows one chip of 1000 with 200 dropped.
TEST_F(SmallChipPileTest, ACacheEntryWithoutChipsIsNeverDrawn) {
    EXPECT_EQ(cache->bimtapCache()[0], nullptr) << "100 is no chip here";
    const auto before = felt->clone();
    pile->setChipValue(450);
    pile->render();
    EXPECT_TRUE(samePixels(*felt, *before));
    pile->setChipValue(1200);
    pile->render();
    EXPECT_EQ(pile->chipValues(), (Chips{1000}));
    EXPECT_EQ(chipAt(*felt, 0), colourOf(1000));
}

// The fixture's cache ends at 8000, the wide one at 20000. 8000 and 8099 lie on the near side of
// that end, and 8100 is the first value to be stacked. 12345 shows 5000 twice, 1000 twice and 100
// three times, with 45 dropped.
TEST_F(PileTest, ValuesBeyondTheCacheAreStackedAndLookTheSame) {
    // A cache that reaches further draws the same values from its pictures.
    auto wide = std::make_shared<ChipPileRenderCache>(200, art.rect(), 2, art.chipSet, art.images);
    wide->create();
    for (const std::int32_t value : {8000, 8099, 8100, 12345, 19900}) {
        auto stacked = std::make_shared<BitmapData>(600, 600, false, FELT);
        auto copied = std::make_shared<BitmapData>(600, 600, false, FELT);
        auto a = newPile(stacked);
        ChipPileRenderer b(copied, 2, art.rect(), art.chipSet, art.images, wide);
        b.setX(a->x());
        b.setY(a->y());
        a->setChipValue(value);
        b.setChipValue(value);
        a->render();
        b.render();
        std::string where;
        EXPECT_TRUE(samePixels(*stacked, *copied, &where)) << value << ": " << where;
        EXPECT_EQ(a->displayRect(), b.displayRect()) << value;
    }
}

TEST_F(PileTest, AValueOfZeroIsNotDrawnAndKeepsTheLastSize) {
    // The height is 56 + 2 x (chips - 1), which gives 54 for no chips.
    EXPECT_EQ(pile->chipPileHeight(), 54) << "an empty pile counts h - 2";
    pile->setChipValue(600);
    EXPECT_TRUE(pile->chipValues().empty()) << "a value written changes nothing until drawn";
    pile->render();
    pile->clearChips();
    // Taken after clearChips, so the comparison covers only the render that follows. The size
    // still reported, 56 by 58, is that of the two chips of 600.
    const auto before = felt->clone();
    pile->render();
    EXPECT_TRUE(samePixels(*felt, *before));
    EXPECT_EQ(pile->displayRect().toString(), "(300, 400), (56, 58)");
    EXPECT_FALSE(pile->boundsDirty()) << "clearChips leaves the outline flag alone";
}

// The events a pile raises, in order.
struct Heard {
    // The listeners capture this object's address, so it must not be copied or moved and must
    // outlive any event the pile raises.
    explicit Heard(ChipPileRenderer& pile) {
        pile.addEventListener(RendererEvent::INVALIDATE_RENDERER,
                              [this](platform::events::Event&) { lines.push_back("invalidate"); });
        pile.addEventListener(ChipPileEvent::QUEUE_RENDER_COMPLETE, [this](platform::events::Event& e) {
            lines.push_back("complete " + std::to_string(e.as<ChipPileEvent>().chipPileValue));
        });
    }
    std::vector<std::string> lines;
};

TEST_F(PileTest, ChipsInFlightCountTowardsTheHeightAndTheLastToLandAnnouncesTheTotal) {
    Heard heard(*pile);
    // The result is the pile's height with the new chip included: 56 for one chip, 56 + 2 for two.
    EXPECT_EQ(pile->enqueueChip(500), 56);
    EXPECT_EQ(pile->enqueueChip(100), 58) << "the second counts both";
    EXPECT_EQ(pile->enqueuedValue(), 600);
    EXPECT_EQ(pile->chipValue(), 0) << "nothing has landed";
    pile->dequeueChip();
    pile->dequeueChip();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"invalidate", "invalidate", "complete 600"}));
    EXPECT_EQ(pile->chipValue(), 600);
    EXPECT_TRUE(pile->dirty());
}

TEST(PileBoundsTest, OnlyAChangeBelowTheTopChipMarksTheOutline) {
    ChipArt art({100, 500});
    auto felt = std::make_shared<BitmapData>(200, 200, false, FELT);
    // Without a cache the pile stacks its chips itself at every value.
    ChipPileRenderer pile(felt, 2, art.rect(), art.chipSet, art.images, nullptr);
    for (int k = 1; k <= 4; ++k) {
        pile.enqueueChip(100);
        pile.dequeueChip();
        pile.render();
        EXPECT_FALSE(pile.boundsDirty()) << "chip " << k << " only adds on top";
    }
    // Up to 400 each landing leaves the chips below as they were. At 500 the list {100, 100, 100,
    // 100} turns into {500}, so the bottom chip changes and the flag is set before any drawing.
    pile.enqueueChip(100);
    pile.dequeueChip();
    EXPECT_TRUE(pile.boundsDirty()) << "five chips of 100 become one of 500";
    pile.render();
    EXPECT_EQ(pile.chipValues(), (Chips{500}));
}

TEST_F(PileTest, EmptyingAsksForARedrawAndAChipLandingAfterwardsAddsNothing) {
    pile->enqueueChip(500);
    pile->setChipValue(1000);
    pile->render();
    // Listening starts only here, so events from the queueing and drawing above are not in the
    // list.
    Heard heard(*pile);
    pile->clearInvalidate();
    EXPECT_TRUE(pile->boundsDirty());
    EXPECT_EQ(pile->chipValue(), 0);
    EXPECT_EQ(pile->enqueuedValue(), 0) << "the chip in flight was dropped";
    // The queue is already empty. This landing must not bring back the dropped 500, yet it still
    // completes with a total of 0.
    pile->dequeueChip();
    EXPECT_EQ(pile->chipValue(), 0);
    // An emptied pile lists a single 0, unlike a pile drawn below its smallest chip, whose list is
    // empty.
    EXPECT_EQ(pile->chipValues(), (Chips{0}));
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"invalidate", "invalidate", "complete 0"}));
    EXPECT_EQ(pile->displayRect().toString(), "(300, 400), (56, 56)")
        << "the old rectangle serves the overlap tests";
}

TEST_F(PileTest, TheDebugMarkAndDisposal) {
    pile->drawDebug();
    // The mark covers the anchor's pixel and reaches one pixel right and down; column 302 is felt
    // again.
    EXPECT_EQ(felt->getPixel32(300, 400), 0xFFEA00FFu);
    EXPECT_EQ(felt->getPixel32(301, 401), 0xFFEA00FFu);
    EXPECT_EQ(felt->getPixel32(302, 400), FELT);
    pile->setChipValue(500);
    pile->render();
    pile->dispose();
    EXPECT_TRUE(pile->displayRect().isEmpty());
    EXPECT_EQ(pile->chipValue(), 0);
    // Drawing after disposal must do nothing, as a late redraw request may still reach the pile.
    EXPECT_NO_THROW(pile->render());
}

}  // namespace
}  // namespace roulette_test
