/*
 * Checks a node that shows a shared pixel buffer: its bounds, its part in pointer hits, and which
 * state belongs to the node rather than to the buffer. The fixture holds the buffer in one pointer
 * and the node in another, so a test can dispose of or repaint the pixels and watch the node
 * follow. A node joins the stage only in tests that need a parent's space or a pointer search.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DisplayTreeFixture.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"

namespace display_test {
namespace {

// A 40 x 20 bitmap, fully transparent: bounds, not pixels, take the pointer.
class BitmapNodeTest : public StageFixture, public testing::Test {
protected:
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(40, 20, true, 0x00000000);
    std::shared_ptr<Bitmap> picture = Bitmap::create(pixels);
};

TEST_F(BitmapNodeTest, TheContentIsTheBitmapsRectangleAtTheOrigin) {
    EXPECT_EQ(picture->getBounds(picture.get()), (Rectangle{0, 0, 40, 20}));
    auto holder = stage->addChild(sprite("holder"));
    holder->addChild(picture);
    picture->setX(5);
    picture->setScaleY(2);
    EXPECT_EQ(picture->getBounds(holder.get()), (Rectangle{5, 0, 40, 40}));
    // The width is measured over the 40 pixels of content, so 80 gives a scaleX of 2. The earlier
    // scaleY of 2 stays, which makes the holder's box 80 x 40 from x 5.
    picture->setWidth(80);
    EXPECT_EQ(picture->scaleX(), 2);
    EXPECT_EQ(holder->getBounds(holder.get()), (Rectangle{5, 0, 80, 40}));
}

TEST_F(BitmapNodeTest, WithoutPixelsThereIsNoContentAndNothingFails) {
    const auto empty = Bitmap::create();
    EXPECT_EQ(empty->getBounds(nullptr), Rectangle{});
    EXPECT_FALSE(empty->hitTestPoint(0, 0, true));

    // The node still holds the disposed buffer, so this is a different empty state from a node
    // created without one.
    pixels->dispose();
    EXPECT_EQ(picture->getBounds(nullptr), Rectangle{});
    EXPECT_EQ(picture->width(), 0);
    EXPECT_FALSE(picture->hitTestPoint(1, 1, true));
    // With a content width of 0 no scale can produce 10, so the request must leave scaleX at 1.
    picture->setWidth(10);
    EXPECT_EQ(picture->scaleX(), 1);
}

TEST_F(BitmapNodeTest, ThePointerHitsTheBitmapsRectangleWhateverItsPixels) {
    struct Case {
        double x;
        double y;
        bool hit;
    };
    picture->setX(100);
    stage->addChild(picture);
    // The node covers x from 100 up to but not including 140, and y from 0 up to but not including
    // 20. Left and top edges hit, right and bottom edges miss.
    const Case cases[] = {
        {100, 0, true}, {139.5, 19.5, true}, {140, 10, false}, {120, 20, false}, {99, 5, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(picture->hitTestPoint(c.x, c.y, true), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(picture->hitTestPoint(c.x, c.y, false), c.hit) << c.x << ", " << c.y;
    }
}

TEST_F(BitmapNodeTest, APointerOnTheBitmapGoesToItsInteractiveParent) {
    auto button = stage->addChild(sprite("button"));
    button->addChild(picture);
    // The button draws nothing itself, so the hit comes from its child's 40 x 20 area, yet the
    // button is the target. At x 50 the pointer is past that area and the stage answers.
    EXPECT_EQ(stage->topmostTargetAt({10, 10}), button);
    EXPECT_EQ(stage->topmostTargetAt({50, 10}), stage);
}

TEST_F(BitmapNodeTest, NodesShareTheBitmapTheyShow) {
    const auto copy = Bitmap::create(picture->bitmapData());
    picture->bitmapData()->setPixel32(3, 4, 0xFF112233);
    EXPECT_EQ(copy->bitmapData()->getPixel32(3, 4), 0xFF112233u);

    // Replacing the buffer changes this node alone, while writing into the buffer, as above, shows
    // through both.
    copy->setBitmapData(std::make_shared<BitmapData>(8, 8));
    EXPECT_EQ(copy->getBounds(nullptr), (Rectangle{0, 0, 8, 8}));
    EXPECT_EQ(picture->bitmapData(), pixels);
    EXPECT_EQ(picture->getBounds(nullptr), (Rectangle{0, 0, 40, 20}));
}

TEST_F(BitmapNodeTest, SmoothingAndSnappingAreKeptAcrossNewPixels) {
    EXPECT_FALSE(picture->smoothing());
    EXPECT_EQ(picture->pixelSnapping(), PixelSnapping::automatic);

    const auto smooth = Bitmap::create(pixels, PixelSnapping::never, true);
    EXPECT_TRUE(smooth->smoothing());
    EXPECT_EQ(smooth->pixelSnapping(), PixelSnapping::never);
    // The buffer is swapped both before and after the settings change, so a swap that reset them
    // to defaults would show in the last two checks.
    smooth->setBitmapData(std::make_shared<BitmapData>(2, 2));
    smooth->setSmoothing(false);
    smooth->setPixelSnapping(PixelSnapping::always);
    smooth->setBitmapData(pixels);
    EXPECT_FALSE(smooth->smoothing());
    EXPECT_EQ(smooth->pixelSnapping(), PixelSnapping::always);
}

}  // namespace
}  // namespace display_test
