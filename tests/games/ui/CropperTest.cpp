/*
 * Checks the centred crop by giving each source pixel a colour made from its coordinates, so a
 * pixel in the result shows which source position it was taken from.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "games/utils/Cropper.hpp"

namespace {

using brx::corvid::games::utils::Cropper;
using platform::display::BitmapData;

// Every pixel tells where it came from: red and green the low bits of x and y, blue their high bits.
std::uint32_t coded(int x, int y) {
    // For x 839 and y 509, hex 347 and 1FD, this gives FF47FD31: the low bytes 47 and FD, then the
    // high digits 3 and 1 together as blue.
    return 0xFF000000U |
           static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) << 4 | (y >> 8));
}

void fillCoded(BitmapData& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            bitmap.setPixel32(x, y, coded(x, y));
        }
    }
}

TEST(CropperTest, TheCropTakesTheMiddleOfTheSource) {
    BitmapData felt(880, 540, false);
    fillCoded(felt);
    const auto cropped = Cropper::centerCrop(felt, 800, 480);
    EXPECT_EQ(cropped->width(), 800);
    EXPECT_EQ(cropped->height(), 480);
    EXPECT_FALSE(cropped->transparent());
    // The offset is half the surplus: (880 - 800) / 2 = 40 and (540 - 480) / 2 = 30.
    EXPECT_EQ(cropped->getPixel32(0, 0), coded(40, 30));
    EXPECT_EQ(cropped->getPixel32(799, 479), coded(839, 509));

    BitmapData odd(5, 5, false);
    fillCoded(odd);
    EXPECT_EQ(Cropper::centerCrop(odd, 2, 2)->getPixel32(0, 0), coded(1, 1))
        << "the half pixel falls to the top left";
}

TEST(CropperTest, AroundASmallerSourceTheCropHoldsTransparentOrOpaqueBlack) {
    BitmapData chip(4, 4, false);
    fillCoded(chip);
    for (const bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        const auto cropped = Cropper::centerCrop(chip, 8, 8, transparent);
        EXPECT_EQ(cropped->transparent(), transparent);
        // The offset turns negative here, (4 - 8) / 2 = -2, so the source fills 2 to 5 in both
        // directions.
        EXPECT_EQ(cropped->getPixel32(2, 2), coded(0, 0));
        EXPECT_EQ(cropped->getPixel32(5, 5), coded(3, 3));
        EXPECT_EQ(cropped->getPixel32(0, 0), transparent ? 0x00000000U : 0xFF000000U);
        EXPECT_EQ(cropped->getPixel32(7, 6), transparent ? 0x00000000U : 0xFF000000U);
    }
}

}  // namespace
