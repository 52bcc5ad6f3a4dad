#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Rasteriser.hpp"
#include "support/PixelDistance.hpp"

namespace platform::render {
namespace {

using test_support::channelDistance;

using display::BitmapData;
using display::Matrix;
using display::Shape;
using display::Sprite;
using display::TextField;

// A text painter that counts its calls and paints the field's box, so that a test sees when a
// picture was drawn again rather than taken from what was kept.
struct CountingPainter {
    int calls = 0;
    Rasteriser::TextPainter painter() {
        // The closure holds a pointer to this counter, so the counter must stay in place and
        // outlive the rasteriser that uses it.
        return [this](cairo_t* cr, const TextField&) {
            ++calls;
            cairo_set_source_rgb(cr, 0, 0, 1);
            cairo_rectangle(cr, 0, 0, 10, 10);
            cairo_fill(cr);
        };
    }
};

class KeptPictureTest : public testing::Test {
protected:
    KeptPictureTest() {
        root->addChild(cached);
        field->setWidth(10);
        field->setHeight(10);
        cached->addChild(field);
        cached->graphics().beginFill(0xFF0000);
        cached->graphics().drawRect(0, 0, 20, 20);
        cached->graphics().endFill();
        cached->setCacheAsBitmap(true);
    }

    // Draws into a new, empty target with the same rasteriser and returns the total since the
    // fixture was made, not the calls of this draw. An unchanged total therefore means that the
    // kept picture served.
    int drawCount() {
        BitmapData target(64, 64, true, 0);
        rasteriser.draw(*root, target);
        return counter.calls;
    }

    // Declared before the rasteriser, whose initialiser asks it for the painter.
    CountingPainter counter;
    Rasteriser rasteriser{counter.painter()};
    std::shared_ptr<Sprite> root = Sprite::create();
    std::shared_ptr<Sprite> cached = Sprite::create();
    std::shared_ptr<TextField> field = TextField::create();
};

TEST_F(KeptPictureTest, CachedPictureIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    // Wholly on the target, so that moving it shows no part that was not in view.
    cached->setX(10);
    cached->setY(10);
    EXPECT_EQ(drawCount(), 1);
    EXPECT_EQ(drawCount(), 1) << "nothing changed";
    cached->setX(17.5);
    cached->setY(13);
    cached->setAlpha(0.5);
    EXPECT_EQ(drawCount(), 1) << "moved and faded: the picture is put down elsewhere";
    cached->setScaleX(2);
    EXPECT_EQ(drawCount(), 2) << "scaled";
    cached->setRotation(30);
    EXPECT_EQ(drawCount(), 3) << "turned";
    field->setText("Bet");
    EXPECT_EQ(drawCount(), 4) << "a child changed";
    field->setX(1);
    EXPECT_EQ(drawCount(), 5) << "a child moved";
    root->setX(4);
    EXPECT_EQ(drawCount(), 5) << "an ancestor moved";
    cached->setCacheAsBitmap(false);
    EXPECT_EQ(drawCount(), 6);
    EXPECT_EQ(drawCount(), 7) << "without a cache every draw paints";
}

TEST_F(KeptPictureTest, CachedPictureShowsAsTheNodeDrawnWithoutOneOnWholePixels) {
    // Away from the target's sides, which cut a shape drawn straight into it.
    cached->setX(15);
    cached->setY(16);
    // Turned by 20 degrees, the 20 by 20 square spans roughly 8 to 34 across and 16 to 42 down,
    // well inside the 64 by 64 target.
    cached->setRotation(20);
    BitmapData kept(64, 64, true, 0);
    rasteriser.draw(*root, kept);
    cached->setCacheAsBitmap(false);
    BitmapData drawn(64, 64, true, 0);
    rasteriser.draw(*root, drawn);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_LE(channelDistance(kept.getPixel32(x, y), drawn.getPixel32(x, y)), 2) << x << ", " << y;
        }
    }
}

// A cached sprite of 40 text fields of 10 x 10, side by side, across a 64 x 64 target.
class KeptPartsTest : public testing::Test {
protected:
    KeptPartsTest() {
        for (int i = 0; i < 40; ++i) {
            auto field = TextField::create();
            field->setWidth(10);
            field->setHeight(10);
            field->setX(i * 16);
            cached->addChild(field);
            fields.push_back(field);
        }
        cached->setY(20);
        cached->setCacheAsBitmap(true);
        root->addChild(cached);
    }

    // The fields painted by one draw of the whole target, cleared first as a frame is.
    int painted() {
        const int before = counter.calls;
        target.fillRect(target.rect(), 0);
        rasteriser.draw(*root, target);
        return counter.calls - before;
    }

    CountingPainter counter;
    Rasteriser rasteriser{counter.painter()};
    BitmapData target{64, 64, true, 0};
    std::shared_ptr<Sprite> root = Sprite::create();
    std::shared_ptr<Sprite> cached = Sprite::create();
    std::vector<std::shared_ptr<TextField>> fields;
};

TEST_F(KeptPartsTest, OnlyThePartThatCanBeSeenIsKeptAndDrawn) {
    // Each field paints a pixel around its box, so the one that starts at the target's edge counts.
    EXPECT_EQ(painted(), 5) << "the fields on the target, not the 35 beyond it";
    cached->setX(-32);
    EXPECT_EQ(painted(), 3) << "moved left by two fields: only those that came into view are drawn";
    EXPECT_EQ(painted(), 0);
    cached->setX(-600);
    EXPECT_EQ(painted(), 3) << "far off: nothing of what was kept shows";
}

TEST_F(KeptPartsTest, OneChangeInsideRedrawsOnlyTheChangedPart) {
    EXPECT_EQ(painted(), 5);
    // A part redrawn reaches to the next 8 pixels across, so a neighbour may be drawn again too.
    fields[2]->setText("Bet");
    EXPECT_LE(painted(), 3) << "the field that changed and its neighbours";
    fields[1]->setX(fields[1]->x() + 1);
    EXPECT_LE(painted(), 3) << "a field moved";
    // The kept picture shows what a fresh draw shows.
    BitmapData fresh(64, 64, true, 0);
    Rasteriser(counter.painter()).draw(*root, fresh);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_LE(channelDistance(target.getPixel32(x, y), fresh.getPixel32(x, y)), 2) << x << ", " << y;
        }
    }
}

TEST_F(KeptPictureTest, NodesOutsideTheClipAreNotVisited) {
    cached->setCacheAsBitmap(false);
    BitmapData target(64, 64, true, 0);
    // The sprite ends at 20 and this clip starts at 30, so its field must not be painted. The next
    // clip starts at 5 and meets the field, which covers 0 to 10.
    rasteriser.draw(*root, target, {}, display::Rectangle{30, 30, 20, 20});
    EXPECT_EQ(counter.calls, 0);
    rasteriser.draw(*root, target, {}, display::Rectangle{5, 5, 20, 20});
    EXPECT_EQ(counter.calls, 1);
}

// A text field under a 64 x 64 bitmap of opaque pixels in a sprite; each case changes one thing
// and says whether the field still has to be drawn.
struct CoverCase {
    std::string name;
    std::function<void(display::Sprite& holder, display::Bitmap& cover)> change;
    std::optional<display::Rectangle> clip;
    bool fieldDrawn;
};

class CoveredLayerTest : public testing::TestWithParam<CoverCase> {};

TEST_P(CoveredLayerTest, WhatAnOpaqueNodeAboveHidesIsNotDrawn) {
    CountingPainter counter;
    const Rasteriser rasteriser(counter.painter());
    auto root = Sprite::create();
    auto field = TextField::create();
    field->setX(20);
    field->setY(20);
    root->addChild(field);
    auto holder = Sprite::create();
    auto cover = display::Bitmap::create(std::make_shared<BitmapData>(64, 64, true, 0xFF204060));
    holder->addChild(cover);
    root->addChild(holder);
    GetParam().change(*holder, *cover);
    BitmapData target(64, 64, false, 0xFF000000);
    rasteriser.draw(*root, target, {}, GetParam().clip);
    EXPECT_EQ(counter.calls > 0, GetParam().fieldDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoveredLayerTest,
    testing::Values(
        CoverCase{"opaque", [](display::Sprite&, display::Bitmap&) {}, {}, false},
        CoverCase{"cachedOnWholePixels",
                  [](display::Sprite& h, display::Bitmap&) { h.setCacheAsBitmap(true); },
                  {},
                  false},
        CoverCase{"oneClearPixel",
                  [](display::Sprite&, display::Bitmap& c) { c.bitmapData()->setPixel32(40, 3, 0x00000000); },
                  {},
                  true},
        CoverCase{"faded", [](display::Sprite& h, display::Bitmap&) { h.setAlpha(0.99); }, {}, true},
        CoverCase{"blended",
                  [](display::Sprite&, display::Bitmap& c) { c.setBlendMode(display::BlendMode::multiply); },
                  {},
                  true},
        CoverCase{"turned", [](display::Sprite&, display::Bitmap& c) { c.setRotation(1); }, {}, true},
        CoverCase{"hidden", [](display::Sprite&, display::Bitmap& c) { c.setVisible(false); }, {}, true},
        CoverCase{"halfAPixelShort", [](display::Sprite& h, display::Bitmap&) { h.setX(0.5); }, {}, true},
        CoverCase{"halfAPixelShortOutsideTheClip", [](display::Sprite& h, display::Bitmap&) { h.setX(0.5); },
                  display::Rectangle{8, 8, 40, 40}, false},
        CoverCase{"scaledOverTheClip", [](display::Sprite& h, display::Bitmap&) { h.setScaleX(0.5); },
                  display::Rectangle{0, 0, 32, 64}, false}),
    [](const testing::TestParamInfo<CoverCase>& info) { return info.param.name; });

// A single fill can take the node's alpha directly: 0.8 times 0.5 gives 0.4. A group is filled at
// 0.8 first and then laid down at 0.5, which comes to the same apart from rounding, hence the
// allowed distance of 1.
TEST(FadedFill, OneFillAtAnAlphaLooksAsThroughAGroup) {
    const auto drawing = [](display::Graphics& g) {
        g.beginFill(0x20A040, 0.8);
        g.drawCircle(16, 16, 11);
        g.endFill();
    };
    auto leaf = Shape::create();
    drawing(leaf->graphics());
    leaf->setAlpha(0.5);
    // A sprite with a child is no leaf, so it goes through a group.
    auto grouped = Sprite::create();
    drawing(grouped->graphics());
    grouped->addChild(Shape::create());
    grouped->setAlpha(0.5);
    BitmapData folded(32, 32, false, 0xFF808080);
    BitmapData throughGroup(32, 32, false, 0xFF808080);
    auto one = Sprite::create();
    one->addChild(leaf);
    auto other = Sprite::create();
    other->addChild(grouped);
    Rasteriser().draw(*one, folded);
    Rasteriser().draw(*other, throughGroup);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_LE(channelDistance(folded.getPixel32(x, y), throughGroup.getPixel32(x, y)), 1)
                << x << ", " << y;
        }
    }
    // Two targets left untouched would pass the comparison, so the circle's centre must differ
    // from the grey background.
    EXPECT_NE(folded.getPixel32(16, 16), 0xFF808080U);
}

}  // namespace
}  // namespace platform::render
