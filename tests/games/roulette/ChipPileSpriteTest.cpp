/*
 * Checks CollectChipPile, a display object that stacks chips into a bitmap of its own, 100 px
 * tall. Unlike the felt's renderer it draws as soon as setChipValue is called, with no separate
 * render step. Queued chips are added one at a time by dequeueChip, and the last one raises the
 * completion event with the whole value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ChipArtFixture.hpp"
#include "games/events/ChipPileEvent.hpp"
#include "games/roulette/rendering/CollectChipPile.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::events::ChipPileEvent;
using brx::corvid::games::roulette::rendering::CollectChipPile;
using Chips = std::vector<std::int32_t>;

// The console's win pile as the console makes it: maximum 200, a chip step of 4, no cache.
class WinPileTest : public ::testing::Test {
protected:
    ChipArt art;
    // Built from art, so it must stay declared after it; the reference below in turn needs this
    // pointer set.
    std::shared_ptr<CollectChipPile> made =
        std::make_shared<CollectChipPile>(200, 4, art.rect(), art.chipSet, art.images);
    CollectChipPile& pile = *made;

    std::uint32_t colourOf(std::int32_t value) const { return art.edgeOf(value); }
};

TEST_F(WinPileTest, TheBitmapIsAHundredPixelsTallAndTheBottomChipSitsOnTheOrigin) {
    pile.setChipValue(2500 + 500 + 100);
    ASSERT_NE(pile.buffer(), nullptr);
    EXPECT_EQ(pile.buffer()->width(), 56);
    EXPECT_EQ(pile.buffer()->height(), 100) << "whatever maximum the console passes";
    EXPECT_EQ(pile.chipValues(), (Chips{2500, 500, 100}));
    EXPECT_EQ(pile.numChips(), 3);
    EXPECT_EQ(pile.chipPileHeight(), 12) << "chips times step, the chip's height not counted";
    const auto picture = pile.getChildByName("Container");
    ASSERT_NE(picture, nullptr);
    // The picture spans -28 to 28 across and -72 to 28 down. The bottom chip fills its last 56
    // rows, -28 to 28, and so is centred on the origin.
    EXPECT_EQ(picture->x(), -28);
    EXPECT_EQ(picture->y(), -72);
    // Each chip's last row lies 4 px above that of the chip below it: 99, 95, 91.
    EXPECT_EQ(pile.buffer()->getPixel32(28, 99), colourOf(2500)) << "the largest chip at the bottom";
    EXPECT_EQ(pile.buffer()->getPixel32(28, 95), colourOf(500));
    EXPECT_EQ(pile.buffer()->getPixel32(28, 91), colourOf(100));
    EXPECT_EQ(pile.numChildren(), 1) << "chips only, no plaque";
    EXPECT_FALSE(pile.mouseEnabled());
    EXPECT_FALSE(pile.mouseChildren());
}

TEST_F(WinPileTest, ATallPileLosesItsTopAndZeroDrawsAnEmptyBitmap) {
    ChipArt hundreds({100});
    const auto tall =
        std::make_shared<CollectChipPile>(200, 4, hundreds.rect(), hundreds.chipSet, hundreds.images);
    tall->setChipValue(100 * 30);
    // Chip k, counted from 0, ends at row 99 - 4k. The 25th (k = 24) ends at row 3, so its row 52
    // falls on row 0. The 26th would end at row -1, which is why 25 of the 30 are listed.
    EXPECT_EQ(tall->buffer()->getPixel32(28, 0), hundreds.images->at(100)->getPixel32(28, 52))
        << "the 25th chip reaches over the top edge";
    EXPECT_EQ(tall->numChips(), 25) << "chips wholly above the bitmap are neither drawn nor listed";
    // The 500 is drawn first so that the clear column proves the old chip was wiped.
    pile.setChipValue(500);
    pile.setChipValue(0);
    for (int y = 0; y < 100; ++y) {
        ASSERT_EQ(pile.buffer()->getPixel32(28, y), 0u) << y;
    }
    EXPECT_TRUE(pile.chipValues().empty());
}

// The bitmap is made by the first drawing. Queueing and clearing must both work while it is still
// null.
TEST_F(WinPileTest, ClearingBeforeTheFirstDrawingChangesNothing) {
    const auto fresh = std::make_shared<CollectChipPile>(200, 4, art.rect(), art.chipSet, art.images);
    fresh->enqueueChip(500);
    fresh->clearChips();
    EXPECT_EQ(fresh->buffer(), nullptr);
    pile.setChipValue(500);
    pile.clearChips();
    EXPECT_EQ(pile.chipValue(), 0);
    EXPECT_EQ(pile.buffer()->getPixel32(28, 99), 0u);
}

TEST_F(WinPileTest, QueuedChipsLandOneByOneAndTheLastAnnouncesTheValue) {
    std::vector<std::int32_t> heard;
    pile.addEventListener(ChipPileEvent::QUEUE_RENDER_COMPLETE, [&heard](platform::events::Event& e) {
        heard.push_back(e.as<ChipPileEvent>().chipPileValue);
    });
    // The result is the height of the chips already beneath the new one, 0 and then 1 x 4, not the
    // height of the whole pile.
    EXPECT_EQ(pile.enqueueChip(500), 0);
    EXPECT_EQ(pile.enqueueChip(100), 4);
    pile.dequeueChip();
    // Chips land in the order they were queued: the 500 first.
    EXPECT_EQ(pile.chipValue(), 500);
    EXPECT_TRUE(heard.empty());
    pile.dequeueChip();
    EXPECT_EQ(heard, (std::vector<std::int32_t>{600}));
}

}  // namespace
}  // namespace roulette_test
