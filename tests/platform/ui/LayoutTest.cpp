/*
 * Lays out groups, images and shapes at given sizes and compares the positions with values worked
 * out by hand. Sizes come down from the parent through layout, while an image without a size of
 * its own takes that of its picture. The last test needs a clock and a stage as well, because the
 * busy indicator turns only while it is on one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/BitmapData.hpp"
#include "platform/display/GraphicsCommand.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/BusyIndicator.hpp"
#include "platform/ui/Group.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RoundedRect.hpp"

namespace platform::ui {
namespace {

TEST(LayoutTest, PercentSizesAndCentresFollowTheParent) {
    const auto group = Group::create();
    const auto full = Group::create();
    full->setPercentWidth(100);
    full->setPercentHeight(50);
    const auto centred = RoundedRect::create();
    centred->setExplicitWidth(60);
    centred->setExplicitHeight(40);
    centred->setHorizontalCenter(0);
    centred->setVerticalCenter(10);
    group->addChild(full);
    group->addChild(centred);

    // Half of 480 gives the height 240. The centred plate lands at (800 - 60) / 2 = 370 across and
    // (480 - 40) / 2 + 10 = 230 down, so the centre values are offsets from the middle.
    group->layout(800, 480);
    EXPECT_EQ(full->layoutWidth(), 800);
    EXPECT_EQ(full->layoutHeight(), 240);
    EXPECT_EQ(centred->x(), 370);
    EXPECT_EQ(centred->y(), 230);

    group->layout(400, 200);
    EXPECT_EQ(full->layoutWidth(), 400) << "a second layout follows the new size";
    EXPECT_EQ(centred->x(), 170);
}

TEST(LayoutTest, AVerticalGroupCentresAnImageOfThePicturesOwnSize) {
    const auto column = VGroup::create();
    column->setHorizontalAlign(HorizontalAlign::center);
    column->setVerticalAlign(VerticalAlign::middle);
    const auto image = Image::create();
    image->setSource(std::make_shared<display::BitmapData>(200, 100, false, 0xFF336699));
    column->addChild(image);

    // The picture is 200 by 100, so the image stands at (800 - 200) / 2 = 300 and (480 - 100) / 2
    // = 190.
    column->layout(800, 480);
    EXPECT_EQ(image->layoutWidth(), 200);
    EXPECT_EQ(image->x(), 300);
    EXPECT_EQ(image->y(), 190);

    image->setSource(std::make_shared<display::BitmapData>(100, 50, false));
    // No new size is passed: the column must lay itself out again within the 800 by 480 it was
    // last given, which puts the 100 by 50 picture at 350 and 215.
    column->invalidateLayout();
    EXPECT_EQ(image->x(), 350) << "a new picture is centred like the first";
    EXPECT_EQ(image->y(), 215);
}

TEST(LayoutTest, ARoundedRectDrawnOnItsOriginSpansBothSidesOfIt) {
    const auto plate = RoundedRect::create();
    plate->setFill(0x000000, 0.5);
    plate->setRadius(30.0 / 7, 30.0 / 7);
    plate->setCentredOnOrigin(true);
    plate->layout(60, 60);
    // A plate 60 wide reaches from -30 to 30 when centred on its origin, instead of from 0 to 60.
    const auto bounds = plate->graphics().bounds();
    // The bounds are dereferenced below, so the test has to stop here if nothing was drawn.
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds->x, -30);
    EXPECT_DOUBLE_EQ(bounds->y, -30);
    EXPECT_DOUBLE_EQ(bounds->width, 60);
    EXPECT_DOUBLE_EQ(bounds->height, 60);
}

TEST(LayoutTest, TheBusyIndicatorTurnsWithTheClockOnlyOnAStage) {
    time::Clock clock;
    const auto stage = display::Stage::create(clock);
    const auto busy = BusyIndicator::create();
    busy->setSymbolColor(0xFFFFFF);
    busy->layout(40, 40);
    const auto firstDrawing = busy->graphics().commands().size();
    EXPECT_GT(firstDrawing, 0U);

    // Time passes before the indicator is on the stage. The phase expected below comes from the
    // clock's total time, so it includes these three steps and does not count from the moment of
    // adding.
    clock.advance(BusyIndicator::STEP_MS * 3);
    stage->addChild(busy);
    // One frame's length in milliseconds, enough for the indicator to hear the clock once.
    clock.advance(1000 / clock.frameRate());
    const int phase = busy->phase();
    EXPECT_EQ(phase, static_cast<int>(clock.now() / BusyIndicator::STEP_MS) % BusyIndicator::SPOKES);
    clock.advance(BusyIndicator::STEP_MS * 2);
    EXPECT_NE(busy->phase(), phase);

    stage->removeChild(busy);
    const int kept = busy->phase();
    clock.advance(BusyIndicator::STEP_MS * 5);
    EXPECT_EQ(busy->phase(), kept) << "off the stage it stays put";
}

}  // namespace
}  // namespace platform::ui
