/*
 * Checks a LoaderView by the colours it renders. Each test gets a fresh 800x480 stage holding one
 * view with a solid 300x200 picture, and reads single pixels out of a newly rendered frame. Sample
 * points sit close to an expected edge, so a shifted or resized layer changes the colour found.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "LoaderView.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/StageRenderer.hpp"
#include "platform/time/Clock.hpp"

namespace brx::corvid {
namespace {

using platform::display::BitmapData;

constexpr std::uint32_t kBackground = 0x204060;

std::shared_ptr<BitmapData> picture(int width, int height, std::uint32_t argb) {
    return std::make_shared<BitmapData>(width, height, false, argb);
}

int channel(std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFF);
}

class LoaderViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage_->setStageSize(800, 480);
        view_->layout(800, 480);
        stage_->addChild(view_);
    }

    // Renders the whole stage on each call, so the result includes any change made to the view
    // since the last one.
    std::uint32_t pixel(int x, int y) {
        renderer_.renderStage(*stage_, 0xFFFFFF);
        return renderer_.frame().getPixel(x, y);
    }

    // Declared before stage_, which is created from it: members are initialised in this order.
    platform::time::Clock clock_;
    std::shared_ptr<platform::display::Stage> stage_ = platform::display::Stage::create(clock_);
    std::shared_ptr<LoaderView> view_ = std::make_shared<LoaderView>(kBackground, picture(300, 200, 0xFFC08020));
    platform::render::StageRenderer renderer_;
};

TEST_F(LoaderViewTest, BackgroundPictureAndPlateStackCentred) {
    EXPECT_EQ(pixel(5, 5), kBackground);
    // (800 - 300) / 2 = 250 and (480 - 200) / 2 = 140, sampled one pixel inside.
    EXPECT_EQ(pixel(251, 141), 0xC08020U) << "the picture's top left at (250, 140)";
    EXPECT_EQ(pixel(248, 141), kBackground);
    // Inside the plate, outside the indicator's spokes: the picture under black at half alpha.
    const std::uint32_t plate = pixel(400 + 27, 240 + 27);
    // Half of 0xC0 is 96; the tolerance of 2 leaves room for rounding in the blend.
    EXPECT_NEAR(channel(plate, 16), 0xC0 / 2, 2);
    EXPECT_NEAR(channel(plate, 8), 0x80 / 2, 2);
    EXPECT_EQ(pixel(400 + 32, 240), 0xC08020U) << "the plate ends 30 from the centre";
    EXPECT_EQ(pixel(400 - 32, 240), 0xC08020U);
    // The indicator's top spoke is white over the plate.
    EXPECT_GT(channel(pixel(400, 240 - 14), 8), 0xC0);
    platform::render::PngWriter::write(renderer_.frame(),
                                       std::filesystem::path(::testing::TempDir()) / "loader_view.png");
}

TEST_F(LoaderViewTest, ANewSplashReplacesThePictureInPlace) {
    const auto background = view_->getChildAt(0);
    const auto busy = view_->busyIndicator();
    view_->setSplash(picture(100, 100, 0xFF10E010));
    EXPECT_EQ(pixel(351, 191), 0x10E010U) << "centred like the first";
    // x 260 lay within the old picture's 250 to 549 but is left of the new one's edge at 350.
    EXPECT_EQ(pixel(260, 150), kBackground) << "the old picture is gone";
    EXPECT_EQ(view_->getChildAt(0), background);
    EXPECT_EQ(view_->busyIndicator(), busy);
    EXPECT_TRUE(view_->contains(busy.get()));
}

}  // namespace
}  // namespace brx::corvid
