/*
 * Checks the size, placing and cropping of the tooltip's picture by looking at which pixels are
 * not transparent. The picture is a bitmap of fixed size centred on the tooltip's origin, and
 * setLabel draws a text on a plate in its middle. Plate widths are compared with textBounds(),
 * which reports the text uncropped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "games/roulette/chips/ChipToolTip.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/render/FontconfigLeaks.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/RasterNodeDrawer.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::roulette::chips::ChipToolTip;

class ChipToolTipTest : public ::testing::Test {
protected:
    // The text is measured and drawn by pango, as on the handset.
    ChipToolTipTest() {
        // Both engines are installed for the whole process, so the destructor takes them out again
        // and later tests do not inherit them.
        platform::display::TextEngine::install(std::make_shared<platform::render::PangoTextEngine>());
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
    }
    ~ChipToolTipTest() override {
        platform::display::NodeDrawer::install(nullptr);
        platform::display::TextEngine::install(nullptr);
    }

    // The columns of the picture's middle row that show anything.
    static std::pair<int, int> shownColumns(const platform::display::BitmapData& picture) {
        // A row that shows nothing returns -1 for both columns, which the tests use to recognise
        // an empty picture.
        int first = -1;
        int last = -1;
        const int y = picture.height() / 2;
        for (int x = 0; x < picture.width(); ++x) {
            // The shift binds tighter than the comparison, so this tests the alpha byte alone.
            if (picture.getPixel32(x, y) >> 24 != 0) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return {first, last};
    }

    std::shared_ptr<ChipToolTip> tip = ChipToolTip::create(6);
};

TEST_F(ChipToolTipTest, ThePictureIsSizedOnceFromTheSampleAndCentredOnTheBubble) {
    const auto& picture = *tip->picture();
    EXPECT_EQ(picture.width(), 250);
    const int height = picture.height();
    EXPECT_GT(height, 10);
    EXPECT_EQ(shownColumns(picture).first, -1) << "transparent until a text is written";
    const auto shown = tip->getChildAt(0);
    EXPECT_EQ(shown->x(), -125);
    // Divided by 2.0, since an odd height puts the picture on a half pixel.
    EXPECT_EQ(shown->y(), -height / 2.0);
    tip->setLabel("Maximum bet reached on this spot");
    EXPECT_EQ(tip->picture()->height(), height) << "the height never changes";
}

TEST_F(ChipToolTipTest, ThePlateIsCentredAndAWideTextIsCutAtBothEnds) {
    tip->setLabel("$5");
    // The plate is 10 px wider than the text.
    const double plate = tip->textBounds().width + 10;
    const auto [first, last] = shownColumns(*tip->picture());
    ASSERT_GE(first, 0);
    // For a centred plate the first and last columns add up to 249: a plate 40 wide covers 105 to
    // 144. The tolerance of 2 leaves room for text widths that are not whole pixels.
    EXPECT_NEAR(first + last + 1, 250, 2) << "centred left to right";
    EXPECT_NEAR(last - first + 1, plate, 2);
    EXPECT_EQ(tip->label(), "$5");
    // Left to look at.
    platform::render::PngWriter::write(*tip->picture(),
                                       std::filesystem::path(::testing::TempDir()) / "tooltip.png");

    // The plate is now wider than the picture, so being centred it runs over both sides and
    // columns 0 to 249 are all covered, while textBounds() keeps the full width.
    tip->setLabel("A text far too long for the bubble's two hundred and fifty pixels");
    EXPECT_GT(tip->textBounds().width + 10, 250) << "the clamp still sees the whole plate";
    const auto [wideFirst, wideLast] = shownColumns(*tip->picture());
    EXPECT_EQ(wideFirst, 0);
    EXPECT_EQ(wideLast, 249);
}

}  // namespace
}  // namespace roulette_test
